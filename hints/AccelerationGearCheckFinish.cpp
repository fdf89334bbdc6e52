/*
 * Hides the helper hands once the car is found in a high enough gear, a second after the check is
 * triggered. CheckReference starts the wait and keeps it in finish_; EFinish does the delayed
 * test.
 */
#include "hints/AccelerationGearCheckFinish.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"
#include "engine/core/SerializedEvent.h"
#include "engine/core/World.h"
#include "screens/UiAnimator.h"

void AccelerationGearCheckFinish::CheckReference() {
    // Branches on finish_: an empty one starts the wait, a filled one is emptied, so that the call
    // after it can start again.
    if (!finish_)
        finish_ = StartCoroutine(EFinish());
    else
        finish_ = {};
}

engine::Routine AccelerationGearCheckFinish::EFinish() {
    co_await engine::Seconds(1.0);
    // The car is looked up after the wait, so the gear that counts is the one engaged then. With
    // referenceValue 1, gear 0 leaves the hands as they are, while gears 1 and 2 hide them.
    const auto* car = ReferenceNow();
    if (!car || car->GearIndex() < referenceValue) co_return;
    HideCheckHands(helperHand);
}

void AccelerationGearCheckFinish::Describe(engine::Fields<AccelerationGearCheckFinish>& f) {
    f.Inherit<Checks>();
    f("helperHand", &AccelerationGearCheckFinish::helperHand);
}

ZEN_COMPONENT(AccelerationGearCheckFinish);

// Bound in content to the same control's press and release (they alternate).
static const bool kCheckMethod = (engine::MethodRegistry::Register("AccelerationGearCheckFinish", "CheckReference",
                                                                   &AccelerationGearCheckFinish::CheckReference),
                                  true);
