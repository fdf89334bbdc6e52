#pragma once
// InputControlScheme: a named set of devices that play together ("Keyboard": a keyboard and a
// mouse; "Gamepad": a gamepad) and the binding group that belongs to it.

#include <string>
#include <vector>

#include "engine/input/InputDevice.h"

namespace engine::input {

struct InputControlScheme {
    struct Requirement {
        DeviceKind device = DeviceKind::Keyboard;
        bool optional = false;
    };
    std::string name;
    std::string bindingGroup;
    std::vector<Requirement> devices;

    // True when `available` holds a device of every required kind.
    bool SupportsDevices(const std::vector<InputDevice*>& available) const {
        for (const Requirement& r : devices) {
            if (r.optional) continue;
            bool found = false;
            for (const InputDevice* d : available) found = found || (d && d->kind() == r.device);
            if (!found) return false;
        }
        return true;
    }
};

}  // namespace engine::input
