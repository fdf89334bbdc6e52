/*
 * Clears the shared violation flag after a checkpoint reset: Start subscribes to the broadcast,
 * each broadcast starts a coroutine, and the coroutine drops the flag one fixed step later.
 */
#include "core/GlobalVariable.h"

#include "core/GameEvent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

void GlobalVariable::ResetOperator() { StartCoroutine(EDelayResetCall()); }

engine::Routine GlobalVariable::EDelayResetCall() {
    co_await engine::FixedStep();
    // Only the violation flag is cleared; isFinal keeps its value through a reset.
    hasViolatedARule = false;
}

void GlobalVariable::Start() {
    GameEvent* events = GameEvent::Instance();
    if (!events) {
        engine::Log::Error("GlobalVariable on '{}': the scene has no GameEvent, so a reset to checkpoint will not "
                           "clear the violation flag; add a GameEvent to the level scene",
                           name());
        return;
    }
    // The lambda holds a bare this, so the link must not outlive the component; OnDestroy drops
    // it.
    resetLink_ = events->onResetLevelEvent.Subscribe([this] { ResetOperator(); });
}

void GlobalVariable::OnDestroy() {
    // During a scene unload the GameEvent may already be gone.
    resetLink_.Reset();
}

void GlobalVariable::Describe(engine::Fields<GlobalVariable>& f) {
    Singleton::Describe(f);
    f("hasViolatedARule", &GlobalVariable::hasViolatedARule);
    f("isFinal", &GlobalVariable::isFinal);
}

ZEN_COMPONENT(GlobalVariable);
