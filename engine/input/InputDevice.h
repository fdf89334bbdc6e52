#pragma once
// InputDevice: one keyboard, mouse, gamepad, touch screen or accelerometer.
//
// A device has two states. The live state is written at any time: by the window layer's SDL
// events (through the InputSystem) or directly by tests and the headless simulator
// (Keyboard::SetKey, Gamepad::SetAxis, Touchscreen::BeginTouch, ...). The frame state is what the
// game reads; it is latched from the live state once per frame, when the InputSystem polls, so
// every reader in a frame sees the same values, and "pressed this frame" means "since the last
// poll". A press and release that both happen between two polls still shows as pressed for one
// frame.
//
// Devices are owned by the InputSystem. Each has a process-unique id (users and action assets
// refer to devices by it, so a removed device never dangles).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input/InputControl.h"

namespace engine::input {

enum class DeviceKind { Keyboard, Mouse, Gamepad, Touchscreen, Accelerometer };
inline constexpr int kDeviceKindCount = 5;

// The layout name used in binding paths: "Keyboard" for "<Keyboard>/w".
const char* LayoutName(DeviceKind kind);
bool ParseLayout(std::string_view layout, DeviceKind& kind);

// A named control of a device layout.
struct ControlDesc {
    const char* name;
    ControlType type;
};

class InputDevice {
public:
    virtual ~InputDevice() = default;
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    DeviceKind kind() const { return kind_; }
    int deviceId() const { return id_; }
    const std::string& name() const { return name_; }
    // Increases with every change of the live state; the larger, the more recently used.
    std::uint64_t lastActivity() const { return lastActivity_; }

    // Reads a control of the frame state.
    virtual ControlValue Read(const ControlAddress& address) const = 0;
    // Copies the live state into the frame state (the InputSystem calls it once per frame).
    virtual void Latch(double now) = 0;
    // Lets go of every button and touch (the window lost focus: no key stays stuck).
    virtual void ReleaseAll() = 0;

    // Finds the control that `controlPath` ("w", "leftStick/x", "primaryTouch/delta") names on
    // devices of `kind`. False if there is none.
    static bool Resolve(DeviceKind kind, std::string_view controlPath, ControlAddress& address,
                        ControlType& type);

protected:
    InputDevice(DeviceKind kind, std::string name);
    void MarkActivity();
    // Resolves "name" or "name/part" against a table of controls; the control number is the
    // table index.
    static bool ResolveInTable(const ControlDesc* table, int count, std::string_view path,
                               ControlAddress& address, ControlType& type);

private:
    DeviceKind kind_;
    int id_;
    std::string name_;
    std::uint64_t lastActivity_ = 0;
};

}  // namespace engine::input
