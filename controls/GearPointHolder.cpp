/*
 * Connects a press on a gate slot to its gear event and handles the parenting of the knob. A press
 * seats the knob first and then raises the event, so listeners find it in place, while
 * OnDropEventCall raises the event alone.
 */
#include "controls/GearPointHolder.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

void GearPointHolder::OnDropEventCall() { DoOnGearChangeEvent.Invoke(gearIndex); }

void GearPointHolder::Seat(engine::GameObject& knob) {
    knob.transform().SetParent(&transform(), true);
    auto& rt = engine::ui::RectTransform::Of(knob);
    // With both anchors at the parent's middle, the zero offset below means centred whatever the
    // slot's size.
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetAnchoredPosition({0.0f, 0.0f});
}

void GearPointHolder::OnPointerDown(engine::ui::PointerEventData& e) {
    if (e.button != engine::ui::PointerButton::Left) return;
    if (engine::GameObject* knob = gearKnob.Get()) Seat(*knob);
    DoOnGearChangeEvent.Invoke(gearIndex);
}

void GearPointHolder::Describe(engine::Fields<GearPointHolder>& f) {
    f("gearIndex", &GearPointHolder::gearIndex);
    f("gearKnob", &GearPointHolder::gearKnob);
    f("DoOnGearChangeEvent", &GearPointHolder::DoOnGearChangeEvent);
}

ZEN_COMPONENT(GearPointHolder);

namespace {
// The initialiser runs at static initialisation, which makes the method available by name.
const bool registered = [] {
    engine::MethodRegistry::Register("GearPointHolder", "OnDropEventCall", &GearPointHolder::OnDropEventCall);
    return true;
}();
}  // namespace
