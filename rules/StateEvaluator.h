#pragma once
// StateEvaluator: once per frame (from its first frame, while stateEvaluator is set) it starts
// each listed state whose conditions all hold and that is not running, and stops each running
// state whose conditions no longer hold, in list order. Once stateEvaluator is found clear the
// evaluation ends for good.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "rules/State.h"

namespace Script::TrafficRuleSystem {

class StateEvaluator : public engine::Component {
public:
    std::vector<engine::Ref<State>> states;
    // Keeps the evaluation running.
    bool stateEvaluator = false;

    // One pass over the states.
    void Evaluate();

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<StateEvaluator>& f);

private:
    engine::Routine EEvaluator();

    engine::CoroutineHandle evaluator_;
};

}  // namespace Script::TrafficRuleSystem
