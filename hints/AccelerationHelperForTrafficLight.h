#pragma once
// AccelerationHelperForTrafficLight: the base of the hint conditions that watch a traffic light.

#include "rules/TrafficLightVisualController.h"
#include "hints/GamePlayHelperCondition.h"

class AccelerationHelperForTrafficLight : public GamePlayHelperCondition<Script::TrafficRuleSystem::TrafficLightVisualController> {
public:
    using Watch = Script::TrafficRuleSystem::TrafficLightVisualController;
};
