#pragma once
// TriggerEnterHandler: judges whatever enters (no tag test). Entering while the volume is closed,
// or while a condition holds for the entering car, ends the game; otherwise, after waitTime
// seconds (and one frame more when it has no lists), it opens toOpenTriggerList and closes
// toCloseTriggerList. Anything leaving closes the volume behind it.
//
// The conditions are judged against the telemetry on the entering collider's own object (none
// there: no condition holds), so that listed conditions work; availability alone needs none.

#include <vector>

#include "engine/core/Ref.h"
#include "rules/TriggerHandler.h"

namespace Script::TrafficRuleSystem {

class TriggerEnterHandler : public TriggerHandler {
public:
    std::vector<engine::Ref<TriggerHandler>> toOpenTriggerList;
    std::vector<engine::Ref<TriggerHandler>> toCloseTriggerList;
    // Delay before the lists are applied, seconds.
    float waitTime = 0.0f;

    void OnGameOver(PlayerGameManager* m) override;
    void OnTriggerExitHandler() override {}
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Routine StartTime();

    static void Describe(engine::Fields<TriggerEnterHandler>& f);
};

}  // namespace Script::TrafficRuleSystem
