/*
 * Resolves player handles to the records kept by the current InputSystem and edits those records.
 * A handle holds just an id, looked up afresh on every call, so copies of a handle agree and a
 * removed user is noticed at once. Changes to the paired devices or the associated table end in
 * SyncUserActions, which brings the user's actions in line with the record.
 */
#include "engine/input/InputUser.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

namespace engine::input {
namespace {

// The user's record in the current system, or nullptr.
InputSystem::UserRecord* Record(int id) {
    // Use the returned pointer within one call only: the system keeps its records by value in a
    // vector, so adding or removing users can move them.
    InputSystem* s = InputSystem::Current();
    return s ? s->FindUser(id) : nullptr;
}

}  // namespace

InputUser InputUser::PerformPairingWithDevice(InputDevice& device, InputUser user) {
    InputSystem* s = InputSystem::Current();
    if (!s) {
        Log::Error("InputUser: cannot pair '{}' without an input system", device.name());
        return {};
    }
    // A default handle has id 0, while user ids start at 1, so it finds no record. A stale handle
    // takes the same path and gets a new id, so callers must keep the returned handle.
    InputSystem::UserRecord* u = s->FindUser(user.id_);
    if (!u) u = &s->AddUser();
    // Pairing the same device twice leaves a single entry. Other users' lists are not touched, so
    // a device can be shared.
    if (std::find(u->devices.begin(), u->devices.end(), device.deviceId()) == u->devices.end())
        u->devices.push_back(device.deviceId());
    s->SyncUserActions(*u);
    return InputUser(u->id);
}

std::vector<InputUser> InputUser::all() {
    std::vector<InputUser> out;
    if (InputSystem* s = InputSystem::Current())
        for (const InputSystem::UserRecord& u : s->users()) out.push_back(InputUser(u.id));
    return out;
}

InputUser InputUser::FindUserPairedToDevice(const InputDevice& device) {
    if (InputSystem* s = InputSystem::Current())
        for (const InputSystem::UserRecord& u : s->users())
            if (std::find(u.devices.begin(), u.devices.end(), device.deviceId()) != u.devices.end())
                return InputUser(u.id);
    return {};
}

bool InputUser::valid() const {
    return Record(id_) != nullptr;
}

std::vector<InputDevice*> InputUser::pairedDevices() const {
    std::vector<InputDevice*> out;
    const InputSystem::UserRecord* u = Record(id_);
    if (!u) return out;
    // A found record implies a current system, so Current() needs no check here. Ids without a
    // device are skipped.
    for (int id : u->devices)
        if (InputDevice* d = InputSystem::Current()->FindDevice(id)) out.push_back(d);
    return out;
}

void InputUser::UnpairDevice(const InputDevice& device) {
    InputSystem::UserRecord* u = Record(id_);
    if (!u) return;
    std::erase(u->devices, device.deviceId());
    InputSystem::Current()->SyncUserActions(*u);
}

void InputUser::UnpairDevices() {
    InputSystem::UserRecord* u = Record(id_);
    if (!u) return;
    // The user stays valid with no devices; only UnpairDevicesAndRemoveUser ends it.
    u->devices.clear();
    InputSystem::Current()->SyncUserActions(*u);
}

void InputUser::UnpairDevicesAndRemoveUser() {
    if (Record(id_)) InputSystem::Current()->RemoveUser(id_);
}

void InputUser::AssociateActions(const std::shared_ptr<InputActionAsset>& actions) {
    InputSystem::UserRecord* u = Record(id_);
    if (!u) return;
    // Lift the limits on the table being replaced, or it would stay tied to this user's devices
    // and scheme. Associating the same table again skips this.
    if (auto old = u->actions.lock(); old && old != actions) {
        old->SetDevices(std::nullopt);
        old->SetBindingMask(std::nullopt);
    }
    // The record holds a weak pointer, so the caller must keep the table alive.
    u->actions = actions;
    u->scheme.clear();
    InputSystem::Current()->SyncUserActions(*u);
}

std::shared_ptr<InputActionAsset> InputUser::actions() const {
    const InputSystem::UserRecord* u = Record(id_);
    return u ? u->actions.lock() : nullptr;
}

bool InputUser::ActivateControlScheme(const std::string& schemeName) {
    InputSystem::UserRecord* u = Record(id_);
    if (!u) return false;
    // Holding the table here also keeps `scheme`, which points into it, valid to the end of the
    // method.
    const std::shared_ptr<InputActionAsset> actions = u->actions.lock();
    if (!actions) {
        Log::Error("InputUser {}: no action table is associated; cannot use scheme '{}'", id_, schemeName);
        return false;
    }
    const InputControlScheme* scheme = actions->FindControlScheme(schemeName);
    if (!scheme) {
        Log::Error("InputUser {}: the table '{}' has no control scheme '{}'", id_, actions->name(),
                   schemeName);
        return false;
    }
    u->scheme = scheme->name;
    actions->SetBindingMask(scheme->bindingGroup);
    if (!scheme->SupportsDevices(pairedDevices())) {
        Log::Warning("InputUser {}: scheme '{}' needs devices this user has not been paired with", id_,
                     scheme->name);
        return false;
    }
    return true;
}

std::string InputUser::controlScheme() const {
    const InputSystem::UserRecord* u = Record(id_);
    return u ? u->scheme : std::string();
}

}  // namespace engine::input
