#include "rules/PathIndexCondition.h"

#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

bool PathIndexCondition::SatisfiedCondition(PlayerGameManager& m) const {
    return ++m.CurrentIndex == myIndexToSatisfy;
}

ZEN_ASSET(PathIndexCondition);

}  // namespace Script::TrafficRuleSystem
