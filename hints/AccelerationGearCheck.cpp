#include "hints/AccelerationGearCheck.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "screens/UiAnimator.h"

void AccelerationGearCheck::CheckReference() {
    // The car may be spawned after this control's first frame.
    if (!Reference) Reference = engine::FindObjectOfType<Script::TrafficRuleSystem::PlayerGameManager>();
    const auto* car = Reference.Get();
    const bool show = car && car->GearIndex() == referenceValue;
    for (const auto& hand : helperHand) {
        UiAnimator* animator = hand.Get();
        if (!animator) continue;
        if (show) {
            animator->gameObject().SetActive(true);
            animator->Play(animationName);
        } else {
            animator->Stop();
            animator->gameObject().SetActive(false);
        }
    }
}

void AccelerationGearCheck::Describe(engine::Fields<AccelerationGearCheck>& f) {
    f.Inherit<Checks>();
    f("helperHand", &AccelerationGearCheck::helperHand);
    f("animationName", &AccelerationGearCheck::animationName);
}

ZEN_COMPONENT(AccelerationGearCheck);
