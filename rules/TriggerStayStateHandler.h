#pragma once
// TriggerStayStateHandler: on entry it opens toOpenTriggerList and closes toCloseTriggerList;
// then every physics step while a car it has taken is inside, ends the game when the volume is
// closed or a condition holds.

#include <vector>

#include "engine/core/Ref.h"
#include "rules/TriggerHandler.h"

namespace Script::TrafficRuleSystem {

class TriggerStayStateHandler : public TriggerHandler {
public:
    std::vector<engine::Ref<TriggerHandler>> toOpenTriggerList;
    std::vector<engine::Ref<TriggerHandler>> toCloseTriggerList;

    void OnGameOver(PlayerGameManager* m) override;
    void OnTriggerExitHandler() override {}
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    static void Describe(engine::Fields<TriggerStayStateHandler>& f);
};

}  // namespace Script::TrafficRuleSystem
