#pragma once
// AccelerationGearCheckFinish: the end of a gear hint. Checks alternate: one starts the finish
// check (recorded), the next only clears the record. The finish check waits 1 s; then, with the
// car in gear referenceValue or higher, the hands go idle and hide.

#include <vector>

#include "hints/Checks.h"
#include "rules/PlayerGameManager.h"

class UiAnimator;

class AccelerationGearCheckFinish : public Checks<Script::TrafficRuleSystem::PlayerGameManager, int> {
public:
    std::vector<engine::Ref<UiAnimator>> helperHand;

    void CheckReference() override;
    bool finishPending() const { return static_cast<bool>(finish_); }

    static void Describe(engine::Fields<AccelerationGearCheckFinish>& f);

private:
    engine::Routine EFinish();
    engine::CoroutineHandle finish_;
};
