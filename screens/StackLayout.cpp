/*
 * Lays out in two passes over one list: the first adds up the children's lengths along the line,
 * the second walks a cursor over the same items and places each. With fitContent the rect is
 * resized between the passes. Anchors and positions are written only when they differ, so a
 * settled layout is not touched again every frame.
 */
#include "screens/StackLayout.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void StackLayout::Arrange() {
    using engine::ui::RectTransform;
    RectTransform& self = RectTransform::Of(gameObject());
    const bool row = direction == StackDirection::Horizontal;

    std::vector<RectTransform*>& items = items_;
    items.clear();
    for (engine::Transform* child : transform().children()) {
        engine::GameObject& g = child->gameObject();
        if (g.activeSelf() && !g.IsBeingDestroyed()) items.push_back(&RectTransform::Of(g));
    }

    const float start = row ? padding.x : padding.z;
    const float end = row ? padding.y : padding.w;
    float length = start;
    // Spacing goes before every item but the first. Three cards 100 wide with spacing 10 and
    // padding 20 at both ends give 20 + 100 + 10 + 100 + 10 + 100 + 20 = 360.
    for (std::size_t i = 0; i < items.size(); ++i) length += (row ? items[i]->size().x : items[i]->size().y) + (i ? spacing : 0);
    length += end;
    if (fitContent) {
        const engine::ui::Axis axis = row ? engine::ui::Axis::Horizontal : engine::ui::Axis::Vertical;
        if ((row ? self.size().x : self.size().y) != length) self.SetSizeWithCurrentAnchors(axis, length);
    }

    // Rows run from the left edge, columns from the top edge; both centre across the line,
    // shifted by the difference of the cross-axis padding.
    const glm::vec2 anchor = row ? glm::vec2(0.0f, 0.5f) : glm::vec2(0.5f, 1.0f);
    // y points up, so in a row a larger bottom padding moves the items up: top 10 and bottom 30
    // give +10.
    const float cross = row ? (padding.w - padding.z) * 0.5f : (padding.x - padding.y) * 0.5f;
    float cursor = start;
    for (RectTransform* item : items) {
        if (item->anchorMin() != anchor || item->anchorMax() != anchor) {
            // The size is read before the anchors change, because a stretched child's size depends
            // on them. With both anchors at one point the size delta is the size itself.
            const glm::vec2 size = item->size();
            item->SetAnchors(anchor, anchor);
            item->SetSizeDelta(size);
        }
        const glm::vec2 size = item->size();
        const glm::vec2 pivot = item->pivot();
        // The cursor marks the item's leading edge, the position its pivot: cursor 20, width 100
        // and pivot 0.5 give x = 70. A column counts down from the top, so the same numbers give y
        // = -70.
        glm::vec2 p = row ? glm::vec2(cursor + size.x * pivot.x, cross + size.y * (pivot.y - 0.5f))
                          : glm::vec2(cross + size.x * (pivot.x - 0.5f), -(cursor + size.y * (1.0f - pivot.y)));
        if (item->anchoredPosition() != p) item->SetAnchoredPosition(p);
        cursor += (row ? size.x : size.y) + spacing;
    }
}

void StackLayout::Describe(engine::Fields<StackLayout>& f) {
    f("direction", &StackLayout::direction);
    f("spacing", &StackLayout::spacing);
    f("padding", &StackLayout::padding);
    f("fitContent", &StackLayout::fitContent);
}

ZEN_COMPONENT(StackLayout);
