#pragma once
// BarrierState: the state of a barrier. It has no work of its own: the barrier acts only through
// the state's two events, which the level binds to the arm's opening and closing.

#include "engine/core/ReflectionFwd.h"
#include "rules/State.h"

namespace Script::TrafficRuleSystem {

class BarrierState : public State {
public:
    void FirstCall() override {}
    void UpdateCall() override {}
    void LastCall() override {}

    static void Describe(engine::Fields<BarrierState>& f);
};

}  // namespace Script::TrafficRuleSystem
