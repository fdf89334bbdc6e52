#include "rules/RightSideLightCheckCondition.h"

#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

bool RightSideLightCheckCondition::SatisfiedCondition(PlayerGameManager& m) const {
    return m.HasRightSideLightOn();
}

ZEN_ASSET(RightSideLightCheckCondition);

}  // namespace Script::TrafficRuleSystem
