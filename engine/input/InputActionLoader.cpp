/*
 * Fills an InputActionAsset from a parsed table, turning each problem into a message and carrying
 * on with the rest. Load goes from maps to actions to bindings, then to the control schemes; a
 * composite calls ReadBinding once more for each of its parts. A binding is marked usable only
 * after its path resolves or, for a composite, after one of its parts does, so an early return
 * leaves it unmarked. ReadMap stores the map's name in mapName_, which ActionWhere puts into later
 * messages, so it has to be set before the actions are read.
 */
#include "engine/input/InputActionLoader.h"

#include <nlohmann/json.hpp>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputParameters.h"

namespace engine::input {
namespace {

using Json = nlohmann::json;

// Each list ends in nullptr, which is where CheckKeys stops. A key that a reader learns to accept
// must be added here too, or tables using it are reported. 'comment' is accepted but not read.
const char* const kTopKeys[] = {"name", "maps", "controlSchemes", "comment", nullptr};
const char* const kMapKeys[] = {"name", "actions", nullptr};
const char* const kActionKeys[] = {"name",         "type",     "controlType", "processors",
                                   "interactions", "bindings", nullptr};
// 'interactions' is listed although a binding cannot have any, so that ReadBinding can explain
// where they belong instead of calling the key unknown.
const char* const kBindingKeys[] = {"path",      "groups", "processors", "interactions",
                                    "composite", "parts",  nullptr};
const char* const kPartKeys[] = {"part", "path", "groups", "processors", "interactions", nullptr};
const char* const kSchemeKeys[] = {"name", "bindingGroup", "devices", nullptr};
const char* const kRequirementKeys[] = {"device", "optional", nullptr};

int DimsOf(ControlType t) {
    return t == ControlType::Vector2 ? 2 : t == ControlType::Vector3 ? 3 : 1;
}

// Leaves t untouched when the word is not recognised, so callers must test the result before using
// it.
bool ParseControlType(const std::string& s, ControlType& t) {
    if (EqualsIgnoreCase(s, "Axis") || EqualsIgnoreCase(s, "Analog"))
        t = ControlType::Axis;
    else if (EqualsIgnoreCase(s, "Button"))
        t = ControlType::Button;
    else if (EqualsIgnoreCase(s, "Vector2"))
        t = ControlType::Vector2;
    else if (EqualsIgnoreCase(s, "Vector3"))
        t = ControlType::Vector3;
    else
        return false;
    return true;
}

// Float-like controls (buttons, axes, triggers) serve both Axis and Button actions.
bool Compatible(ControlType expected, ControlType given) {
    const bool floatLike = given == ControlType::Axis || given == ControlType::Button;
    if (expected == ControlType::Axis || expected == ControlType::Button) return floatLike;
    // Vectors need an exact match: an axis does not satisfy a Vector2 action, nor does a Vector3.
    return expected == given;
}

// "<Layout>/control/path" into its two halves; false if it does not have that shape.
bool SplitPath(const std::string& path, std::string& layout, std::string& control) {
    if (path.size() < 4 || path[0] != '<') return false;
    const auto close = path.find('>');
    // The length test comes before path[close + 1] is read: '<Mouse>' has its '>' at 6 and size 7,
    // so 8 > 7 rejects it. '<Mouse>/' passes this line with an empty control and fails the last
    // one. '<Gamepad>/leftStick/x' splits into 'Gamepad' and 'leftStick/x'.
    if (close == std::string::npos || close + 2 > path.size() || path[close + 1] != '/') return false;
    layout = path.substr(1, close - 1);
    control = path.substr(close + 2);
    return !layout.empty() && !control.empty();
}

}  // namespace

// Messages are appended straight to the caller's list, so that list has to outlive the loader.
InputActionLoader::InputActionLoader(std::string source, std::vector<std::string>& errors)
    : source_(std::move(source)), errors_(errors) {}

void InputActionLoader::Error(const std::string& where, const std::string& message) {
    // Gives, for example, "P1Input.json: map 'Input', action 'Steer': " followed by the message;
    // an empty where drops the middle part.
    errors_.push_back(source_ + ": " + (where.empty() ? "" : where + ": ") + message);
}

std::string InputActionLoader::ActionWhere(const InputAction& action) const {
    return "map '" + mapName_ + "', action '" + action.name() + "'";
}

// Only reports; the known keys are still read afterwards. The match is case-sensitive, unlike that
// of type names, so 'Path' is unknown. The callers have made sure that j is an object, which
// it.key() needs.
void InputActionLoader::CheckKeys(const Json& j, const char* const* known, const std::string& where) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool found = false;
        for (const char* const* k = known; *k; ++k) found = found || it.key() == *k;
        if (!found) Error(where, "unknown key '" + it.key() + "'");
    }
}

