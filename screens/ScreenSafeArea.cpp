#include "screens/ScreenSafeArea.h"

#include "engine/ui/Canvas.h"

engine::ui::Rect ScreenSafeArea::Get() {
    const glm::vec2 screen(engine::ui::Canvas::ScreenSize());
    const engine::ui::Rect whole{0, 0, screen.x, screen.y};
    if (!hasReported_) return whole;
    // A report from before a resize may reach past the new screen: only the covered part counts.
    const engine::ui::Rect clipped = reported_.Intersect(whole);
    return clipped.width > 0 && clipped.height > 0 ? clipped : whole;
}

void ScreenSafeArea::Set(const engine::ui::Rect& area) {
    hasReported_ = area.width > 0 && area.height > 0;
    reported_ = hasReported_ ? area : engine::ui::Rect{};
}

void ScreenSafeArea::Reset() { Set({}); }
