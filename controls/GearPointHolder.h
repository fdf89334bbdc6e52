#pragma once
// GearPointHolder: one slot of a gear lever's gate. Pressing the slot moves the knob into it
// and announces the slot's gear (DoOnGearChangeEvent(gearIndex)); the lever listens.
//
// The slot also lines up a knob put into it (Seat): the knob becomes its child, centred on it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"
#include "engine/ui/EventHandlers.h"

class GearPointHolder : public engine::Component, public engine::ui::IPointerDownHandler {
public:
    int gearIndex = 0;                          // the gear of this slot: -1 reverse, 0 neutral, 1.. forward
    engine::Ref<engine::GameObject> gearKnob;   // the lever's knob
    engine::SerializedEvent<int> DoOnGearChangeEvent;

    // Announces this slot's gear (for event wiring in content).
    void OnDropEventCall();
    // Makes `knob` this slot's child, centred in it.
    void Seat(engine::GameObject& knob);

    void OnPointerDown(engine::ui::PointerEventData& e) override;

    static void Describe(engine::Fields<GearPointHolder>& f);
};
