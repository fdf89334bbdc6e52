#include "rules/SpeedCheckFastCondition.h"

#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

bool SpeedCheckFastCondition::SatisfiedCondition(PlayerGameManager& m) const {
    return requiredSpeed <= static_cast<float>(m.CurrentSpeed());
}

ZEN_ASSET(SpeedCheckFastCondition);

}  // namespace Script::TrafficRuleSystem
