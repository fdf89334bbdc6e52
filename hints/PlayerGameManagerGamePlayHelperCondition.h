#pragma once
// PlayerGameManagerGamePlayHelperCondition: the base of the hint conditions that watch the car's telemetry.

#include "rules/PlayerGameManager.h"
#include "hints/GamePlayHelperCondition.h"

class PlayerGameManagerGamePlayHelperCondition : public GamePlayHelperCondition<Script::TrafficRuleSystem::PlayerGameManager> {
public:
    using Watch = Script::TrafficRuleSystem::PlayerGameManager;
};
