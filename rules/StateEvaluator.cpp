/*
 * Polls the listed states each frame and brings their running state in line with their stored
 * condition results. It does not evaluate conditions itself, so its reaction depends on how often
 * each state checks them.
 */
#include "rules/StateEvaluator.h"

#include "engine/core/ComponentRegistry.h"

namespace Script::TrafficRuleSystem {

void StateEvaluator::Start() {
    if (!evaluator_) evaluator_ = StartCoroutine(EEvaluator());
}

void StateEvaluator::OnDestroy() {
    if (evaluator_) StopCoroutine(evaluator_);
    evaluator_ = {};
}

engine::Routine StateEvaluator::EEvaluator() {
    while (stateEvaluator) {
        Evaluate();
        co_await engine::NextFrame();
    }
}

void StateEvaluator::Evaluate() {
    for (const engine::Ref<State>& ref : states) {
        State* state = ref.Get();
        if (!state) continue;
        // When the two flags agree neither branch applies, so a running state is not started again
        // each frame.
        if (state->AllConditionSatisfied() && !state->IsRunning())
            state->StartState();
        else if (!state->AllConditionSatisfied() && state->IsRunning())
            state->StopState();
    }
}

void StateEvaluator::Describe(engine::Fields<StateEvaluator>& f) {
    f("states", &StateEvaluator::states);
    f("stateEvaluator", &StateEvaluator::stateEvaluator);
}

ZEN_COMPONENT(StateEvaluator);

}  // namespace Script::TrafficRuleSystem