// True only when the key holds a string, which may be empty. Otherwise out keeps what the caller
// put there, which is how defaults such as the action type 'Button' survive. A null value counts
// as absent and is not reported.
bool InputActionLoader::ReadString(const Json& j, const char* key, std::string& out,
                                   const std::string& where) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return false;
    if (!it->is_string()) {
        Error(where, std::string("'") + key + "' must be a string");
        return false;
    }
    out = it->get<std::string>();
    return true;
}

void InputActionLoader::Load(const Json& j, InputActionAsset& asset) {
    if (!j.is_object()) {
        Error("", "an action table is a JSON object");
        return;
    }
    CheckKeys(j, kTopKeys, "");
    ReadString(j, "name", asset.name_, "");
    auto maps = j.find("maps");
    if (maps == j.end() || !maps->is_array()) {
        Error("", "'maps' must be a list of action maps");
    } else {
        for (const Json& m : *maps) ReadMap(m, asset);
    }
    // Read even when 'maps' was wrong, so one pass reports the problems of both. Unlike 'maps',
    // the schemes may be left out silently.
    if (auto schemes = j.find("controlSchemes"); schemes != j.end()) ReadSchemes(*schemes, asset);
}

void InputActionLoader::ReadMap(const Json& j, InputActionAsset& asset) {
    if (!j.is_object()) {
        Error("", "each map is a JSON object");
        return;
    }
    std::string name;
    if (!ReadString(j, "name", name, "map") || name.empty()) {
        Error("", "a map has no name");
        return;
    }
    const std::string where = "map '" + name + "'";
    CheckKeys(j, kMapKeys, where);
    // FindActionMap ignores case, so 'Input' and 'input' clash. The first one stays, because
    // look-ups by name could not reach the second.
    if (asset.FindActionMap(name)) {
        Error(where, "a map of this name already exists; this one is skipped");
        return;
    }
    mapName_ = name;
    asset.maps_.push_back(std::unique_ptr<InputActionMap>(new InputActionMap(name, &asset)));
    // The map is held through a unique_ptr, so this reference and the map_ pointers of its actions
    // stay valid when asset.maps_ grows.
    InputActionMap& map = *asset.maps_.back();
    auto actions = j.find("actions");
    if (actions == j.end() || !actions->is_array()) {
        Error(where, "'actions' must be a list");
        return;
    }
    for (const Json& a : *actions) {
        if (!a.is_object()) {
            Error(where, "each action is a JSON object");
            continue;
        }
        std::string actionName;
        if (!ReadString(a, "name", actionName, where) || actionName.empty()) {
            Error(where, "an action has no name; it is skipped");
            continue;
        }
        if (map.FindAction(actionName)) {
            Error(where, "action '" + actionName + "' is defined twice; the second is skipped");
            continue;
        }
        auto action = std::make_unique<InputAction>();
        // The name and the map go in before ReadAction, whose messages use the name. The action
        // joins the map after it has been read, so the duplicate test above sees the earlier
        // actions only.
        action->name_ = actionName;
        action->map_ = &map;
        ReadAction(a, *action);
        map.actions_.push_back(std::move(action));
    }
}

