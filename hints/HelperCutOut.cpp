#include "hints/HelperCutOut.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"
#include "engine/ui/RectTransform.h"
#include "hints/GamePlayUIHelperChildObject.h"

namespace {

// Puts `panel` over [lo, hi] of its parent's local space (origin at the parent's pivot).
void Place(engine::GameObject* panel, glm::vec2 lo, glm::vec2 hi, glm::vec2 parentPivotOffset) {
    if (!panel) return;
    auto& rect = engine::ui::RectTransform::Of(*panel);
    hi = glm::max(lo, hi);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(hi - lo);
    rect.SetAnchoredPosition((lo + hi) * 0.5f - parentPivotOffset);
}

}  // namespace

void HelperCutOut::LateUpdate() { Fit(); }

void HelperCutOut::Fit() {
    if (!looked_) {
        looked_ = true;
        element_ = GetComponentInParent<GamePlayUIHelperChildObject>(true);
    }
    auto* own = GetComponent<engine::ui::RectTransform>();
    if (!own) return;
    const engine::ui::Rect area = own->rect();  // local, origin at the pivot
    // The anchors of the panels are the rect's centre: offset from the pivot to the centre.
    const glm::vec2 centre = area.center();
    glm::vec2 holeLo = centre, holeHi = centre;
    const GamePlayUIHelperChildObject* element = element_.Get();
    engine::GameObject* target = element ? element->ShownTarget() : nullptr;
    auto* targetRect = target ? target->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (targetRect) {
        glm::vec2 corners[4];
        targetRect->GetScreenCorners(corners);
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const glm::vec2& c : corners) {
            glm::vec2 local;
            if (!own->ScreenPointToLocal(c, local)) continue;
            lo = glm::min(lo, local);
            hi = glm::max(hi, local);
        }
        if (lo.x <= hi.x) {
            holeLo = glm::max(lo - padding, area.min());
            holeHi = glm::min(hi + padding, area.max());
        }
    }
    // Laid out again only when the hole or the area moved (a layout change dirties the canvas).
    const glm::vec4 hole(holeLo, holeHi);
    if (hole == lastHole_ && area.size() == lastArea_) return;
    lastHole_ = hole;
    lastArea_ = area.size();
    Place(top.Get(), {area.x, holeHi.y}, area.max(), centre);
    Place(bottom.Get(), area.min(), {area.xMax(), holeLo.y}, centre);
    Place(left.Get(), {area.x, holeLo.y}, {holeLo.x, holeHi.y}, centre);
    Place(right.Get(), {holeHi.x, holeLo.y}, {area.xMax(), holeHi.y}, centre);
}

void HelperCutOut::Describe(engine::Fields<HelperCutOut>& f) {
    f("top", &HelperCutOut::top);
    f("bottom", &HelperCutOut::bottom);
    f("left", &HelperCutOut::left);
    f("right", &HelperCutOut::right);
    f("padding", &HelperCutOut::padding);
}

ZEN_COMPONENT(HelperCutOut);
