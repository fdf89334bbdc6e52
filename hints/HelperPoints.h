#pragma once
// HelperPoints<T>: a help volume on the road of a normal level, reacting to colliders tagged
// "Player":
//   enter   the car's telemetry is taken from the collider's object or its ancestors; a help
//           routine starts (when one is recorded, the record is only cleared) that waits 5 s
//           and then calls Help();
//   stay    every physics step, once the car is known: when AllRuleSatisfied(), clear the
//           record and StopHelp();
//   exit    clear the record and StopHelp().
// AllRuleSatisfied() is true when every rule of `rules` is kept (and remembers it in
// ruleSatisfied); with no rules it gives the remembered value. Reference is the scene's T.
// ParkingPointsManager is the parking group among the point's ancestors.

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SearchGate.h"
#include "engine/core/ReflectionFwd.h"
#include "rules/Rules.h"

namespace Script::TrafficRuleSystem {
class PlayerGameManager;
class ParkingPointsManager;
}  // namespace Script::TrafficRuleSystem

template <typename T>
class HelperPoints : public engine::Component {
public:
    int myIndex = 0;
    std::vector<engine::AssetRef<Script::TrafficRuleSystem::Rules>> rules;
    bool ruleSatisfied = false;

    void Awake() override {}
    virtual void Help() = 0;
    virtual void StopHelp() = 0;

    T* Reference() const;
    Script::TrafficRuleSystem::ParkingPointsManager* ParkingPointsManager() const;
    bool AllRuleSatisfied();
    Script::TrafficRuleSystem::PlayerGameManager* car() const { return car_.Get(); }
    bool helpPending() const { return static_cast<bool>(routine_); }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::Fields<HelperPoints>& f);

private:
    engine::Routine EHelp();

    engine::CoroutineHandle routine_;
    engine::Ref<Script::TrafficRuleSystem::PlayerGameManager> car_;
    mutable engine::Ref<T> reference_;
    mutable engine::SearchGate referenceSearch_;
};
