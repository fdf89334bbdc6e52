/*
 * Collects button and axis changes as live state and publishes them once per frame. SDL events
 * enter through ApplySdlButton and ApplySdlAxis, which translate them and pass them to SetButton
 * and SetAxis, the same entry points direct callers use. Latch then copies live state to frame
 * state, and the stick, dpad and Read queries work from that copy alone. Real changes also mark
 * activity, which decides the pad that current() returns. The pad owns its attached SDL
 * controller.
 */
#include "engine/input/Gamepad.h"

#include <SDL.h>
#include <SDL_gamecontroller.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace engine::input {
namespace {

// The values index kControls, so both lists must keep the same order. The buttons from kSouth to
// kSelect must also stay first and contiguous, because Read tests them as one range.
enum Control {
    kSouth,
    kEast,
    kWest,
    kNorth,
    kLeftShoulder,
    kRightShoulder,
    kLeftStickPress,
    kRightStickPress,
    kStart,
    kSelect,
    kLeftTrigger,
    kRightTrigger,
    kLeftStick,
    kRightStick,
    kDpad,
    kCount
};
constexpr ControlDesc kControls[kCount] = {
    {"buttonSouth", ControlType::Button},    {"buttonEast", ControlType::Button},
    {"buttonWest", ControlType::Button},     {"buttonNorth", ControlType::Button},
    {"leftShoulder", ControlType::Button},   {"rightShoulder", ControlType::Button},
    {"leftStickPress", ControlType::Button}, {"rightStickPress", ControlType::Button},
    {"start", ControlType::Button},          {"select", ControlType::Button},
    {"leftTrigger", ControlType::Button},    {"rightTrigger", ControlType::Button},
    {"leftStick", ControlType::Vector2},     {"rightStick", ControlType::Vector2},
    {"dpad", ControlType::Vector2},
};

// Indexed by Control from kSouth to kSelect. The mapping is needed because GamepadButton places
// the four dpad directions before Start and Select, so the two enums differ there: kStart is 8,
// while GamepadButton::Start is 12.
constexpr GamepadButton kButtonOfControl[] = {
    GamepadButton::South,          GamepadButton::East,
    GamepadButton::West,           GamepadButton::North,
    GamepadButton::LeftShoulder,   GamepadButton::RightShoulder,
    GamepadButton::LeftStickPress, GamepadButton::RightStickPress,
    GamepadButton::Start,          GamepadButton::Select,
};

// Returns false and leaves out unwritten for a button outside the layout, so callers must check
// the result before using it.
bool FromSdlButton(int b, GamepadButton& out) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            out = GamepadButton::South;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = GamepadButton::East;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = GamepadButton::West;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = GamepadButton::North;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = GamepadButton::Select;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = GamepadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            out = GamepadButton::LeftStickPress;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            out = GamepadButton::RightStickPress;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = GamepadButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = GamepadButton::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = GamepadButton::DpadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = GamepadButton::DpadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = GamepadButton::DpadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = GamepadButton::DpadRight;
            return true;
        default:
            return false;  // guide, paddles, touchpad: not part of the layout
    }
}

}  // namespace

Gamepad::Gamepad(std::string name)
    : InputDevice(DeviceKind::Gamepad, std::move(name)),
      buttons_(static_cast<std::size_t>(GamepadButton::Count)) {
    MarkActivity();  // a newly connected pad counts as the most recent one
}

Gamepad::~Gamepad() {
    if (controller_) SDL_GameControllerClose(controller_);
}

Gamepad* Gamepad::current() {
    Gamepad* best = nullptr;
    // The strict comparison keeps the earlier-connected pad when two have equal activity times.
    for (Gamepad* g : all())
        if (!best || g->lastActivity() > best->lastActivity()) best = g;
    return best;
}

std::vector<Gamepad*> Gamepad::all() {
    InputSystem* s = InputSystem::Current();
    return s ? s->DevicesOf<Gamepad>() : std::vector<Gamepad*>{};
}

