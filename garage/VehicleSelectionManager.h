#pragma once
// VehicleSelectionManager: which vehicle the player drives. One for the whole run: the first
// manager created becomes the instance (GetInstance) and survives scene loads, so the game scene's
// vehicle spawner finds the choice made in the garage; a later one removes itself.
//
// When created it indexes vehicleList by vehicleName (a repeated name is reported; the first
// keeps it) and selects the vehicle chosen last time (stored under "SelectedVehicleSaveKey"); on
// its first frame, when nothing is selected yet, it selects defaultVehicleName. SelectVehicle
// stores the choice, so a restart (and `zentaro sim` without --vehicle) drives the same vehicle.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Reflection.h"
#include "engine/core/Services.h"
#include "garage/VehicleItemProfile.h"
#include "progression/ISelectedVehicleSource.h"

class VehicleSelectionManager : public engine::Component, public Script::LicenseLevel::ISelectedVehicleSource {
public:
    std::vector<engine::AssetRef<VehicleItemProfile>> vehicleList;
    std::string defaultVehicleName = "Santro";

    // Run time.
    std::map<std::string, VehicleItemProfile*> vehicles;
    VehicleItemProfile* selectedVehicleItemProfile = nullptr;
    engine::Event<const VehicleItemProfile&> onVehicleSelected;

    // The current World's manager (nullptr without one).
    static VehicleSelectionManager* GetInstance() {
        const Registered* r = engine::FindCurrentService<Registered>();
        return r ? r->instance_.Get() : nullptr;
    }
    // The vehicleName stored by the last SelectVehicle ("" when none).
    static std::string StoredChoice();
    // The prefab of the stored choice, looked up among the vehicle records under assets/vehicles
    // (for runs that start without the garage, like `zentaro sim`); "" when nothing usable is stored.
    static std::string StoredChoicePrefab();

    // Selects (and stores) the vehicle of that name; an unknown name is reported and changes nothing.
    bool SelectVehicle(const std::string& vehicleName);
    VehicleItemProfile* Find(const std::string& vehicleName) const;

    std::string SelectedVehiclePrefab() const override {
        return selectedVehicleItemProfile ? selectedVehicleItemProfile->toSpawnVehicle : std::string();
    }

    void Awake() override;
    void Start() override;

    static void Describe(engine::Fields<VehicleSelectionManager>& f);

private:
    void Select(VehicleItemProfile& profile);
    static engine::Ref<VehicleSelectionManager>& instance_() {
        return engine::CurrentService<Registered>().instance_;
    }

    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct Registered {
        engine::Ref<VehicleSelectionManager> instance_;
    };
};
