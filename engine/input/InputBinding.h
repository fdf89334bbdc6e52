#pragma once
// InputBinding: one source of an action's value, as an action table defines it, together with
// what the loader resolved it to.
//
// A plain binding has a path, "<Layout>/control" ("<Keyboard>/w", "<Gamepad>/leftStick/x");
// an empty path binds nothing. A composite binding ("1DAxis", "2DVector") has parts instead,
// each a plain binding with a part name. Groups say which control schemes a binding belongs
// to; a binding in no group belongs to every scheme. A binding whose path could not be resolved
// stays in the list (so the table's order is kept) but binds nothing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputComposite.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputProcessor.h"

namespace engine::input {

struct InputBinding {
    // As written in the table.
    std::string path;
    std::vector<std::string> groups;
    std::string processors;
    std::string composite;  // composite name with parameters; empty for a plain binding
    std::string part;       // part name, for a part of a composite
    std::vector<InputBinding> parts;

    // Resolved when the table loads.
    bool usable = false;  // resolves to a control (plain) or has at least one usable part (composite)
    DeviceKind device = DeviceKind::Keyboard;
    ControlAddress control;
    ControlType controlType = ControlType::Button;  // of the control, or the composite's result
    std::vector<InputProcessor> processorList;
    InputComposite compositeDef;
    int partIndex = -1;

    bool isComposite() const { return !composite.empty(); }
    // In `group`, or in no group at all.
    bool InGroup(std::string_view group) const;
    // "Keyboard;Gamepad".
    std::string GroupsText() const;
};

}  // namespace engine::input
