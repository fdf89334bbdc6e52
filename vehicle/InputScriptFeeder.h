#pragma once
// InputScriptFeeder: plays an InputScript into a CarControllerInput through a keyboard and a
// gamepad of its own, pressing the controls that the input's action table binds to each action.
// A scripted drive therefore goes through exactly the actions, phases and handlers that a
// driver's hands would (and a table change reaches scripts and players alike).
//
//   pedals and steering  the gamepad axis the action binds (trigger, stick axis); the feeder's
//                        pad has no dead zone, so 0.35 reads 0.35. Without such a binding, the
//                        keys of its 1D-axis composite — a value below 0 holds the negative key,
//                        above 0 the positive one; keys only ever read -1, 0 or +1 — or its key.
//   buttons              the first key or pad button the action binds; held while the value is
//                        true, so an action fires when it goes from released to pressed.
//   "SetGear"            the gear lever: CarControllerInput::SetGear(value).
//
// Script time starts when the feeder is attached (entries at time 0 are applied then) and
// advances in Update. Like real keys, the devices change at once and the actions see the change
// at the next frame's input poll, before that frame's physics steps.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "vehicle/InputScript.h"

class CarController;
class CarControllerInput;
namespace engine::input {
class Gamepad;
class Keyboard;
}  // namespace engine::input

class InputScriptFeeder : public engine::Component {
public:
    // Adds a feeder to `input`'s object and starts the script. Needs a current input system;
    // nullptr (with the reason in `error`) without one.
    static InputScriptFeeder* Attach(CarControllerInput& input, InputScript script, std::string& error);
    // A headless drive: a new "Player" object whose CarControllerInput is bound to `car`, fed
    // from `script`. Returns the input, or nullptr with the reason in `error`.
    static CarControllerInput* Drive(CarController& car, InputScript script, std::string& error);

    // Script seconds since the feeder was attached.
    double elapsed() const { return elapsed_; }
    bool finished() const { return next_ >= script_.entries().size(); }

    void Update() override;
    void OnDestroy() override;

private:
    // How one action is expressed on the feeder's devices.
    struct Lever {
        enum class Kind { None, PadAxis, PadButton, Key, KeyAxis } kind = Kind::None;
        int control = 0;       // GamepadAxis / GamepadButton / SDL_Scancode (negative key for KeyAxis)
        int positiveKey = 0;   // SDL_Scancode of the positive key (KeyAxis)
    };

    void ApplyEntry(const InputScript::Entry& entry);
    Lever FindLever(const std::string& action, InputScript::Kind kind) const;
    void Move(const Lever& lever, float value);
    engine::input::Keyboard* keyboard() const;
    engine::input::Gamepad* gamepad() const;

    engine::Ref<CarControllerInput> input_;
    InputScript script_;
    std::size_t next_ = 0;
    double elapsed_ = 0.0;
    int keyboardId_ = 0;
    int gamepadId_ = 0;
    std::vector<std::string> warned_;  // actions already reported as unpressable
};
