#pragma once
// TriggerEnterStateHandler: on entry it first opens toOpenTriggerList and closes
// toCloseTriggerList, then ends the game when a car was taken and the volume is closed or a
// condition holds. A volume may therefore list itself in toOpenTriggerList to stay passable.
// Leaving closes it.

#include <vector>

#include "engine/core/Ref.h"
#include "rules/TriggerHandler.h"

namespace Script::TrafficRuleSystem {

class TriggerEnterStateHandler : public TriggerHandler {
public:
    std::vector<engine::Ref<TriggerHandler>> toOpenTriggerList;
    std::vector<engine::Ref<TriggerHandler>> toCloseTriggerList;

    void OnGameOver(PlayerGameManager* m) override;
    void OnTriggerExitHandler() override { isAvailable = false; }
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::Fields<TriggerEnterStateHandler>& f);
};

}  // namespace Script::TrafficRuleSystem
