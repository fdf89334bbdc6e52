#pragma once
// GlobalVariable: the level's shared "a rule has already been broken" flag. Once it is set, no
// further violation is raised and no success notice is sent. A reset to checkpoint clears it one
// physics step after the reset broadcast, so that no reset handler reports a success or a
// violation while the reset runs.

#include "core/ICheckPointReset.h"
#include "shell/singletons/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class GameEvent;

class GlobalVariable : public Singleton<GlobalVariable>, public InterfaceHolder::ICheckPointReset {
public:
    bool HasViolatedARule() const { return hasViolatedARule; }
    void SetHasViolatedARule(bool value) { hasViolatedARule = value; }
    bool IsFinal() const { return isFinal; }
    void SetIsFinal(bool value) { isFinal = value; }

    // Clears HasViolatedARule after the next physics step.
    void ResetOperator() override;

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<GlobalVariable>& f);

private:
    engine::Routine EDelayResetCall();

    bool hasViolatedARule = false;
    bool isFinal = false;
    // Tokens belong to one event, so remember which GameEvent the subscription went to.
    engine::Ref<GameEvent> subscribedTo_;
    engine::EventToken resetToken_ = engine::kNoToken;
};
