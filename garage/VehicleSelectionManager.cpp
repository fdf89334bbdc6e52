/*
 * Keeps the chosen vehicle in two places: a pointer for the current run and a name in PlayerPrefs
 * for the next. Awake claims the instance, builds the name index and restores the stored choice;
 * Start fills in the default if that left nothing. Later choices pass from SelectVehicle through
 * Find to Select, which updates the pointer, the preference and the listeners.
 */
#include "garage/VehicleSelectionManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/save/SaveKeys.h"

std::string VehicleSelectionManager::StoredChoice() {
    return engine::PlayerPrefs::GetString(SaveKeys::SelectedVehicle);
}

// Needs no manager: it goes through the asset database and returns the spawn prefab of the first
// vehicle record whose name matches the stored one.
std::string VehicleSelectionManager::StoredChoicePrefab() {
    const std::string stored = StoredChoice();
    if (stored.empty()) return {};
    for (const std::string& id : engine::AssetDatabase::AllIds()) {
        // A starts-with test: rfind from position 0 can match only at the very beginning, so
        // "vehicles/SUV" passes and "preview/vehicles/SUV" does not.
        if (id.rfind("vehicles/", 0) != 0) continue;
        auto profile = engine::AssetDatabase::Load<VehicleItemProfile>(id);
        if (profile && profile->vehicleName == stored) return profile->toSpawnVehicle;
    }
    engine::Log::Warning("The stored vehicle choice '{}' is not one of the garage's vehicles; it is not used", stored);
    return {};
}

void VehicleSelectionManager::Awake() {
    VehicleSelectionManager* current = instance_().Get();
    // A living manager keeps its place and the newcomer's whole object is destroyed. One already
    // being destroyed does not count, so its successor can take over.
    if (current && current != this && !current->IsBeingDestroyed()) {
        engine::Destroy(&gameObject());
        return;
    }
    instance_() = this;
    vehicles.clear();
    for (const engine::AssetRef<VehicleItemProfile>& ref : vehicleList) {
        if (!ref) continue;
        // emplace leaves an existing entry alone and returns false in second, which is how a
        // repeated name is noticed. The map holds plain pointers and owns no profile.
        if (!vehicles.emplace(ref->vehicleName, ref.Get()).second)
            engine::Log::Error("VehicleSelectionManager on '{}': two vehicles are named '{}'; give each a name of its own",
                               name(), ref->vehicleName);
    }
    const std::string stored = StoredChoice();
    if (stored.empty()) return;
    if (VehicleItemProfile* p = Find(stored))
        selectedVehicleItemProfile = p;
    else
        engine::Log::Warning("The stored vehicle choice '{}' is not in the garage; the default vehicle is used", stored);
}

void VehicleSelectionManager::Start() {
    // Keeps a manager that is not the instance, such as a duplicate turned away in Awake, from
    // picking a default or being carried across scene loads.
    if (instance_().Get() != this) return;
    if (!selectedVehicleItemProfile) {
        if (VehicleItemProfile* p = Find(defaultVehicleName))
            selectedVehicleItemProfile = p;
        else
            engine::Log::Error("VehicleSelectionManager on '{}': the default vehicle '{}' is not in vehicleList", name(),
                               defaultVehicleName);
    }
    engine::DontDestroyOnLoad(&gameObject());
}

VehicleItemProfile* VehicleSelectionManager::Find(const std::string& vehicleName) const {
    auto it = vehicles.find(vehicleName);
    return it == vehicles.end() ? nullptr : it->second;
}

bool VehicleSelectionManager::SelectVehicle(const std::string& vehicleName) {
    VehicleItemProfile* p = Find(vehicleName);
    if (!p) {
        engine::Log::Error("There is no vehicle named '{}' in the garage", vehicleName);
        return false;
    }
    Select(*p);
    return true;
}

void VehicleSelectionManager::Select(VehicleItemProfile& profile) {
    selectedVehicleItemProfile = &profile;
    // The preference is written only when the name differs, but the event below is raised even for
    // the same vehicle, so selecting it again still refreshes the listeners.
    if (StoredChoice() != profile.vehicleName) engine::PlayerPrefs::SetString(SaveKeys::SelectedVehicle, profile.vehicleName);
    onVehicleSelected.Raise(profile);
}

void VehicleSelectionManager::Describe(engine::Fields<VehicleSelectionManager>& f) {
    f("vehicleList", &VehicleSelectionManager::vehicleList);
    f("defaultVehicleName", &VehicleSelectionManager::defaultVehicleName);
}

ZEN_COMPONENT(VehicleSelectionManager);