void InputActionLoader::ReadAction(const Json& j, InputAction& action) {
    const std::string where = ActionWhere(action);
    CheckKeys(j, kActionKeys, where);

    std::string type = "Button";
    ReadString(j, "type", type, where);
    if (EqualsIgnoreCase(type, "Value"))
        action.type_ = InputActionType::Value;
    else if (EqualsIgnoreCase(type, "Button"))
        action.type_ = InputActionType::Button;
    else if (EqualsIgnoreCase(type, "PassThrough"))
        action.type_ = InputActionType::PassThrough;
    else
        Error(where, "unknown action type '" + type + "' (Value, Button or PassThrough); Button is used");

    ControlType expected = ControlType::Axis;
    bool hasExpected = false;
    if (ReadString(j, "controlType", action.controlType_, where) && !action.controlType_.empty()) {
        hasExpected = ParseControlType(action.controlType_, expected);
        if (!hasExpected) {
            Error(where,
                  "unknown control type '" + action.controlType_ + "' (Axis, Button, Vector2 or Vector3)");
            // Cleared so that CheckType skips the action; otherwise the one bad word would stay
            // visible as the expected type. The rest shape is then taken from the bindings below.
            action.controlType_.clear();
        }
    }
    if (hasExpected) action.restDims_ = DimsOf(expected);

    std::string processors;
    if (ReadString(j, "processors", processors, where)) {
        std::string error;
        if (!InputProcessor::ParseList(processors, action.processors_, error)) Error(where, error);
    }

    std::string interactions;
    if (ReadString(j, "interactions", interactions, where)) {
        std::vector<InputParameters> calls;
        std::string error;
        if (!InputParameters::ParseList(interactions, calls, error)) {
            Error(where, error);
        } else if (calls.size() > 1) {
            Error(where, "one interaction per action; '" + calls[0].name + "' is used");
        }
        // Not an else: with two interactions listed, the error is reported and the first still
        // takes effect.
        if (!calls.empty()) {
            const InputParameters& c = calls[0];
            // This list serves tap as well as hold. An unknown parameter discards the whole
            // interaction, and the action keeps the default behaviour and press point.
            static const char* const kHold[] = {"duration", "pressPoint", nullptr};
            static const char* const kPress[] = {"pressPoint", nullptr};
            const bool isHold = EqualsIgnoreCase(c.name, "hold"), isTap = EqualsIgnoreCase(c.name, "tap");
            const bool isPress = EqualsIgnoreCase(c.name, "press");
            if (!isHold && !isTap && !isPress) {
                Error(where, "unknown interaction '" + c.name + "' (hold, tap or press)");
            } else if (const std::string* bad = c.FindUnknown(isPress ? kPress : kHold)) {
                Error(where, "interaction '" + c.name + "' has no parameter '" + *bad + "'");
            } else {
                action.interaction_ = isHold  ? InputAction::Interaction::Hold
                                      : isTap ? InputAction::Interaction::Tap
                                              : InputAction::Interaction::Default;
                // A press also stores 0.2 here, but its interaction is Default, and Update does
                // not look at the duration for that.
                action.interactionDuration_ = c.Get("duration", isHold ? 0.4f : 0.2f);
                const float pp = c.Get("pressPoint", 0.5f);
                // At 0 an idle control would already count as pressed, since the tests use
                // magnitude >= pressPoint_. A value out of range keeps 0.5, while the interaction
                // and its duration still apply.
                if (pp > 0.f && pp <= 1.f)
                    action.pressPoint_ = pp;
                else
                    Error(where, "interaction '" + c.name + "': pressPoint must be in (0, 1]");
            }
        }
    }

    auto bindings = j.find("bindings");
    if (bindings == j.end()) return;
    if (!bindings->is_array()) {
        Error(where, "'bindings' must be a list");
        return;
    }
    for (const Json& b : *bindings) {
        InputBinding binding;
        ReadBinding(b, action, binding, false);
        // Added even when reading it failed, so positions in bindings_ match the table; readers
        // skip the entries that are not usable.
        action.bindings_.push_back(std::move(binding));
    }
    // An action whose declared type was not recognised comes here too. If no binding is usable,
    // restDims_ stays 1.
    if (!hasExpected)  // no declared type: the first usable binding decides the shape at rest
        for (const InputBinding& b : action.bindings_)
            if (b.usable) {
                action.restDims_ = DimsOf(b.controlType);
                break;
            }
}

