#pragma once
// VehicleItemProfile: one vehicle of the garage, authored as an asset record:
//   {"type": "VehicleItemProfile", "vehicleID": 2, "vehicleName": "SUV",
//    "toSpawnVehicle": "SUV", "toPreviewVehicle": "preview/SUV",
//    "topSpeedKmh": 100, "zeroTo100Seconds": 23.9, "gears": 5,
//    "cannotFinishLevels": []}
// vehicleName is the vehicle's key in the text tables (and the name the garage selects it by).
// The figures on the garage card are those of the drivable prefab, measured full throttle with the
// automatic gearbox on a flat straight (tests/garage checks them against the prefab);
// zeroTo100Seconds is below 0 for a vehicle that never reaches 100 km/h.
// cannotFinishLevels: names of levels this vehicle cannot pass (the motorbike is never backed
// into a bay); their level cards say so instead of starting the level.
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Reflection.h"

class VehicleItemProfile : public engine::Asset {
public:
    int vehicleID = 0;
    std::string vehicleName;
    std::string toSpawnVehicle;    // prefab built in the game scene
    std::string toPreviewVehicle;  // display model prefab for the garage
    float topSpeedKmh = 0.0f;         ///< km/h, > 0
    float zeroTo100Seconds = -1.0f;   ///< s; < 0: 100 km/h is never reached
    int gears = 0;                    ///< forward gears
    std::vector<std::string> cannotFinishLevels;

    bool CanFinish(const std::string& levelName) const;

    static void Describe(engine::Fields<VehicleItemProfile>& f);
};
