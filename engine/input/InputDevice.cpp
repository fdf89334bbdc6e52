/*
 * Translates between device kinds, layout names and control addresses, and gives each new device
 * its id. Resolve passes a path to the class of the requested kind. ResolveInTable is the parser
 * those classes can share when their controls are listed in a table. Ids and activity stamps come
 * from two counters that belong to the process and not to one device.
 */
#include "engine/input/InputDevice.h"

#include "engine/input/Accelerometer.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

namespace engine::input {
namespace {
int g_nextDeviceId = 1;
// Shared by the devices, so stamps can be compared between them: the device marked last holds the
// largest.
std::uint64_t g_activity = 0;
}  // namespace

const char* LayoutName(DeviceKind kind) {
    switch (kind) {
        case DeviceKind::Keyboard:
            return "Keyboard";
        case DeviceKind::Mouse:
            return "Mouse";
        case DeviceKind::Gamepad:
            return "Gamepad";
        case DeviceKind::Touchscreen:
            return "Touchscreen";
        case DeviceKind::Accelerometer:
            return "Accelerometer";
    }
    return "?";
}

// Counts on the enumerators running from 0 without gaps up to kDeviceKindCount. When no name
// matches, `kind` keeps its old value.
bool ParseLayout(std::string_view layout, DeviceKind& kind) {
    for (int k = 0; k < kDeviceKindCount; ++k)
        if (EqualsIgnoreCase(layout, LayoutName(static_cast<DeviceKind>(k)))) {
            kind = static_cast<DeviceKind>(k);
            return true;
        }
    return false;
}

// Ids start at 1. An empty name falls back to the layout name.
InputDevice::InputDevice(DeviceKind kind, std::string name)
    : kind_(kind), id_(g_nextDeviceId++), name_(name.empty() ? LayoutName(kind) : std::move(name)) {}

void InputDevice::MarkActivity() {
    lastActivity_ = ++g_activity;
}

bool InputDevice::Resolve(DeviceKind kind, std::string_view path, ControlAddress& address,
                          ControlType& type) {
    switch (kind) {
        case DeviceKind::Keyboard:
            return Keyboard::ResolveControl(path, address, type);
        case DeviceKind::Mouse:
            return Mouse::ResolveControl(path, address, type);
        case DeviceKind::Gamepad:
            return Gamepad::ResolveControl(path, address, type);
        case DeviceKind::Touchscreen:
            return Touchscreen::ResolveControl(path, address, type);
        case DeviceKind::Accelerometer:
            return Accelerometer::ResolveControl(path, address, type);
    }
    return false;
}

// Splits at the first slash: "leftStick/x" gives the head "leftStick" and the tail "x". A path
// that ends in a slash has an empty tail and so names the whole control. `address.index` is left
// as the caller set it.
bool InputDevice::ResolveInTable(const ControlDesc* table, int count, std::string_view path,
                                 ControlAddress& address, ControlType& type) {
    std::string_view head = path, tail;
    if (const auto slash = path.find('/'); slash != std::string_view::npos) {
        head = path.substr(0, slash);
        tail = path.substr(slash + 1);
    }
    for (int i = 0; i < count; ++i) {
        if (!EqualsIgnoreCase(head, table[i].name)) continue;
        VectorPart part = VectorPart::Whole;
        if (!tail.empty()) {
            const bool isVector =
                table[i].type == ControlType::Vector2 || table[i].type == ControlType::Vector3;
            if (!isVector || !ParseVectorPart(tail, part)) return false;
            // "z" parses as a valid part name, so a 2-vector has to refuse it separately.
            if (table[i].type == ControlType::Vector2 && part == VectorPart::Z) return false;
        }
        // Results are written only after the checks pass, so a failed call leaves `address` and
        // `type` unchanged.
        address.control = i;
        address.part = part;
        type = TypeOfPart(table[i].type, part);
        return true;
    }
    return false;
}

}  // namespace engine::input
