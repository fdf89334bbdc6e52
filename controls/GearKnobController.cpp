/*
 * Turns pointer drag callbacks into a gear choice by moving the knob's transform and, on release,
 * firing the event of the closest slot. The phases share the dragging flag: move and end do
 * nothing unless a begin came first, and a disable in mid-drag clears it so that a late end
 * callback is ignored. Begin also stores the home slot, which the release replaces or falls back
 * on.
 */
#include "controls/GearKnobController.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"

void GearKnobController::Start() {
    if (!Icon) Icon = GetComponent<engine::ui::Image>();
}

void GearKnobController::SetCatchesRays(bool on) {
    if (engine::ui::Image* icon = Icon.Get()) icon->raycastTarget = on;
}

void GearKnobController::OnBeginDrag(engine::ui::PointerEventData&) {
    engine::Transform* slot = transform().parent();
    // Null when the parent carries no GearPointHolder; the release then depends on finding a slot
    // in gearPoints.
    _transformAfterDrag = slot ? slot->gameObject().GetComponent<GearPointHolder>() : nullptr;
    engine::Transform* gate = slot ? slot->parent() : nullptr;
    engine::Transform* lever = gate ? gate->parent() : nullptr;
    if (lever) {
        transform().SetParent(lever, true);
        transform().SetAsLastSibling();
    }
    SetCatchesRays(false);
    _distanceToMeasure.clear();
    dragging_ = true;
}

void GearKnobController::OnDrag(engine::ui::PointerEventData& e) {
    if (!dragging_) return;
    glm::vec2 p = e.position;
    const engine::GameObject* a = minimumPoint.Get();
    const engine::GameObject* b = maximumPoint.Get();
    if (a && b) {
        const glm::vec3 pa = a->transform().position(), pb = b->transform().position();
        // Sorting the corners per axis lets either marker be the larger one, since std::clamp
        // needs its low bound first: corners at x 300 and 100 with the pointer at 350 give 300.
        p.x = std::clamp(p.x, std::min(pa.x, pb.x), std::max(pa.x, pb.x));
        p.y = std::clamp(p.y, std::min(pa.y, pb.y), std::max(pa.y, pb.y));
    }
    transform().SetPosition({p.x, p.y, 0.0f});
}

void GearKnobController::OnEndDrag(engine::ui::PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    const glm::vec3 knob = transform().position();
    GearPointHolder* nearest = nullptr;
    float best = 0.0f;
    for (const auto& ref : gearPoints) {
        GearPointHolder* slot = ref.Get();
        if (!slot) {
            // The placeholder keeps the distances index for index with gearPoints; an empty entry
            // never competes for nearest.
            _distanceToMeasure.push_back(-1.0f);
            continue;
        }
        const glm::vec3 s = slot->transform().position();
        const float d = glm::length(glm::vec2(s.x - knob.x, s.y - knob.y));
        _distanceToMeasure.push_back(d);
        if (!nearest || d < best) {  // strictly nearer: the first slot wins a tie
            nearest = slot;
            best = d;
        }
    }
    if (nearest) {
        _transformAfterDrag = nearest;
        nearest->DoOnGearChangeEvent.Invoke(nearest->gearIndex);
    }
    // When gearPoints yields no slot, this is still the one stored at the start of the drag, so
    // the knob returns there without a gear event.
    if (GearPointHolder* slot = _transformAfterDrag.Get()) slot->Seat(gameObject());
    SetCatchesRays(true);
}

void GearKnobController::OnDisable() {
    if (!dragging_) return;
    // Hidden in mid-drag (a change of layout): back into the slot it came from, no gear change.
    dragging_ = false;
    if (GearPointHolder* slot = _transformAfterDrag.Get()) slot->Seat(gameObject());
    SetCatchesRays(true);
}

void GearKnobController::Describe(engine::Fields<GearKnobController>& f) {
    f("gearPoints", &GearKnobController::gearPoints);
    f("minimumPoint", &GearKnobController::minimumPoint);
    f("maximumPoint", &GearKnobController::maximumPoint);
    f("Icon", &GearKnobController::Icon);
}

ZEN_COMPONENT(GearKnobController);
