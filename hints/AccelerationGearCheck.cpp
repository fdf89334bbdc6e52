#include "hints/AccelerationGearCheck.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"
#include "engine/core/SerializedEvent.h"
#include "engine/core/World.h"
#include "screens/UiAnimator.h"

void AccelerationGearCheck::CheckReference() {
    const auto* car = ReferenceNow();
    const bool show = car && car->GearIndex() == referenceValue;
    if (show)
        ShowCheckHands(helperHand, animationName);
    else
        HideCheckHands(helperHand);
}

void AccelerationGearCheck::Describe(engine::Fields<AccelerationGearCheck>& f) {
    f.Inherit<Checks>();
    f("helperHand", &AccelerationGearCheck::helperHand);
    f("animationName", &AccelerationGearCheck::animationName);
}

ZEN_COMPONENT(AccelerationGearCheck);

// Bound in content to a control's press (the accelerator: a hand points at the gear lever when the
// car is still in neutral).
static const bool kCheckMethod =
    (engine::MethodRegistry::Register("AccelerationGearCheck", "CheckReference", &AccelerationGearCheck::CheckReference),
     true);
