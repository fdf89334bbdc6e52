#include "rules/SpeedCheckSlowCondition.h"

#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

bool SpeedCheckSlowCondition::SatisfiedCondition(PlayerGameManager& m) const {
    return requiredSpeed > static_cast<float>(m.CurrentSpeed());
}

ZEN_ASSET(SpeedCheckSlowCondition);

}  // namespace Script::TrafficRuleSystem
