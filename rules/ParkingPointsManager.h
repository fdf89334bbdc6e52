#pragma once
// ParkingPointsManager: one parking group of a level. On its first frame it listens to every
// bay's onParked and notes each bay number with the bay's finished state; when a bay finishes
// and every noted bay is finished, the group is complete and raises OnAllParkEvent(managerID)
// (again for every later finish report, which the parking controller ignores).

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "rules/ParkingPoints.h"

namespace Script::TrafficRuleSystem {

class ParkingPointsManager : public engine::Component {
public:
    // Group number, reported with OnAllParkEvent.
    int managerID = 0;
    std::vector<engine::Ref<ParkingPoints>> myParkingPoints;
    bool hasParkedInAllPoints = false;
    // Every bay of the group is finished (argument: managerID).
    engine::Event<int> OnAllParkEvent;

    const std::vector<engine::Ref<ParkingPoints>>& MyParkingPoints() const { return myParkingPoints; }
    // Bay number -> finished.
    const std::map<int, bool>& parkedPoints() const { return parked_; }

    // Bay `id` finished: mark it, then check the whole group.
    void SetHasComplete(int id);
    void CheckAllParkingHasComplete();

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<ParkingPointsManager>& f);

private:
    std::map<int, bool> parked_;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace Script::TrafficRuleSystem
