#pragma once
// InputUser: one player of the game with the devices paired to them and their action table.
//
// Pairing is how split-screen play keeps the players apart: once a user's actions are
// associated, only the user's paired devices feed them. Activating a control scheme limits the
// actions to the scheme's binding group as well.
//
// An InputUser is a small handle (like a Ref): the users themselves are kept by the current
// InputSystem, and a handle to a removed user is simply invalid. Every operation on an invalid
// handle does nothing (and reports nothing but false / empty).

#include <memory>
#include <string>
#include <vector>

namespace engine::input {

class InputActionAsset;
class InputDevice;

class InputUser {
public:
    InputUser() = default;

    // Pairs `device` with `user`; with an invalid `user` a new user is made. Returns the user,
    // invalid when there is no InputSystem.
    static InputUser PerformPairingWithDevice(InputDevice& device, InputUser user);
    static InputUser PerformPairingWithDevice(InputDevice& device) {
        return PerformPairingWithDevice(device, InputUser());
    }
    static std::vector<InputUser> all();
    // The first user `device` is paired with, or an invalid handle.
    static InputUser FindUserPairedToDevice(const InputDevice& device);

    bool valid() const;
    int id() const { return id_; }
    std::vector<InputDevice*> pairedDevices() const;

    void UnpairDevice(const InputDevice& device);
    void UnpairDevices();
    void UnpairDevicesAndRemoveUser();

    // From now on only this user's paired devices feed `actions` (lifted when the user goes).
    void AssociateActions(const std::shared_ptr<InputActionAsset>& actions);
    std::shared_ptr<InputActionAsset> actions() const;
    // Uses only the scheme's binding group in the associated actions. False (logged) when no
    // actions are associated or they have no such scheme; also false, with a warning, when the
    // user lacks a device the scheme needs (the mask is applied anyway).
    bool ActivateControlScheme(const std::string& schemeName);
    std::string controlScheme() const;

    friend bool operator==(const InputUser& a, const InputUser& b) { return a.id_ == b.id_; }

private:
    friend class InputSystem;
    explicit InputUser(int id) : id_(id) {}
    int id_ = 0;
};

}  // namespace engine::input
