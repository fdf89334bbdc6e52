/*
 * Holds a vehicle's authored record and answers whether the vehicle can pass a given level.
 */
#include "garage/VehicleItemProfile.h"

#include <algorithm>

// Searches the list of exceptions for an exact, case-sensitive match, so a vehicle with an empty
// list can finish every level, and a level name missing from the list counts as passable.
bool VehicleItemProfile::CanFinish(const std::string& levelName) const {
    return std::find(cannotFinishLevels.begin(), cannotFinishLevels.end(), levelName) == cannotFinishLevels.end();
}

void VehicleItemProfile::Describe(engine::Fields<VehicleItemProfile>& f) {
    f("vehicleID", &VehicleItemProfile::vehicleID);
    f("vehicleName", &VehicleItemProfile::vehicleName);
    f("toSpawnVehicle", &VehicleItemProfile::toSpawnVehicle);
    f("toPreviewVehicle", &VehicleItemProfile::toPreviewVehicle);
    f("topSpeedKmh", &VehicleItemProfile::topSpeedKmh);
    f("zeroTo100Seconds", &VehicleItemProfile::zeroTo100Seconds);
    f("gears", &VehicleItemProfile::gears);
    f("cannotFinishLevels", &VehicleItemProfile::cannotFinishLevels);
}

ZEN_ASSET(VehicleItemProfile);
