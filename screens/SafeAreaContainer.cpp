#include "screens/SafeAreaContainer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "screens/ScreenSafeArea.h"

void SafeAreaContainer::Start() {
    parent_ = engine::ui::RectTransform::Of(gameObject()).parentRect();
    if (!parent_)
        engine::Log::Warning("SafeAreaContainer on '{}' has no parent rect; the safe area is measured against the screen",
                             name());
}

float SafeAreaContainer::ParentWidth() {
    // The canvas fits itself to the screen in the UI pass, after this frame's scripts: bring it up
    // to date first, so the first fit already uses the real canvas scale.
    if (!canvas_)
        if (auto* canvas = GetComponentInParent<engine::ui::Canvas>(true)) canvas_ = canvas->rootCanvas();
    if (engine::ui::Canvas* root = canvas_.Get()) root->UpdateLayout();
    return parent_ ? parent_->rect().width : static_cast<float>(engine::ui::Canvas::ScreenSize().x);
}

void SafeAreaContainer::Update() {
    const engine::ui::Rect area = ScreenSafeArea::Get();
    if (applied_ && area == lastSafeArea_ && ParentWidth() == lastParentWidth_) return;
    ApplySafeArea(area);
}

void SafeAreaContainer::ApplySafeArea(const engine::ui::Rect& safeArea) {
    const glm::vec2 screen(engine::ui::Canvas::ScreenSize());
    if (screen.x <= 0 || screen.y <= 0) return;
    // Screen pixels -> the parent's layout units (the canvas scale, seen from the parent).
    const float parentWidth = ParentWidth();
    const float scale = parentWidth / screen.x;

    glm::vec2 insetMin(safeArea.x, safeArea.y);                                 // left, bottom
    glm::vec2 insetMax(screen.x - safeArea.xMax(), screen.y - safeArea.yMax());  // right, top
    if (IgnoreHorizontalSafeArea) insetMin.x = insetMax.x = 0;
    if (IgnoreVerticalSafeArea) insetMin.y = insetMax.y = 0;

    engine::ui::RectTransform& rt = engine::ui::RectTransform::Of(gameObject());
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetOffsetMin(insetMin * scale);
    rt.SetOffsetMax(-insetMax * scale);
    lastSafeArea_ = safeArea;
    lastParentWidth_ = parentWidth;
    applied_ = true;
}

void SafeAreaContainer::Describe(engine::Fields<SafeAreaContainer>& f) {
    f("IgnoreVerticalSafeArea", &SafeAreaContainer::IgnoreVerticalSafeArea);
    f("IgnoreHorizontalSafeArea", &SafeAreaContainer::IgnoreHorizontalSafeArea);
}

ZEN_COMPONENT(SafeAreaContainer);
