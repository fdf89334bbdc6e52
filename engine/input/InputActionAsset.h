#pragma once
// InputActionAsset: an action table — action maps plus control schemes — loaded from JSON.
//
// Tables live in content/input/<Name>.json. The format:
//
//   {
//     "name": "P1Input",
//     "maps": [{
//       "name": "Input",
//       "actions": [{
//         "name": "Steer", "type": "Value", "controlType": "Axis",
//         "processors": "", "interactions": "",              (optional)
//         "bindings": [
//           {"path": "<Gamepad>/leftStick/x", "groups": "Keyboard;Gamepad"},
//           {"composite": "1DAxis", "parts": [
//             {"part": "negative", "path": "<Keyboard>/a", "groups": "Keyboard"},
//             {"part": "positive", "path": "<Keyboard>/d", "groups": "Keyboard"}]},
//           {"path": "<Mouse>/delta", "groups": "Keyboard", "processors": "scale(factor=0.2)"},
//           {"path": "", "groups": "Keyboard"}                 (binds nothing)
//         ]}]
//     }],
//     "controlSchemes": [
//       {"name": "Keyboard", "bindingGroup": "Keyboard",
//        "devices": [{"device": "<Keyboard>"}, {"device": "<Mouse>", "optional": false}]}]
//   }
//
// "type" is "Value", "Button" (the default) or "PassThrough"; "controlType" is "Axis",
// "Button", "Vector2", "Vector3" or absent (any). "groups" is a ';'-separated string or a list.
// Processors, composites and interactions: see InputProcessor.h, InputComposite.h and
// InputAction.h. Binding paths: see the device headers (Keyboard.h, Mouse.h, Gamepad.h,
// Touchscreen.h, Accelerometer.h).
//
// Loading never fails on a bad entry: each problem is reported with the file, the action and
// the path (an unknown path, control type or processor, a misspelt key) and that entry binds
// nothing, while the rest of the table works.
//
// An asset is always owned by a std::shared_ptr (the factories below make it so): the input
// system keeps it alive while it runs its callbacks.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputControlScheme.h"

namespace engine::input {

class InputActionAsset : public std::enable_shared_from_this<InputActionAsset> {
    struct Passkey {};

public:
    struct LoadResult {
        std::shared_ptr<InputActionAsset> asset;  // null only when nothing could be read
        std::vector<std::string> errors;
        bool ok() const { return asset && errors.empty(); }
    };

    // From a parsed definition; `source` names it in messages ("P1Input.json").
    static LoadResult FromJson(const nlohmann::json& definition, const std::string& source);
    static LoadResult FromFile(const std::string& path);
    // The table content/input/<tableName>.json below the content root. The file is read once;
    // every call makes a new, independent asset from it. Problems are logged (once per table);
    // nullptr when the table is missing or unreadable.
    static std::shared_ptr<InputActionAsset> Load(const std::string& tableName);
    // Where Load looks for a table; empty when the name is not a plain file name.
    static std::string TablePath(const std::string& tableName);
    // Forgets the tables read so far (tests, content reloads).
    static void ClearCache();

    explicit InputActionAsset(Passkey) {}
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }
    InputActionMap* FindActionMap(std::string_view name) const;
    // "Action" (first map that has it) or "Map/Action".
    InputAction* FindAction(std::string_view name) const;
    const std::vector<InputControlScheme>& controlSchemes() const { return schemes_; }
    const InputControlScheme* FindControlScheme(std::string_view name) const;

    void Enable();
    void Disable();
    bool enabled() const;

    // Only bindings in this group (or in no group) are used; nullopt uses all.
    void SetBindingMask(std::optional<std::string> group) { bindingMask_ = std::move(group); }
    const std::optional<std::string>& bindingMask() const { return bindingMask_; }
    // Only these devices feed the actions; nullopt lets every device in.
    void SetDevices(std::optional<std::vector<InputDevice*>> devices);
    const std::optional<std::vector<int>>& deviceIds() const { return deviceIds_; }

private:
    friend class InputActionLoader;
    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::vector<InputControlScheme> schemes_;
    std::optional<std::string> bindingMask_;
    std::optional<std::vector<int>> deviceIds_;
};

}  // namespace engine::input
