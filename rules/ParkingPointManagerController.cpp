/*
 * Links the parking groups of the active layout to the end of the level. Arming collects the
 * groups and subscribes to each one's OnAllParkEvent; a group's report then arrives in
 * LevelComplete, which drops repeats and unknown ids before it tells GameEvent and then the
 * outcome handler. A missing receiver is logged and skipped, so the other one is still told.
 */
#include "rules/ParkingPointManagerController.h"

#include <algorithm>

#include "core/GameEvent.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "core/ICurrentLevelInfo.h"
#include "core/ILevelIdSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "rules/ParkingHolder.h"

namespace Script::TrafficRuleSystem {

void ParkingPointManagerController::GetAllManager() {
    // The return value is ignored here; the call fills the lookup ahead of the early returns
    // below.
    levelSetter_.Get(gameObject().world());
    if (const ICurrentLevelInfo* level = engine::FindObjectOfType<ICurrentLevelInfo>(true);
        level && level->IsTutorialLevel())
        return;
    ParkingHolder* holder = engine::FindObjectOfType<ParkingHolder>();
    if (!holder) {
        engine::Log::Error(
            "ParkingPointManagerController on '{}': no active ParkingHolder in the scene, so parking "
            "cannot complete this level; give the level layout a ParkingHolder",
            name());
        return;
    }
    for (std::size_t i = 0; i < holder->myParking.size(); ++i) {
        ParkingPointsManager* group = holder->myParking[i].Get();
        if (!group) {
            engine::Log::Error("ParkingHolder on '{}': myParking[{}] names no parking group", holder->name(),
                               i);
            continue;
        }
        // Compared by object, not by managerID. A group listed twice, or a second call of this
        // method, would otherwise be stored and subscribed twice.
        const bool known =
            std::any_of(parkingPointsManagers.begin(), parkingPointsManagers.end(),
                        [group](const engine::Ref<ParkingPointsManager>& g) { return g.Get() == group; });
        if (known) continue;
        parkingPointsManagers.push_back(group);
        subscriptions_ += group->OnAllParkEvent.Subscribe([this](int id) { LevelComplete(id); });
    }
    engine::Log::Info("Parking groups armed: {}", parkingPointsManagers.size());
}

void ParkingPointManagerController::LevelComplete(int id) {
    if (_hasCallFlag) return;
    // With groups 1 and 2 registered, id 3 returns below without setting the flag, so a later
    // report from group 2 still completes the level. References that name nothing are passed over.
    const bool registered =
        std::any_of(parkingPointsManagers.begin(), parkingPointsManagers.end(),
                    [id](const engine::Ref<ParkingPointsManager>& g) { return g && g->managerID == id; });
    if (!registered) return;
    // Marked before the completion runs: a listener of the success events that finishes another
    // group must not complete the level a second time.
    _hasCallFlag = true;

    // Stays 0 when there is no level setter; completion carries on with that id.
    int levelId = 0;
    if (const ILevelIdSource* setter = levelSetter_.Get(gameObject().world()))
        levelId = setter->GetReceivedLevelID();
    else
        engine::Log::Error(
            "ParkingPointManagerController on '{}': the scene has no level setter, so the level is "
            "completed as level 0",
            name());

    if (GameEvent* events = GameEvent::Instance())
        events->OnLevelCompleteCall(levelId);
    else
        engine::Log::Error(
            "ParkingPointManagerController on '{}': the scene has no GameEvent, so no time or stars "
            "are calculated for the completed level",
            name());
    if (GlobalTrafficRuleEventHandler* outcome = GlobalTrafficRuleEventHandler::Instance())
        outcome->OnLevelSuccessCall();
    else
        engine::Log::Error(
            "ParkingPointManagerController on '{}': the scene has no GlobalTrafficRuleEventHandler, so "
            "the completed level reaches no result screen",
            name());
}

void ParkingPointManagerController::OnDestroy() {
    // Each subscribed lambda captures this, so a group raising its event after this point must no
    // longer reach the component.
    subscriptions_.Clear();
}

ZEN_COMPONENT(ParkingPointManagerController);

}  // namespace Script::TrafficRuleSystem
