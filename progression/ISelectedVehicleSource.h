#pragma once
// The vehicle the player chose in the garage, as the vehicle spawner needs it: the prefab to
// build. The garage's selection service implements it (the sim puts its --vehicle choice here);
// the spawner finds it in the loaded scenes.

#include <string>

namespace Script::LicenseLevel {

class ISelectedVehicleSource {
public:
    virtual ~ISelectedVehicleSource() = default;
    // Prefab name of the selected vehicle; empty when none is selected.
    virtual std::string SelectedVehiclePrefab() const = 0;
};

}  // namespace Script::LicenseLevel
