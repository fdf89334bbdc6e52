/*
 * Keeps a lever's displayed gear within its own range and puts the knob into the matching slot. A
 * slot event enters SetCurrentGearIndex, which clamps the number for display but announces it as
 * received; ShowGearIndex and OnEnable clamp and seat silently. Start makes the slot subscriptions
 * that feed this path.
 */
#include "controls/GearValueGetter.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

// The inner max keeps the upper bound from dropping below -1, as std::clamp requires: gear 4 with
// maxGear 1 gives 1, and a maxGear of -3 leaves only -1.
int GearValueGetter::Clamp(int gear) const { return std::clamp(gear, -1, std::max(maxGear, -1)); }

GearPointHolder* GearValueGetter::SlotOf(int gear) const {
    for (const auto& ref : gearPointHolderList)
        if (GearPointHolder* slot = ref.Get(); slot && slot->gearIndex == gear) return slot;
    return nullptr;
}

void GearValueGetter::SeatKnob() {
    GearKnobController* knob = _gearKnobController.Get();
    if (!knob) return;
    GearPointHolder* slot = SlotOf(GearIndex);
    if (!slot) {
        // Seating is tried again on each gear change, so the flag limits the log to one message
        // per lever.
        if (!reportedMissingSlot_)
            engine::Log::Error("Gear lever '{}' has no slot for gear {}: give it one slot per gear from -1 to {}",
                               name(), GearIndex, maxGear);
        reportedMissingSlot_ = true;
        return;
    }
    slot->Seat(knob->gameObject());
}

void GearValueGetter::SetCurrentGearIndex(int info) {
    GearIndex = Clamp(info);
    // Listeners run when GearIndex already holds the clamped gear but before this call seats the
    // knob.
    onGearChanged.Invoke(info);
    SeatKnob();
}

void GearValueGetter::ShowGearIndex(int gear) {
    GearIndex = Clamp(gear);
    SeatKnob();
}

void GearValueGetter::Start() {
    for (const auto& ref : gearPointHolderList) {
        GearPointHolder* slot = ref.Get();
        if (!slot) continue;
        subscriptions_ +=
            slot->DoOnGearChangeEvent.Subscribe([this](int gear) { SetCurrentGearIndex(gear); });
    }
}

void GearValueGetter::OnEnable() {
    GearIndex = Clamp(GearIndex);
    SeatKnob();
}

void GearValueGetter::OnDestroy() {
    subscriptions_.Clear();
}

void GearValueGetter::Describe(engine::Fields<GearValueGetter>& f) {
    f("maxGear", &GearValueGetter::maxGear);
    f("GearIndex", &GearValueGetter::GearIndex);
    f("gearPointHolderList", &GearValueGetter::gearPointHolderList);
    f("onGearChanged", &GearValueGetter::onGearChanged);
    f("_gearKnobController", &GearValueGetter::_gearKnobController);
}

ZEN_COMPONENT(GearValueGetter);
