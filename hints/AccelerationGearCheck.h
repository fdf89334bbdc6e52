#pragma once
// AccelerationGearCheck: when checked with the car in gear referenceValue (say, neutral when the
// accelerator is pressed), its hands appear and play animationName (pointing at the gear
// lever); in any other gear they go idle and hide.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "hints/Checks.h"
#include "rules/PlayerGameManager.h"

class UiAnimator;

class AccelerationGearCheck : public Checks<Script::TrafficRuleSystem::PlayerGameManager, int> {
public:
    std::vector<engine::Ref<UiAnimator>> helperHand;
    std::string animationName;

    void CheckReference() override;

    static void Describe(engine::Fields<AccelerationGearCheck>& f);
};
