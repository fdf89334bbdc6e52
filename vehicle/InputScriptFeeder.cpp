#include "vehicle/InputScriptFeeder.h"

#include <algorithm>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "vehicle/CarController.h"
#include "vehicle/CarControllerInput.h"

using namespace engine::input;

namespace {

struct PadAxisName {
    const char* control;
    GamepadAxis axis;
};
constexpr PadAxisName kPadAxes[] = {
    {"leftTrigger", GamepadAxis::LeftTrigger}, {"rightTrigger", GamepadAxis::RightTrigger},
    {"leftStick/x", GamepadAxis::LeftX},       {"leftStick/y", GamepadAxis::LeftY},
    {"rightStick/x", GamepadAxis::RightX},     {"rightStick/y", GamepadAxis::RightY},
};

struct PadButtonName {
    const char* control;
    GamepadButton button;
};
constexpr PadButtonName kPadButtons[] = {
    {"buttonSouth", GamepadButton::South},
    {"buttonEast", GamepadButton::East},
    {"buttonWest", GamepadButton::West},
    {"buttonNorth", GamepadButton::North},
    {"leftShoulder", GamepadButton::LeftShoulder},
    {"rightShoulder", GamepadButton::RightShoulder},
    {"leftStickPress", GamepadButton::LeftStickPress},
    {"rightStickPress", GamepadButton::RightStickPress},
    {"dpad/up", GamepadButton::DpadUp},
    {"dpad/down", GamepadButton::DpadDown},
    {"dpad/left", GamepadButton::DpadLeft},
    {"dpad/right", GamepadButton::DpadRight},
    {"start", GamepadButton::Start},
    {"select", GamepadButton::Select},
};

// "<Gamepad>/leftStick/x" -> "leftStick/x".
std::string_view ControlPath(const std::string& path) {
    const auto close = path.find(">/");
    return close == std::string::npos ? std::string_view() : std::string_view(path).substr(close + 2);
}

bool PadAxisOf(const InputBinding& b, GamepadAxis& axis) {
    if (b.isComposite() || !b.usable || b.device != DeviceKind::Gamepad) return false;
    for (const PadAxisName& a : kPadAxes)
        if (EqualsIgnoreCase(ControlPath(b.path), a.control)) {
            axis = a.axis;
            return true;
        }
    return false;
}

bool PadButtonOf(const InputBinding& b, GamepadButton& button) {
    if (b.isComposite() || !b.usable || b.device != DeviceKind::Gamepad) return false;
    for (const PadButtonName& p : kPadButtons)
        if (EqualsIgnoreCase(ControlPath(b.path), p.control)) {
            button = p.button;
            return true;
        }
    return false;
}

bool KeyOf(const InputBinding& b, SDL_Scancode& key) {
    if (b.isComposite() || !b.usable || b.device != DeviceKind::Keyboard) return false;
    SDL_Scancode second;
    return Keyboard::KeysOf(ControlPath(b.path), key, second);
}

}  // namespace

InputScriptFeeder* InputScriptFeeder::Attach(CarControllerInput& input, InputScript script, std::string& error) {
    InputSystem* system = InputSystem::Current();
    if (!system) {
        error = "feeding an input script into the driver's input needs an input system";
        return nullptr;
    }
    auto* feeder = input.gameObject().AddComponent<InputScriptFeeder>();
    feeder->input_ = &input;
    feeder->script_ = std::move(script);
    Keyboard* keyboard = system->AddDevice<Keyboard>("Script keyboard");
    Gamepad* pad = system->AddDevice<Gamepad>("Script gamepad");
    // Script values are exact: 0.35 on the stick must read 0.35.
    pad->stickDeadzoneMin = 0.0f;
    pad->stickDeadzoneMax = 1.0f;
    feeder->keyboardId_ = keyboard->deviceId();
    feeder->gamepadId_ = pad->deviceId();
    // In split-screen play only the player's own devices feed their actions.
    if (input.User().valid()) {
        input.PairWithDevice(*keyboard);
        input.PairWithDevice(*pad);
    }
    const auto& entries = feeder->script_.entries();
    while (feeder->next_ < entries.size() && entries[feeder->next_].t <= 0.0) feeder->ApplyEntry(entries[feeder->next_++]);
    return feeder;
}

CarControllerInput* InputScriptFeeder::Drive(CarController& car, InputScript script, std::string& error) {
    if (!InputSystem::Current()) {
        error = "feeding an input script into the driver's input needs an input system";
        return nullptr;
    }
    engine::GameObject* player = car.gameObject().world().CreateObject("Player");
    auto* input = player->AddComponent<CarControllerInput>();
    if (!input->Initialize(&car) || !Attach(*input, std::move(script), error)) {
        if (error.empty()) error = "the driver's input could not be bound to '" + car.name() + "'";
        engine::Destroy(player);
        return nullptr;
    }
    return input;
}

