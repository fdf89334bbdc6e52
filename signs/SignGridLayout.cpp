/*
 * Recomputes the whole grid from the current children and the rect's width on each pass. It first
 * collects the children that take a cell, then derives columns, rows and height, and last places
 * each item from the top centre. Setters are called only for values that differ, so a settled grid
 * is not touched again.
 */
#include "signs/SignGridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Signs {

void SignGridLayout::Arrange() {
    using engine::ui::RectTransform;
    RectTransform& self = RectTransform::Of(gameObject());
    items_.clear();
    for (engine::Transform* child : transform().children()) {
        engine::GameObject& g = child->gameObject();
        if (g.activeSelf() && !g.IsBeingDestroyed()) items_.push_back(&RectTransform::Of(g));
    }
    const float width = self.size().x;
    // n columns have only n - 1 gaps, so one spacing is added before dividing by cell plus gap. A
    // width of 700 with the defaults gives 692 / 224, so 3 columns.
    const float usable = width - 2.0f * padding + spacing.x;
    columns_ = std::max(1, static_cast<int>(std::floor(usable / (cellSize.x + spacing.x))));
    // Rounds up: 7 items in 3 columns make 3 rows, 740 units high with the default sizes.
    const int rows = (static_cast<int>(items_.size()) + columns_ - 1) / columns_;
    const float height = rows > 0 ? 2.0f * padding + static_cast<float>(rows) * cellSize.y +
                                        static_cast<float>(rows - 1) * spacing.y
                                  : 2.0f * padding;
    if (fitContent && self.size().y != height) self.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, height);

    const glm::vec2 anchor(0.5f, 1.0f);  // top centre of the grid
    for (std::size_t i = 0; i < items_.size(); ++i) {
        RectTransform* item = items_[i];
        const int row = static_cast<int>(i) / columns_, col = static_cast<int>(i) % columns_;
        // The last row may be short and is centred by its own width: with 7 items in 3 columns it
        // holds one, in the middle.
        const int inRow = std::min(columns_, static_cast<int>(items_.size()) - row * columns_);
        const float rowWidth = static_cast<float>(inRow) * cellSize.x + static_cast<float>(inRow - 1) * spacing.x;
        if (item->anchorMin() != anchor || item->anchorMax() != anchor) item->SetAnchors(anchor, anchor);
        if (item->sizeDelta() != cellSize) item->SetSizeDelta(cellSize);
        const glm::vec2 pivot = item->pivot();
        // The pivot terms move from the cell's corner to the item's pivot; y is negative because
        // the anchor is at the top.
        const glm::vec2 p(-rowWidth / 2.0f + static_cast<float>(col) * (cellSize.x + spacing.x) + cellSize.x * pivot.x,
                          -(padding + static_cast<float>(row) * (cellSize.y + spacing.y) + cellSize.y * (1.0f - pivot.y)));
        if (item->anchoredPosition() != p) item->SetAnchoredPosition(p);
    }
}

void SignGridLayout::Describe(engine::Fields<SignGridLayout>& f) {
    f("cellSize", &SignGridLayout::cellSize);
    f("spacing", &SignGridLayout::spacing);
    f("padding", &SignGridLayout::padding);
    f("fitContent", &SignGridLayout::fitContent);
}

ZEN_COMPONENT(SignGridLayout);

}  // namespace Signs
