#include "rules/LeftSideLightCheckCondition.h"

#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

bool LeftSideLightCheckCondition::SatisfiedCondition(PlayerGameManager& m) const {
    return m.HasLeftSideLightOn();
}

ZEN_ASSET(LeftSideLightCheckCondition);

}  // namespace Script::TrafficRuleSystem
