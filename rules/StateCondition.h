#pragma once
// StateCondition: one condition of a task state (State). A state runs while all of its
// conditions hold; each concrete condition decides what "holds" means.

#include "engine/core/Component.h"

namespace Script::TrafficRuleSystem {

class StateCondition : public engine::Component {
public:
    virtual bool ConditionChecker() = 0;
};

}  // namespace Script::TrafficRuleSystem
