#include "engine/input/InputActionMap.h"

#include <algorithm>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

namespace engine::input {
namespace {

// Maps with an enabled action. The asset is held weakly: a map whose asset is gone is skipped,
// and during its update the asset is kept alive, so a callback may drop the last reference.
struct Enabled {
    std::weak_ptr<InputActionAsset> asset;
    InputActionMap* map;
};

std::vector<Enabled>& Registry() {
    static std::vector<Enabled> r;
    return r;
}

}  // namespace

InputActionMap::InputActionMap(std::string name, InputActionAsset* asset)
    : name_(std::move(name)), asset_(asset) {}

InputActionMap::~InputActionMap() {
    Unregister();
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (const auto& a : actions_)
        if (EqualsIgnoreCase(a->name(), name)) return a.get();
    return nullptr;
}

void InputActionMap::Enable() {
    for (const auto& a : actions_) a->Enable();
}

void InputActionMap::Disable() {
    for (const auto& a : actions_) a->Disable();
}

void InputActionMap::ActionEnabledChanged() {
    const bool any =
        std::any_of(actions_.begin(), actions_.end(), [](const auto& a) { return a->enabled(); });
    if (any && !registered_) {
        registered_ = true;
        Registry().push_back({asset_->weak_from_this(), this});
    } else if (!any) {
        Unregister();
    }
}

void InputActionMap::Unregister() {
    if (!registered_) return;
    registered_ = false;
    std::erase_if(Registry(), [this](const Enabled& e) { return e.map == this; });
}

std::size_t InputActionMap::EnabledMapCount() {
    return Registry().size();
}

void InputActionMap::UpdateEnabledMaps(const InputSystem& system, double now, std::uint64_t serial) {
    // Callbacks may enable or disable maps: work on a copy and re-check each entry. The buffers
    // are kept from frame to frame, so a steady frame allocates nothing; a nested update (a
    // callback that steps another world) gets its own.
    static bool updating = false;
    static std::vector<Enabled> snapshotBuffer;
    static DeviceLists devicesBuffer;
    std::vector<Enabled> nestedSnapshot;
    DeviceLists nestedDevices;
    const bool nested = updating;
    std::vector<Enabled>& snapshot = nested ? nestedSnapshot : snapshotBuffer;
    DeviceLists& devices = nested ? nestedDevices : devicesBuffer;
    updating = true;
    snapshot.assign(Registry().begin(), Registry().end());
    for (const Enabled& e : snapshot) {
        const std::shared_ptr<InputActionAsset> keepAlive = e.asset.lock();
        if (!keepAlive) continue;
        InputActionMap* map = e.map;
        if (!map->registered_) continue;
        system.CollectDevices(keepAlive->deviceIds(), devices);
        for (std::size_t i = 0; i < map->actions_.size() && map->registered_; ++i)
            map->actions_[i]->Update(devices, keepAlive->bindingMask(), now, serial);
    }
    snapshot.clear();  // no asset kept alive between frames
    updating = nested;
}

}  // namespace engine::input