// Serves whole bindings and the parts of a composite; isPart selects the allowed keys and whether
// 'part' or 'composite' is read.
void InputActionLoader::ReadBinding(const Json& j, InputAction& action, InputBinding& b, bool isPart) {
    const std::string where = ActionWhere(action);
    if (!j.is_object()) {
        Error(where, "each binding is a JSON object");
        return;
    }
    ReadString(j, "path", b.path, where);
    const std::string bindingWhere = where + ", binding '" + b.path + "'";
    CheckKeys(j, isPart ? kPartKeys : kBindingKeys, bindingWhere);

    if (auto g = j.find("groups"); g != j.end()) {
        if (g->is_string()) {
            const std::string s = g->get<std::string>();
            std::size_t start = 0;
            // 'Keyboard;Gamepad' gives 'Keyboard' from 0 to 8, then 'Gamepad' from 9. With a
            // trailing ';' start equals the size, where substr still works and returns an empty
            // piece, which is dropped. Spaces are not trimmed, so 'A; B' names a group ' B'.
            while (start <= s.size()) {
                const auto end = s.find(';', start);
                std::string part =
                    s.substr(start, end == std::string::npos ? std::string::npos : end - start);
                if (!part.empty()) b.groups.push_back(part);
                if (end == std::string::npos) break;
                start = end + 1;
            }
        } else if (g->is_array()) {
            for (const Json& e : *g)
                if (e.is_string() && !e.get<std::string>().empty())
                    b.groups.push_back(e.get<std::string>());
                else
                    Error(bindingWhere, "each group is a non-empty string");
        } else {
            Error(bindingWhere, "'groups' must be a string or a list of strings");
        }
    }
    if (ReadString(j, "processors", b.processors, bindingWhere)) {
        std::string error;
        if (!InputProcessor::ParseList(b.processors, b.processorList, error)) Error(bindingWhere, error);
    }
    if (std::string interactions;
        ReadString(j, "interactions", interactions, bindingWhere) && !interactions.empty())
        Error(bindingWhere, "interactions belong to the action, not to a binding; ignored");

    if (isPart) ReadString(j, "part", b.part, bindingWhere);
    // The isPart test comes first, so a part is never read as a composite and the recursion stops
    // one level down.
    const bool composite = !isPart && ReadString(j, "composite", b.composite, where) && !b.composite.empty();
    if (!composite) {
        if (!isPart && j.contains("parts")) Error(bindingWhere, "'parts' needs a 'composite'");
        ResolvePath(action, b);
        // Parts are left out because the composite's result, not the part, has to suit the action.
        // Their own type is checked where the composite collects them.
        if (!isPart) CheckType(action, b);
        return;
    }

    const std::string compositeWhere = where + ", composite '" + b.composite + "'";
    if (!b.path.empty()) Error(compositeWhere, "a composite has parts, not a path");
    std::string error;
    // Has to succeed before the parts are read, since the definition supplies the part numbers and
    // the names listed in the error below.
    if (!InputComposite::Parse(b.composite, b.compositeDef, error)) {
        Error(compositeWhere, error);
        return;
    }
    // Lets CheckType and the rest shape treat a composite like a plain binding of its result type.
    b.controlType = b.compositeDef.resultType();
    auto parts = j.find("parts");
    if (parts != j.end() && !parts->is_array()) {
        Error(compositeWhere, "'parts' must be a list");
        return;
    }
    if (parts != j.end())
        for (const Json& pj : *parts) {
            InputBinding p;
            ReadBinding(pj, action, p, true);
            p.partIndex = b.compositeDef.PartIndex(p.part);
            if (p.partIndex < 0) {
                std::string names;
                for (int i = 0; i < b.compositeDef.partCount(); ++i)
                    names += (i ? ", " : "") + std::string(b.compositeDef.PartName(i));
                Error(compositeWhere, "unknown part '" + p.part + "' (" + names + ")");
                // Clearing the flag keeps a part with index -1 from making the composite usable.
                p.usable = false;
            } else if (p.usable && p.controlType != ControlType::Button &&
                       p.controlType != ControlType::Axis) {
                // A part supplies a single strength to the composite, so a control that gives a
                // vector cannot serve as one.
                Error(compositeWhere, "part '" + p.part + "' is bound to '" + p.path + "', a " +
                                          ControlTypeName(p.controlType) +
                                          "; a part needs a button or an axis");
                p.usable = false;
            }
            // One good part is enough: if 'negative' is misspelt and 'positive' resolves, the
            // composite still works in one direction. The bad part is kept in the list, and
            // InputAction skips it when reading.
            b.usable = b.usable || p.usable;
            b.parts.push_back(std::move(p));
        }
    CheckType(action, b);
}

