#pragma once
// GearValueGetter: one gear lever (the "Auto" or the "Manual" layout): a gate of slots, one per
// gear from -1 (reverse) to maxGear, and a knob.
//
//   first frame   listens to every slot's DoOnGearChangeEvent (until destroyed)
//   enabled       the knob goes into the slot of GearIndex (clamped to -1..maxGear)
//   SetCurrentGearIndex(gear)
//                 GearIndex = gear clamped to -1..maxGear; onGearChanged(gear) is raised with
//                 the gear as asked, and the knob goes into the slot of GearIndex
//   ShowGearIndex(gear)
//                 the same without the announcement: the lever shows a gear chosen elsewhere
//
// A gear carried over from the other mode can lie above maxGear (gear 4 into a lever whose
// highest gear is 1): the lever shows its highest gear, while the gear announced, and so the
// car's, stays the one carried over until the player moves the knob. That keeps the lever from
// changing the car's gear by itself when the player only switches the mode.

#include <vector>

#include "controls/GearKnobController.h"
#include "controls/GearPointHolder.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"

class GearValueGetter : public engine::Component {
public:
    int maxGear = 1;    // highest gear of this lever
    int GearIndex = 0;  // gear shown, within -1..maxGear
    std::vector<engine::Ref<GearPointHolder>> gearPointHolderList;
    engine::SerializedEvent<int> onGearChanged;
    engine::Ref<GearKnobController> _gearKnobController;

    void SetCurrentGearIndex(int info);
    void ShowGearIndex(int gear);
    int Clamp(int gear) const;
    // The slot of a gear, or nullptr when the lever has none.
    GearPointHolder* SlotOf(int gear) const;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<GearValueGetter>& f);

private:
    void SeatKnob();

    engine::SubscriptionSet subscriptions_;
    bool reportedMissingSlot_ = false;
};
