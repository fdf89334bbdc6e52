#include "rules/BrakeCheckCondition.h"

#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

bool BrakeCheckCondition::SatisfiedCondition(PlayerGameManager& m) const {
    return m.HasBraked() == condition;
}

ZEN_ASSET(BrakeCheckCondition);

}  // namespace Script::TrafficRuleSystem
