/*
 * Collects the finished state of a group of bays in one map and reports when all of them are done.
 * Start fills the map and subscribes to each bay; from then on every report runs through
 * SetHasComplete into the group check. Start raises nothing itself, even if the bays are finished
 * already.
 */
#include "rules/ParkingPointsManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace Script::TrafficRuleSystem {

void ParkingPointsManager::Start() {
    for (std::size_t i = 0; i < myParkingPoints.size(); ++i) {
        ParkingPoints* bay = myParkingPoints[i].Get();
        if (!bay) {
            engine::Log::Error(
                "ParkingPointsManager on '{}': myParkingPoints[{}] names no parking bay; it is left out "
                "of the group",
                name(), i);
            continue;
        }
        subscriptions_ += bay->onParked.Subscribe([this](int id) { SetHasComplete(id); });
        // emplace keeps the first entry for a number: if two bays both have 3, the second one's
        // state is dropped, while its subscription stays.
        if (!parked_.emplace(bay->parkingID, bay->IsParkedFinished()).second)
            engine::Log::Error(
                "ParkingPointsManager on '{}': bay '{}' repeats the parking number {}; give every bay "
                "of the group its own parkingID",
                name(), bay->name(), bay->parkingID);
    }
}

void ParkingPointsManager::OnDestroy() {
    subscriptions_.Clear();
}

void ParkingPointsManager::SetHasComplete(int id) {
    parked_[id] = true;
    CheckAllParkingHasComplete();
}

void ParkingPointsManager::CheckAllParkingHasComplete() {
    // An empty map would pass this loop as complete; SetHasComplete avoids that by writing its
    // entry first.
    for (const auto& [id, finished] : parked_)
        if (!finished) return;
    hasParkedInAllPoints = true;
    OnAllParkEvent.Raise(managerID);
}

void ParkingPointsManager::Describe(engine::Fields<ParkingPointsManager>& f) {
    f("managerID", &ParkingPointsManager::managerID);
    f("myParkingPoints", &ParkingPointsManager::myParkingPoints);
}

ZEN_COMPONENT(ParkingPointsManager);

}  // namespace Script::TrafficRuleSystem
