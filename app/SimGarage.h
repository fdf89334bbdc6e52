#pragma once
// SimGarage: the garage's vehicle choice in a `zentaro sim` level run: the --vehicle NAME given, else
// the vehicle the garage stored in the data folder (else the level's default vehicle).
#include <string>

#include "engine/core/Component.h"
#include "progression/ISelectedVehicleSource.h"

class SimGarage : public engine::Component, public Script::LicenseLevel::ISelectedVehicleSource {
public:
    std::string prefab;
    std::string SelectedVehiclePrefab() const override { return prefab; }
};
