#pragma once
// Gamepad: a game controller in the standard layout (SDL's game-controller database maps real
// pads onto it), or one driven directly by tests and the headless simulator.
//
// Controls: "buttonSouth", "buttonEast", "buttonWest", "buttonNorth" (the face buttons by
// position), "leftShoulder", "rightShoulder", "leftTrigger", "rightTrigger" (0..1),
// "leftStick", "rightStick" (2-vectors, y up, with a radial dead zone), "leftStickPress",
// "rightStickPress", "dpad" (2-vector of the four direction buttons), "start", "select".
// Vector controls take "/x", "/y", "/up", "/down", "/left", "/right" ("dpad/left").

#include <glm/glm.hpp>

#include <vector>

#include "engine/input/ButtonSet.h"
#include "engine/input/InputDevice.h"

struct _SDL_GameController;

namespace engine::input {

enum class GamepadButton {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    LeftStickPress,
    RightStickPress,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Start,
    Select,
    Count
};
// Sticks are -1..1 with y up; triggers 0..1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

class Gamepad final : public InputDevice {
public:
    explicit Gamepad(std::string name = "Gamepad");
    ~Gamepad() override;

    // The gamepad used or connected most recently, or nullptr.
    static Gamepad* current();
    // Connected gamepads in the order they were connected.
    static std::vector<Gamepad*> all();

    // Live state.
    void SetButton(GamepadButton b, bool down);
    void SetAxis(GamepadAxis a, float value);  // clamped to the axis range
    // SDL game-controller events (button / axis numbers of SDL's standard layout).
    void ApplySdlButton(int sdlButton, bool down);
    void ApplySdlAxis(int sdlAxis, int value);

    // Frame state.
    bool IsDown(GamepadButton b) const { return buttons_.Down(static_cast<std::size_t>(b)); }
    bool WasPressedThisFrame(GamepadButton b) const {
        return buttons_.PressedThisFrame(static_cast<std::size_t>(b));
    }
    bool WasReleasedThisFrame(GamepadButton b) const {
        return buttons_.ReleasedThisFrame(static_cast<std::size_t>(b));
    }
    float axis(GamepadAxis a) const { return axes_[static_cast<int>(a)]; }
    glm::vec2 leftStick() const { return Deadzoned(axis(GamepadAxis::LeftX), axis(GamepadAxis::LeftY)); }
    glm::vec2 rightStick() const { return Deadzoned(axis(GamepadAxis::RightX), axis(GamepadAxis::RightY)); }
    glm::vec2 dpad() const;

    // Radial dead zone of the sticks: below `min` reads 0, above `max` reads full.
    float stickDeadzoneMin = 0.125f;
    float stickDeadzoneMax = 0.925f;

    ControlValue Read(const ControlAddress& address) const override;
    void Latch(double now) override;
    void ReleaseAll() override;

    static bool ResolveControl(std::string_view path, ControlAddress& address, ControlType& type);

    // The SDL controller behind this pad (the InputSystem opens and attaches it); closed with the pad.
    void AttachSdl(_SDL_GameController* controller, int instanceId);
    int sdlInstanceId() const { return sdlInstance_; }

    // Runs both rumble motors for `milliseconds` (strengths of 0xFFFF). False when the pad has
    // no motors (pads driven by tests or the simulator have none) or the platform refused; the
    // reason is logged once per refusal.
    bool Rumble(unsigned short lowFrequency, unsigned short highFrequency, unsigned milliseconds);

private:
    glm::vec2 Deadzoned(float x, float y) const;

    ButtonSet buttons_;
    float liveAxes_[static_cast<int>(GamepadAxis::Count)] = {};
    float axes_[static_cast<int>(GamepadAxis::Count)] = {};
    _SDL_GameController* controller_ = nullptr;
    int sdlInstance_ = -1;
};

}  // namespace engine::input