void InputActionLoader::ResolvePath(InputAction& action, InputBinding& b) {
    if (b.path.empty()) return;  // an empty binding: binds nothing, by design
    const std::string where = ActionWhere(action);
    std::string layout, control;
    if (!SplitPath(b.path, layout, control)) {
        Error(where, "binding path '" + b.path + "' is not of the form <Device>/control");
        return;
    }
    if (!ParseLayout(layout, b.device)) {
        Error(where, "binding path '" + b.path + "': unknown device '<" + layout +
                         ">' (Keyboard, Mouse, Gamepad, Touchscreen or Accelerometer)");
        return;
    }
    if (!InputDevice::Resolve(b.device, control, b.control, b.controlType)) {
        Error(where, "binding path '" + b.path + "': <" + layout + "> has no control '" + control + "'");
        return;
    }
    // Set last, once device, control and controlType have all been filled in, because the polling
    // code reads them on the strength of this flag alone.
    b.usable = true;
}

void InputActionLoader::CheckType(const InputAction& action, const InputBinding& b) {
    ControlType expected;
    // An unusable binding has already been reported or is empty on purpose, so it is not reported
    // again here. expected is assigned only if the parse succeeds, and the return guards its use.
    if (!b.usable || action.controlType_.empty() || !ParseControlType(action.controlType_, expected)) return;
    if (Compatible(expected, b.controlType)) return;
    const std::string what =
        b.isComposite() ? "composite '" + b.composite + "'" : "binding path '" + b.path + "'";
    Error(ActionWhere(action), what + " gives a " + ControlTypeName(b.controlType) +
                                   " but the action expects " + action.controlType_);
    // Left usable: a mismatched reading is still well defined (see ValueAs), and the table's
    // author has been told.
}

void InputActionLoader::ReadSchemes(const Json& j, InputActionAsset& asset) {
    if (!j.is_array()) {
        Error("", "'controlSchemes' must be a list");
        return;
    }
    for (const Json& s : j) {
        if (!s.is_object()) {
            Error("", "each control scheme is a JSON object");
            continue;
        }
        InputControlScheme scheme;
        if (!ReadString(s, "name", scheme.name, "control scheme") || scheme.name.empty()) {
            Error("", "a control scheme has no name; it is skipped");
            continue;
        }
        const std::string where = "control scheme '" + scheme.name + "'";
        CheckKeys(s, kSchemeKeys, where);
        // A scheme without a bindingGroup uses its own name: 'Gamepad' then selects the group
        // 'Gamepad'.
        if (!ReadString(s, "bindingGroup", scheme.bindingGroup, where)) scheme.bindingGroup = scheme.name;
        if (auto devices = s.find("devices"); devices != s.end()) {
            if (!devices->is_array()) {
                Error(where, "'devices' must be a list");
            } else {
                for (const Json& d : *devices) {
                    if (!d.is_object()) {
                        Error(where, "each device requirement is a JSON object");
                        continue;
                    }
                    CheckKeys(d, kRequirementKeys, where);
                    std::string path;
                    InputControlScheme::Requirement r;
                    ReadString(d, "device", path, where);
                    // The length test guards front() and back() against an empty string and leaves
                    // at least one character between the brackets: '<Mouse>' passes 'Mouse' to
                    // ParseLayout. A requirement that fails is dropped, and the scheme itself
                    // stays.
                    if (path.size() < 3 || path.front() != '<' || path.back() != '>' ||
                        !ParseLayout(path.substr(1, path.size() - 2), r.device)) {
                        Error(where, "unknown device '" + path + "' (<Keyboard>, <Mouse>, <Gamepad>, ...)");
                        continue;
                    }
                    if (auto o = d.find("optional"); o != d.end()) {
                        if (o->is_boolean())
                            r.optional = o->get<bool>();
                        else
                            Error(where, "'optional' must be true or false");
                    }
                    scheme.devices.push_back(r);
                }
            }
        }
        // Tested after the whole entry has been read, so mistakes inside a duplicate are reported
        // as well. The comparison ignores case, and the first scheme of a name wins.
        if (asset.FindControlScheme(scheme.name)) {
            Error(where, "defined twice; the second is skipped");
            continue;
        }
        asset.schemes_.push_back(std::move(scheme));
    }
}

}  // namespace engine::input
