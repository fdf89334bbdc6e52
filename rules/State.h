#pragma once
// State: a task state of a scene object such as a barrier. From its first frame it checks its
// conditions every checkWaitTime seconds (while checkCondition is set) and keeps the result in
// AllConditionSatisfied; a StateEvaluator starts the state when they all hold and stops it when
// they no longer do.
//
// Starting: FirstCall(), onFirstCallEvent, IsRunning; after checkStateCallDurationWaitTime.x
// seconds UpdateCall() runs every checkStateCallDurationWaitTime.y seconds while running.
// Stopping: LastCall(), onLastCallEvent, IsRunning cleared, the update routine ends.
// The level designer binds the two events to the object's animations (a barrier arm lifting and
// lowering). States take no part in the reset to checkpoint.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"
#include "rules/StateCondition.h"

namespace Script::TrafficRuleSystem {

class State : public engine::Component {
public:
    // All must hold; an empty list always holds.
    std::vector<engine::Ref<StateCondition>> condition;
    // Seconds between condition checks.
    float checkWaitTime = 0.0f;
    // x: seconds from the start to the first update; y: seconds between updates.
    glm::vec2 checkStateCallDurationWaitTime{1.0f, 1.0f};
    engine::SerializedEvent<> onFirstCallEvent;
    engine::SerializedEvent<> onLastCallEvent;
    // Keeps the condition check running; once found clear, the check ends for good.
    bool checkCondition = false;

    bool IsRunning() const { return isRunning_; }
    bool AllConditionSatisfied() const { return allConditionSatisfied_; }

    // Starts the state unless it is already started.
    void StartState();
    void StopState();

    virtual void FirstCall() = 0;
    virtual void UpdateCall() = 0;
    virtual void LastCall() = 0;

    void Start() override;

    static void Describe(engine::Fields<State>& f);

private:
    engine::Routine EConditionCheck();
    engine::Routine ERunState();
    // Evaluates every condition in list order (none is skipped).
    bool EvaluateConditions();

    bool isRunning_ = false;
    bool allConditionSatisfied_ = false;
    bool starting_ = false;
    bool reportedMissing_ = false;
    engine::CoroutineHandle conditionRoutine_;
    engine::CoroutineHandle runRoutine_;
};

}  // namespace Script::TrafficRuleSystem
