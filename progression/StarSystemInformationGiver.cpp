/*
 * Holds the numbers StarSystemHandler grades one layout with. Start works out the allowance and
 * checks the limits, while SetStarSystemInformation fills in the layout number and parking count
 * from the layout's objects.
 */
#include "progression/StarSystemInformationGiver.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "progression/LevelGroupController.h"
#include "rules/ParkingHolder.h"
#include "rules/ParkingPointsManager.h"

namespace Script::LicenseLevel {

void StarSystemInformationGiver::Start() {
    // With 4 spots at 0.5 s each and outerOffset 3, the allowance is 5 s. Offset() returns 0 until
    // this has run.
    offset = parkingWaitTime * static_cast<float>(numberOfParking) + outerOffset;
    // Equal limits are reported too: with (60, 60, 40) no time could earn exactly 1 star. The
    // check only logs, and the limits stay as authored.
    if (!(timerFrame.x > timerFrame.y && timerFrame.y > timerFrame.z))
        engine::Log::Error(
            "StarSystemInformationGiver on '{}' (layout {}): timerFrame ({}, {}, {}) must fall from the "
            "1-star limit to the 3-star limit (x > y > z)",
            name(), id, timerFrame.x, timerFrame.y, timerFrame.z);
}

bool StarSystemInformationGiver::SetStarSystemInformation() {
    const auto* layout = GetComponentInParent<LevelGroupController>(true);
    if (!layout) {
        engine::Log::Error("StarSystemInformationGiver on '{}': no LevelGroupController on it or above it", name());
        return false;
    }
    // Set before the parking lookup, so id is already updated when a missing group makes the
    // method return false.
    id = layout->MyLevelIndex();
    const auto* holder = layout->GetComponentInChildren<TrafficRuleSystem::ParkingHolder>(true);
    // An empty list is ruled out before front(), which is undefined on an empty vector.
    const TrafficRuleSystem::ParkingPointsManager* group =
        holder && !holder->myParking.empty() ? holder->myParking.front().Get() : nullptr;
    if (!group) {
        engine::Log::Error("StarSystemInformationGiver on '{}': layout {} has no parking group", name(), id);
        return false;
    }
    numberOfParking = static_cast<int>(group->MyParkingPoints().size());
    return true;
}

void StarSystemInformationGiver::Describe(engine::Fields<StarSystemInformationGiver>& f) {
    f("layoutId", &StarSystemInformationGiver::id);  // "id" is the loader's own key
    f("numberOfParking", &StarSystemInformationGiver::numberOfParking);
    f("parkingWaitTime", &StarSystemInformationGiver::parkingWaitTime);
    f("outerOffset", &StarSystemInformationGiver::outerOffset);
    f("timerFrame", &StarSystemInformationGiver::timerFrame);
}

ZEN_COMPONENT(StarSystemInformationGiver);

}  // namespace Script::LicenseLevel
