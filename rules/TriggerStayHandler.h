#pragma once
// TriggerStayHandler: every physics step while a car it has taken is inside, ends the game when a
// condition holds.

#include "rules/TriggerHandler.h"

namespace Script::TrafficRuleSystem {

class TriggerStayHandler : public TriggerHandler {
public:
    void OnGameOver(PlayerGameManager* m) override;
    void OnTriggerExitHandler() override {}
    void OnTriggerStay(engine::Collider& other) override;

    static void Describe(engine::Fields<TriggerStayHandler>& f);
};

}  // namespace Script::TrafficRuleSystem
