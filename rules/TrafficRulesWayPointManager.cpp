/*
 * Turns gate entries into pass or fail outcomes along a route. Start links each live gate's enter
 * event to OnEnter, which finds the gates with that number and hands each to Pass or Fail
 * according to its isAvailable flag. Pass opens the successors by setting that same flag, so
 * progress along the route is stored on the gates and not in the manager. The reset event runs
 * ResetOperator, which rewinds those flags and the scenery.
 */
#include "rules/TrafficRulesWayPointManager.h"

#include "core/GameEvent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "rules/LevelServices.h"
#include "rules/ParkingPoints.h"

namespace Script::TrafficRuleSystem {
namespace {

// References that resolve to null are skipped, so an empty slot does not keep the rest of the list
// from being switched.
void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const engine::Ref<engine::GameObject>& obj : objects)
        if (engine::GameObject* g = obj.Get()) g->SetActive(active);
}

// The bay's own object and the gate's bay-tied objects follow whether the bay is finished.
void ApplyBayState(const TrafficRuleWayPointCaller& gate, bool activateBay) {
    ParkingPoints* bay = gate.parkingPointObj.Get();
    if (!bay) return;
    const bool finished = bay->IsParkedFinished();
    // Pass sends true, so the bay shows even while unfinished. A reset sends false, which hides an
    // unfinished bay and keeps a finished one visible.
    bay->gameObject().SetActive(activateBay || finished);
    SetAllActive(gate.outerObjectToModify, finished);
}

}  // namespace

void TrafficRulesWayPointManager::Start() {
    resetSubscription_ = GameEvent::SubscribeToReset(*this, [this] { ResetOperator(); });
    // Clearing first keeps one link per gate should Start run again; a doubled link would judge
    // each entry twice.
    UnsubscribeGates();
    for (const engine::Ref<TrafficRuleWayPointCaller>& gate : trafficRuleWayPointCallers) {
        TrafficRuleWayPointCaller* g = gate.Get();
        if (!g) continue;
        gateLinks_ += g->OnEnterEvent.Subscribe([this](int id) { OnEnter(id); });
    }
}

void TrafficRulesWayPointManager::OnDisable() {
    // Only the gate links are dropped here; the reset subscription is held until OnDestroy.
    UnsubscribeGates();
}

void TrafficRulesWayPointManager::OnDestroy() {
    UnsubscribeGates();
    resetSubscription_.Reset();
}

void TrafficRulesWayPointManager::UnsubscribeGates() {
    gateLinks_.Clear();
}

void TrafficRulesWayPointManager::OnEnter(int id) {
    currentID = id;
    // A listener may change the list (or destroy gates) while it is walked: walk a copy.
    const std::vector<engine::Ref<TrafficRuleWayPointCaller>> gates = trafficRuleWayPointCallers;
    for (const engine::Ref<TrafficRuleWayPointCaller>& ref : gates) {
        const TrafficRuleWayPointCaller* gate = ref.Get();
        // The flag is read when a gate's turn comes, so list order matters. If gates A and B share
        // number 3 and A opens B, A listed first passes and B then passes too; with B first, the
        // closed B fails before A is judged.
        if (!gate || gate->id != currentID) continue;
        if (gate->isAvailable)
            Pass(*gate);
        else
            Fail();
    }
}

void TrafficRulesWayPointManager::Fail() {
    // The violation is recorded before any notice or event goes out, so listeners that check for
    // it already find it set.
    LevelServices::SetHasViolatedARule(true);
    LevelServices::RaiseTrafficRule(gameFailedNotification, ETrafficRuleState::TrafficRuleFailed);
    LevelServices::SetGameStateFailed();
    LevelServices::OnLevelFailedCall(gameFailedNotification);
    engine::Log::Info("Wrong Path Followed");
    onRuleViolation.Invoke();
}

void TrafficRulesWayPointManager::Pass(const TrafficRuleWayPointCaller& gate) {
    LevelServices::RaiseTrafficRule(ruleExplainNotification, ETrafficRuleState::TrafficRuleSuccess);
    onRuleFollowed.Invoke();
    if (gate.parkingPointObj) ApplyBayState(gate, true);
    // An object in both lists ends inactive after a pass, because the disable list is applied
    // last.
    SetAllActive(gate.outerObjectToEnable, true);
    SetAllActive(gate.outerObjectToDisable, false);
    for (const engine::Ref<TrafficRuleWayPointCaller>& next : gate.trafficRuleWayPointCallerToOpen) {
        if (TrafficRuleWayPointCaller* n = next.Get()) {
            n->gameObject().SetActive(true);
            n->isAvailable = true;
        }
    }
}

void TrafficRulesWayPointManager::ResetOperator() {
    for (const engine::Ref<TrafficRuleWayPointCaller>& ref : trafficRuleWayPointCallers) {
        TrafficRuleWayPointCaller* gate = ref.Get();
        if (!gate) continue;
        ApplyBayState(*gate, false);
        // The reverse of what Pass does, applied to every live gate whether it was passed or not.
        // The authored scene must therefore start with the first list hidden and the second shown
        // for a reset to match it.
        SetAllActive(gate->outerObjectToEnable, false);
        SetAllActive(gate->outerObjectToDisable, true);
        gate->isAvailable = gate->defaultState;
    }
}

void TrafficRulesWayPointManager::Describe(engine::Fields<TrafficRulesWayPointManager>& f) {
    f("trafficRuleWayPointCallers", &TrafficRulesWayPointManager::trafficRuleWayPointCallers);
    f("gameFailedNotification", &TrafficRulesWayPointManager::gameFailedNotification);
    f("ruleExplainNotification", &TrafficRulesWayPointManager::ruleExplainNotification);
    f("onRuleViolation", &TrafficRulesWayPointManager::onRuleViolation);
    f("onRuleFollowed", &TrafficRulesWayPointManager::onRuleFollowed);
}

ZEN_COMPONENT(TrafficRulesWayPointManager);

}  // namespace Script::TrafficRuleSystem
