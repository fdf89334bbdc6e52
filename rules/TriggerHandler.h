#pragma once
// TriggerHandler: a road volume of the simpler trigger family. It judges the car on entry or
// while the car stays inside, with a list of condition assets (a condition that holds marks a
// fault), and the kinds open and close other volumes of the family in sequence (isAvailable).
// A fault only ends the game in the log: an error line naming the volume. The family raises
// none of the level events and takes no part in the reset to checkpoint.
//
// Base behaviour: a collider whose tag is listed in colliderHitTag hands its telemetry (the
// PlayerGameManager on the collider's own object) to the handler on entry and takes it back on
// exit, after which OnTriggerExitHandler runs. The kinds: TriggerEnterHandler,
// TriggerEnterStateHandler, TriggerStayHandler, TriggerStayStateHandler.

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "rules/TriggerConditions.h"

namespace engine {
class Collider;
}

namespace Script::TrafficRuleSystem {

class PlayerGameManager;

class TriggerHandler : public engine::Component {
public:
    // A condition that holds marks a fault.
    std::vector<engine::AssetRef<TriggerConditions>> conditionList;
    // Tags of the colliders that count.
    std::vector<std::string> colliderHitTag;
    // False: the car must not enter this volume (yet, or again).
    bool isAvailable = false;
    // Result of the last evaluation.
    bool conditionSatisfied = false;
    // Telemetry of the car inside, or null.
    engine::Ref<PlayerGameManager> playerGameManager;

    // The game is over for the car `m` (which may be null).
    virtual void OnGameOver(PlayerGameManager* m) = 0;
    // Runs after a counted collider has left.
    virtual void OnTriggerExitHandler() = 0;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The collider carries one of colliderHitTag.
    bool IsHit(const engine::Collider& other) const;
    // True when any condition holds for the car inside (list order, stopping at the first that
    // holds); false with no conditions or no car. Also stored in conditionSatisfied.
    bool EvaluateCondition();
    // Opens every handler of `toOpen`, then closes every handler of `toClose`.
    static void ChangeAvailabilityState(const std::vector<engine::Ref<TriggerHandler>>& toOpen,
                                        const std::vector<engine::Ref<TriggerHandler>>& toClose);

    static void Describe(engine::Fields<TriggerHandler>& f);
};

}  // namespace Script::TrafficRuleSystem
