#pragma once
// ParkingPointManagerController: completes the level when a parking group of the active layout
// reports all its bays finished. The level loader arms it once (GetAllManager) after activating
// the chosen layout; tutorial levels are not armed (they end through the hint layer).
//
// Completion, once per level: GameEvent.OnLevelCompleteCall(level id) first — the star
// calculation writes time and stars into the result record inside it — and only then
// GlobalTrafficRuleEventHandler.OnLevelSuccessCall(), whose listeners read that record.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Lookup.h"
#include "engine/core/Ref.h"
#include "rules/ParkingPointsManager.h"

class ILevelIdSource;

namespace Script::TrafficRuleSystem {

class ParkingPointManagerController : public engine::Component {
public:
    // Groups of the active layout, filled by GetAllManager.
    std::vector<engine::Ref<ParkingPointsManager>> parkingPointsManagers;
    // The level has been completed.
    bool _hasCallFlag = false;

    // Registers every group of the scene's active ParkingHolder (nothing in a tutorial level).
    void GetAllManager();
    // Group `id` is complete: completes the level unless it already was or `id` is no registered group.
    void LevelComplete(int id);
    // Has no work: the level's end is announced by LevelComplete alone.
    void AllLevelFinish() {}

    void OnDestroy() override;

private:
    engine::SubscriptionSet subscriptions_;
    engine::Lookup<ILevelIdSource> levelSetter_{true};  // learnt when armed: completing searches nothing
};

}  // namespace Script::TrafficRuleSystem
