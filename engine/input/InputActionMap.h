#pragma once
// InputActionMap: a named group of actions that are enabled and disabled together ("Input").
// Maps belong to an InputActionAsset. A map counts as enabled while any of its actions is.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"

namespace engine::input {

class InputActionAsset;
class InputSystem;

class InputActionMap {
public:
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
    // By name (case-insensitive), or nullptr.
    InputAction* FindAction(std::string_view name) const;
    InputActionAsset& asset() const { return *asset_; }

    void Enable();
    void Disable();
    bool enabled() const { return registered_; }

    // Every phase of every action of the map, after the action's own event.
    Event<const InputAction::CallbackContext&> actionTriggered;

    // Runs one update of every enabled map (the InputSystem's poll).
    static void UpdateEnabledMaps(const InputSystem& system, double now, std::uint64_t serial);
    static std::size_t EnabledMapCount();

private:
    friend class InputAction;
    friend class InputActionAsset;
    friend class InputActionLoader;
    InputActionMap(std::string name, InputActionAsset* asset);
    void ActionEnabledChanged();
    void Unregister();

    std::string name_;
    InputActionAsset* asset_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    bool registered_ = false;
};

}  // namespace engine::input