Keyboard* InputScriptFeeder::keyboard() const {
    InputSystem* system = InputSystem::Current();
    return system ? dynamic_cast<Keyboard*>(system->FindDevice(keyboardId_)) : nullptr;
}

Gamepad* InputScriptFeeder::gamepad() const {
    InputSystem* system = InputSystem::Current();
    return system ? dynamic_cast<Gamepad*>(system->FindDevice(gamepadId_)) : nullptr;
}

void InputScriptFeeder::Update() {
    elapsed_ += engine::Time::deltaTime();
    const auto& entries = script_.entries();
    while (next_ < entries.size() && entries[next_].t <= elapsed_ + 1e-9) ApplyEntry(entries[next_++]);
}

void InputScriptFeeder::OnDestroy() {
    // Device ids are unique for the process, so this never removes another system's devices.
    if (InputSystem* system = InputSystem::Current()) {
        system->RemoveDevice(system->FindDevice(keyboardId_));
        system->RemoveDevice(system->FindDevice(gamepadId_));
    }
}

void InputScriptFeeder::ApplyEntry(const InputScript::Entry& entry) {
    CarControllerInput* input = input_.Get();
    if (!input) return;
    if (entry.kind == InputScript::Kind::Gear) {
        input->SetGear(static_cast<int>(entry.value));
        return;
    }
    const Lever lever = FindLever(entry.action, entry.kind);
    if (lever.kind == Lever::Kind::None) {
        if (std::find(warned_.begin(), warned_.end(), entry.action) == warned_.end()) {
            warned_.push_back(entry.action);
            engine::Log::Warning("InputScriptFeeder: the driver's action table binds no key or pad control to \"{}\"; "
                                 "those script entries do nothing",
                                 entry.action);
        }
        return;
    }
    Move(lever, entry.value);
}

InputScriptFeeder::Lever InputScriptFeeder::FindLever(const std::string& action, InputScript::Kind kind) const {
    Lever lever;
    const CarControllerInput* input = input_.Get();
    const InputAction* a = input && input->PlayerInputActions() ? input->PlayerInputActions()->FindAction(action) : nullptr;
    if (!a) return lever;
    if (kind == InputScript::Kind::Axis) {
        // An analogue control first: it carries the value exactly.
        for (const InputBinding& b : a->bindings()) {
            GamepadAxis axis;
            if (PadAxisOf(b, axis)) return {Lever::Kind::PadAxis, static_cast<int>(axis), 0};
        }
        for (const InputBinding& b : a->bindings()) {
            if (!b.isComposite() || !b.usable) continue;
            SDL_Scancode negative = SDL_SCANCODE_UNKNOWN, positive = SDL_SCANCODE_UNKNOWN;
            for (const InputBinding& part : b.parts) {
                SDL_Scancode key;
                if (!KeyOf(part, key)) continue;
                if (EqualsIgnoreCase(part.part, "negative")) negative = key;
                if (EqualsIgnoreCase(part.part, "positive")) positive = key;
            }
            if (negative != SDL_SCANCODE_UNKNOWN || positive != SDL_SCANCODE_UNKNOWN)
                return {Lever::Kind::KeyAxis, static_cast<int>(negative), static_cast<int>(positive)};
        }
    }
    for (const InputBinding& b : a->bindings()) {
        SDL_Scancode key;
        GamepadButton button;
        GamepadAxis axis;
        if (KeyOf(b, key)) return {Lever::Kind::Key, static_cast<int>(key), 0};
        if (PadButtonOf(b, button)) return {Lever::Kind::PadButton, static_cast<int>(button), 0};
        if (PadAxisOf(b, axis)) return {Lever::Kind::PadAxis, static_cast<int>(axis), 0};
    }
    return lever;
}

void InputScriptFeeder::Move(const Lever& lever, float value) {
    Keyboard* keys = keyboard();
    Gamepad* pad = gamepad();
    switch (lever.kind) {
        case Lever::Kind::PadAxis:
            if (pad) pad->SetAxis(static_cast<GamepadAxis>(lever.control), value);
            return;
        case Lever::Kind::PadButton:
            if (pad) pad->SetButton(static_cast<GamepadButton>(lever.control), value != 0.0f);
            return;
        case Lever::Kind::Key:
            if (keys) keys->SetKey(static_cast<SDL_Scancode>(lever.control), value != 0.0f);
            return;
        case Lever::Kind::KeyAxis:
            if (!keys) return;
            if (lever.control != SDL_SCANCODE_UNKNOWN) keys->SetKey(static_cast<SDL_Scancode>(lever.control), value < 0.0f);
            if (lever.positiveKey != SDL_SCANCODE_UNKNOWN)
                keys->SetKey(static_cast<SDL_Scancode>(lever.positiveKey), value > 0.0f);
            return;
        case Lever::Kind::None:
            return;
    }
}