bool Gamepad::Rumble(unsigned short lowFrequency, unsigned short highFrequency, unsigned milliseconds) {
    // SDL is asked to rumble only while a controller is attached and its game-controller subsystem
    // is running.
    if (!controller_ || SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return false;
    if (!SDL_GameControllerHasRumble(controller_)) return false;
    if (SDL_GameControllerRumble(controller_, lowFrequency, highFrequency, milliseconds) != 0) {
        engine::Log::Warning("Gamepad '{}' could not rumble: {}", name(), SDL_GetError());
        return false;
    }
    return true;
}

void Gamepad::AttachSdl(_SDL_GameController* controller, int instanceId) {
    // Attaching the same handle again must not close it, since it is stored again just below.
    if (controller_ && controller_ != controller) SDL_GameControllerClose(controller_);
    controller_ = controller;
    sdlInstance_ = instanceId;
}

void Gamepad::SetButton(GamepadButton b, bool down) {
    // Set reports true only for a change, so repeated events for a held button do not count as new
    // activity.
    if (buttons_.Set(static_cast<std::size_t>(b), down)) MarkActivity();
}

void Gamepad::SetAxis(GamepadAxis a, float value) {
    const int i = static_cast<int>(a);
    if (i < 0 || i >= static_cast<int>(GamepadAxis::Count)) return;
    // A non-finite value becomes neutral. A NaN would pass through the clamp and, never being
    // equal to itself, would count as a change on every call.
    if (!std::isfinite(value)) value = 0.f;
    const bool trigger = a == GamepadAxis::LeftTrigger || a == GamepadAxis::RightTrigger;
    value = std::clamp(value, trigger ? 0.f : -1.f, 1.f);
    if (liveAxes_[i] == value) return;
    liveAxes_[i] = value;
    MarkActivity();
}

void Gamepad::ApplySdlButton(int sdlButton, bool down) {
    GamepadButton b;
    if (FromSdlButton(sdlButton, b)) SetButton(b, down);
}

void Gamepad::ApplySdlAxis(int sdlAxis, int value) {
    // SDL axes run from -32768 to 32767, so the lowest value divides to slightly below -1 and is
    // clamped. A stick pushed fully up arrives as -32768, becomes -1 here and is stored as +1
    // after the sign flip for y.
    const float v = std::clamp(static_cast<float>(value) / 32767.f, -1.f, 1.f);
    switch (sdlAxis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            SetAxis(GamepadAxis::LeftX, v);
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            SetAxis(GamepadAxis::LeftY, -v);
            break;  // SDL's y points down
        case SDL_CONTROLLER_AXIS_RIGHTX:
            SetAxis(GamepadAxis::RightX, v);
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            SetAxis(GamepadAxis::RightY, -v);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            SetAxis(GamepadAxis::LeftTrigger, v);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            SetAxis(GamepadAxis::RightTrigger, v);
            break;
        default:
            break;
    }
}

void Gamepad::Latch(double /*now*/) {
    buttons_.Latch();
    // Axes have no counterpart to the button tap memory: a trigger pulled and let go between two
    // latches leaves no trace.
    std::copy(std::begin(liveAxes_), std::end(liveAxes_), std::begin(axes_));
}

void Gamepad::ReleaseAll() {
    buttons_.ReleaseAll();
    // Only live state is cleared; the frame values keep their last reading until the next Latch.
    std::fill(std::begin(liveAxes_), std::end(liveAxes_), 0.f);
}

// Rescales the stick's length and keeps its direction. With the default limits, (0.525, 0) has
// length 0.525, which scales to (0.525 - 0.125) / 0.8 = 0.5 and gives (0.5, 0). A corner reading
// of (1, 1) is capped at length 1 and gives about (0.707, 0.707).
glm::vec2 Gamepad::Deadzoned(float x, float y) const {
    const glm::vec2 raw(x, y);
    const float len = glm::length(raw);
    // The separate zero test matters if stickDeadzoneMin is set below 0, where a centred stick
    // would otherwise reach the division by len.
    if (len <= stickDeadzoneMin || len == 0.f) return glm::vec2(0.f);
    // The limits are public and can be set equal or reversed; the floor keeps the divisor
    // positive, and the response then becomes nearly a step.
    const float range = std::max(1e-4f, stickDeadzoneMax - stickDeadzoneMin);
    const float scaled = std::min(1.f, (len - stickDeadzoneMin) / range);
    return raw * (scaled / len);
}

// Opposite directions held together cancel to 0. Diagonals are not normalized, so right and up
// give (1, 1), longer than a stick can report.
glm::vec2 Gamepad::dpad() const {
    return {(IsDown(GamepadButton::DpadRight) ? 1.f : 0.f) - (IsDown(GamepadButton::DpadLeft) ? 1.f : 0.f),
            (IsDown(GamepadButton::DpadUp) ? 1.f : 0.f) - (IsDown(GamepadButton::DpadDown) ? 1.f : 0.f)};
}

ControlValue Gamepad::Read(const ControlAddress& a) const {
    ControlValue v;
    if (a.control >= kSouth && a.control <= kSelect) {
        v = ControlValue::Float(IsDown(kButtonOfControl[a.control]) ? 1.f : 0.f);
    } else {
        switch (a.control) {
            case kLeftTrigger:
                v = ControlValue::Float(axis(GamepadAxis::LeftTrigger));
                break;
            case kRightTrigger:
                v = ControlValue::Float(axis(GamepadAxis::RightTrigger));
                break;
            case kLeftStick:
                // The dead zone is applied to the whole vector before a part is picked, so a
                // single axis of the stick depends on the other one too.
                v = ControlValue::Vec2(leftStick());
                break;
            case kRightStick:
                v = ControlValue::Vec2(rightStick());
                break;
            case kDpad:
                v = ControlValue::Vec2(dpad());
                break;
            default:
                // An unknown control reads as 0 and skips part selection.
                return ControlValue::Float(0.f);
        }
    }
    return SelectPart(v, a.part);
}

bool Gamepad::ResolveControl(std::string_view path, ControlAddress& address, ControlType& type) {
    return ResolveInTable(kControls, kCount, path, address, type);
}

}  // namespace engine::input
