#pragma once
// InputAction: a named thing the player does ("Acceleration", "HandBrake"), fed by bindings.
//
// Types:
//   Value        reports the strongest of its bindings (the one furthest from rest; on a tie
//                the one already in control keeps it). Started and performed when it leaves
//                rest, performed again on every change, canceled when it returns to rest. A
//                control already held when the action is enabled starts it at the next poll.
//   Button       started when it leaves rest, performed when it reaches the press point (0.5
//                unless set), canceled when it returns to rest. A button already held when the
//                action is enabled does nothing until it has been let go.
//   PassThrough  performed on every change of any binding, without conflict resolution.
// Interactions (action tables may name one per action) change a Button or Value action's phases:
//   hold(duration=0.4)  started on press, performed once held that long, canceled on release;
//   tap(duration=0.2)   started on press, performed on a release within the time, canceled if
//                       held longer;
//   press(pressPoint=p) the default behaviour with another press point.
// Disabling an action that is started or performed raises canceled.
//
// Callbacks run inside the InputSystem's poll at the start of the frame, before any FixedUpdate
// reads the values. A callback may enable or disable actions and maps or drop the last reference
// to the asset; the update stops cleanly.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/input/InputBinding.h"

namespace engine::input {

enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

const char* PhaseName(InputActionPhase p);

class InputActionMap;

// The devices an update reads, by kind.
struct DeviceLists {
    std::vector<const InputDevice*> byKind[kDeviceKindCount];
};

// A value as the requested type: float is the first component, vectors take what they hold
// (missing components 0), bool is "at or past the press point".
template <typename T>
T ValueAs(const ControlValue& v, float pressPoint) {
    if constexpr (std::is_same_v<T, float>)
        return v.v.x;
    else if constexpr (std::is_same_v<T, glm::vec2>)
        return glm::vec2(v.v.x, v.v.y);
    else if constexpr (std::is_same_v<T, glm::vec3>)
        return v.v;
    else if constexpr (std::is_same_v<T, bool>)
        return v.Magnitude() >= pressPoint;
    else
        static_assert(!sizeof(T*), "ReadValue supports float, glm::vec2, glm::vec3 and bool");
}

class InputAction {
public:
    struct CallbackContext {
        InputAction* action = nullptr;
        InputActionPhase phase = InputActionPhase::Waiting;
        ControlValue value;
        const InputDevice* device = nullptr;  // the device that drove the value (valid during the callback)
        double time = 0;                      // unscaled seconds

        template <typename T>
        T ReadValue() const {
            return ValueAs<T>(value, action ? action->pressPoint() : 0.5f);
        }
        bool ReadValueAsButton() const { return ReadValue<bool>(); }
        bool started() const { return phase == InputActionPhase::Started; }
        bool performed() const { return phase == InputActionPhase::Performed; }
        bool canceled() const { return phase == InputActionPhase::Canceled; }
    };
    using Callback = Event<const CallbackContext&>;

    enum class Interaction { Default, Hold, Tap };

    const std::string& name() const { return name_; }
    InputActionType type() const { return type_; }
    // "Axis", "Button", "Vector2", "Vector3", or "" for any.
    const std::string& expectedControlType() const { return controlType_; }
    const std::vector<InputBinding>& bindings() const { return bindings_; }
    InputActionMap& actionMap() const { return *map_; }
    float pressPoint() const { return pressPoint_; }
    Interaction interaction() const { return interaction_; }

    Callback started;
    Callback performed;
    Callback canceled;

    void Enable();
    void Disable();
    bool enabled() const { return phase_ != InputActionPhase::Disabled; }
    InputActionPhase phase() const { return phase_; }

    template <typename T>
    T ReadValue() const {
        return ValueAs<T>(value_, pressPoint_);
    }
    // At or past the press point (with a release point at 75 % of it).
    bool IsPressed() const { return pressed_; }
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool WasPerformedThisFrame() const;
    // The device that drove the current value, or nullptr.
    const InputDevice* activeDevice() const;

    // Called by the InputSystem once per frame.
    void Update(const DeviceLists& devices, const std::optional<std::string>& mask, double now,
                std::uint64_t serial);

private:
    friend class InputActionLoader;
    friend class InputActionMap;
    struct Reading {
        ControlValue value;
        float magnitude = 0.f;
        const InputDevice* device = nullptr;
    };
    Reading ReadBinding(const InputBinding& b, const DeviceLists& devices,
                        const std::optional<std::string>& mask) const;
    Reading Evaluate(const DeviceLists& devices, const std::optional<std::string>& mask,
                     int& activeBinding) const;
    Reading ReadPlain(const InputBinding& b, const DeviceLists& devices) const;
    ControlValue Rest() const;
    float ReleasePoint() const { return pressPoint_ * 0.75f; }
    // Raises one phase; false when the action was disabled or re-enabled meanwhile.
    bool Fire(Callback& event, InputActionPhase phase, const InputDevice* device, double now,
              unsigned generation);
    void UpdateValueOrButton(const Reading& r, double now, std::uint64_t serial, unsigned gen);
    void UpdateHoldOrTap(const Reading& r, double now, std::uint64_t serial, unsigned gen);
    void UpdatePassThrough(const DeviceLists& devices, const std::optional<std::string>& mask, double now,
                           std::uint64_t serial, unsigned gen);

    // Definition.
    std::string name_;
    InputActionType type_ = InputActionType::Button;
    std::string controlType_;
    int restDims_ = 1;
    std::vector<InputBinding> bindings_;
    std::vector<InputProcessor> processors_;
    Interaction interaction_ = Interaction::Default;
    float interactionDuration_ = 0.f;
    float pressPoint_ = 0.5f;
    InputActionMap* map_ = nullptr;

    // State.
    InputActionPhase phase_ = InputActionPhase::Disabled;
    unsigned generation_ = 0;  // bumps on every enable and disable
    ControlValue value_;
    int activeDeviceId_ = 0;
    int activeBinding_ = -1;
    bool pressed_ = false;
    bool waitForRelease_ = false;
    double interactionStart_ = 0;
    std::uint64_t pressedSerial_ = 0, releasedSerial_ = 0, performedSerial_ = 0;
    std::vector<ControlValue> lastValues_;  // pass-through: per binding
};

}  // namespace engine::input
