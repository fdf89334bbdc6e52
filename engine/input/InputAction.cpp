/*
 * Turns the devices' current state into one value and one phase per action, and raises the
 * callbacks for each change. Update picks a winning reading through Evaluate, tracks pressed_,
 * then hands the reading to the routine for the action's type or interaction; pass-through actions
 * skip that contest and report each binding by itself. Events of an update go through Fire, whose
 * listeners may disable or re-enable the action, so generation_ is captured at the start and state
 * is written after a callback only when Fire returned true.
 */
#include "engine/input/InputAction.h"

#include <algorithm>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"

namespace engine::input {

const char* PhaseName(InputActionPhase p) {
    switch (p) {
        case InputActionPhase::Disabled:
            return "Disabled";
        case InputActionPhase::Waiting:
            return "Waiting";
        case InputActionPhase::Started:
            return "Started";
        case InputActionPhase::Performed:
            return "Performed";
        case InputActionPhase::Canceled:
            return "Canceled";
    }
    return "?";
}

ControlValue InputAction::Rest() const {
    ControlValue v;
    v.dims = restDims_;
    return v;
}

void InputAction::Enable() {
    if (phase_ != InputActionPhase::Disabled) return;
    ++generation_;
    phase_ = InputActionPhase::Waiting;
    pressed_ = false;
    value_ = Rest();
    activeBinding_ = -1;
    // UpdatePassThrough indexes this by binding number, so there is one entry per binding.
    // Starting from rest makes a control that is already held count as a change at the next
    // update.
    lastValues_.assign(bindings_.size(), Rest());
    // A button already held (as of the last poll) waits for its release: enabling the car's
    // controls while the player holds a key must not fire it. A value action picks up a held
    // control at the next poll.
    waitForRelease_ = false;
    if (type_ == InputActionType::Button) {
        if (const InputSystem* s = InputSystem::Current()) {
            DeviceLists devices;
            s->CollectDevices(map_->asset().deviceIds(), devices);
            int ignored = -1;
            // The press point plays no part here: a trigger at 0.1 also sets the flag, as Update
            // clears it only at magnitude 0. The scratch index leaves activeBinding_ alone.
            waitForRelease_ = Evaluate(devices, map_->asset().bindingMask(), ignored).magnitude > 0.f;
        }
    }
    map_->ActionEnabledChanged();
}

void InputAction::Disable() {
    if (phase_ == InputActionPhase::Disabled) return;
    const bool active = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    ++generation_;
    phase_ = InputActionPhase::Disabled;
    pressed_ = false;
    waitForRelease_ = false;
    value_ = Rest();
    map_->ActionEnabledChanged();
    if (active) {
        // The action reads Disabled already; the listeners learn that whatever was held ended.
        CallbackContext ctx{this, InputActionPhase::Canceled, value_, activeDevice(), 0.0};
        if (InputSystem* s = InputSystem::Current()) ctx.time = s->now();
        // Nothing is written to the action after these raises, so a listener that enables it again
        // keeps its fresh state.
        canceled.Raise(ctx);
        map_->actionTriggered.Raise(ctx);
    }
}

bool InputAction::WasPressedThisFrame() const {
    // Serial 0 means it has not happened yet. Disable leaves the serials alone, so a press made
    // earlier in the same frame still shows.
    return pressedSerial_ != 0 && pressedSerial_ == InputSystem::updateSerial();
}
bool InputAction::WasReleasedThisFrame() const {
    return releasedSerial_ != 0 && releasedSerial_ == InputSystem::updateSerial();
}
bool InputAction::WasPerformedThisFrame() const {
    return performedSerial_ != 0 && performedSerial_ == InputSystem::updateSerial();
}

const InputDevice* InputAction::activeDevice() const {
    InputSystem* s = InputSystem::Current();
    return (s && activeDeviceId_) ? s->FindDevice(activeDeviceId_) : nullptr;
}

// Devices of one kind compete by magnitude after the processors have run: processed readings of
// 0.3 and 0.8 give 0.8 and the second device. Equal readings go to the first in the list.
InputAction::Reading InputAction::ReadPlain(const InputBinding& b, const DeviceLists& devices) const {
    Reading best;
    best.value = b.controlType == ControlType::Vector2   ? ControlValue::Vec2({0, 0})
                 : b.controlType == ControlType::Vector3 ? ControlValue::Vec3({0, 0, 0})
                                                         : ControlValue::Float(0.f);
    for (const InputDevice* d : devices.byKind[static_cast<int>(b.device)]) {
        const ControlValue v = InputProcessor::ApplyAll(b.processorList, d->Read(b.control));
        const float m = v.Magnitude();
        if (m > best.magnitude) best = {v, m, d};
    }
    return best;
}

InputAction::Reading InputAction::ReadBinding(const InputBinding& b, const DeviceLists& devices,
                                              const std::optional<std::string>& mask) const {
    if (!b.usable || (mask && !b.InGroup(*mask))) return {Rest(), 0.f, nullptr};
    if (!b.isComposite()) return ReadPlain(b, devices);
    float parts[InputComposite::kMaxParts] = {};
    float strongest = 0.f;
    const InputDevice* device = nullptr;
    bool anyPart = false;
    for (const InputBinding& p : b.parts) {
        // A negative part index would write outside parts. The mask applies to each part as well
        // as to the composite.
        if (!p.usable || p.partIndex < 0 || (mask && !p.InGroup(*mask))) continue;
        anyPart = true;
        const Reading r = ReadPlain(p, devices);
        // Bindings of the same part do not add up: 0.2 and 0.7 on one part give 0.7.
        parts[p.partIndex] = std::max(parts[p.partIndex], r.magnitude);
        if (r.magnitude > strongest) {
            strongest = r.magnitude;
            device = r.device;
        }
    }
    if (!anyPart) return {Rest(), 0.f, nullptr};
    const ControlValue v =
        InputProcessor::ApplyAll(b.processorList, b.compositeDef.Evaluate(parts, pressPoint_));
    return {v, v.Magnitude(), device};
}

InputAction::Reading InputAction::Evaluate(const DeviceLists& devices, const std::optional<std::string>& mask,
                                           int& activeBinding) const {
    // The strongest binding drives the action; on a tie the one in control keeps it, so two
    // keys held together do not flicker between them.
    Reading r{Rest(), 0.f, nullptr};
    int winner = -1;
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        Reading c = ReadBinding(bindings_[i], devices, mask);
        if (c.magnitude <= 0.f) continue;
        // activeBinding still holds the previous winner here. With bindings 0 and 1 both at 1.0
        // and 1 in control, 0 is taken first and 1 then replaces it through keep; with 0 in
        // control, 1 fails both tests.
        const bool keep = static_cast<int>(i) == activeBinding && c.magnitude >= r.magnitude;
        if (c.magnitude > r.magnitude || keep) {
            r = c;
            winner = static_cast<int>(i);
        }
    }
    activeBinding = winner;
    if (r.magnitude > 0.f) {
        // The action's own processors run once, on the winner, and the magnitude is taken again
        // because the press and release tests use the processed value.
        r.value = InputProcessor::ApplyAll(processors_, r.value);
        r.magnitude = r.value.Magnitude();
    }
    return r;
}

bool InputAction::Fire(Callback& event, InputActionPhase phase, const InputDevice* device, double now,
                       unsigned generation) {
    phase_ = phase;
    const CallbackContext ctx{this, phase, value_, device, now};
    event.Raise(ctx);
    // Checking phase_ for Disabled would miss a listener that disabled and enabled the action
    // again; the counter catches both.
    if (generation_ != generation) return false;
    map_->actionTriggered.Raise(ctx);
    return generation_ == generation;
}

void InputAction::Update(const DeviceLists& devices, const std::optional<std::string>& mask, double now,
                         std::uint64_t serial) {
    if (phase_ == InputActionPhase::Disabled) return;
    const unsigned gen = generation_;
    if (type_ == InputActionType::PassThrough) {
        UpdatePassThrough(devices, mask, now, serial, gen);
        return;
    }

    const Reading r = Evaluate(devices, mask, activeBinding_);
    if (waitForRelease_) {
        // Readers can still poll the value and pressed state, but no phase changes. At magnitude 0
        // the code goes on below, where a pressed_ left true is recorded as a release.
        if (r.magnitude > 0.f) {
            pressed_ = r.magnitude >= pressPoint_;
            value_ = r.value;
            return;
        }
        waitForRelease_ = false;
    }

    // Two thresholds keep a control hovering near the press point from toggling: with 0.5 the
    // release point is 0.375, so 0.5 then 0.4 stays pressed and 0.37 releases.
    if (!pressed_ && r.magnitude >= pressPoint_) {
        pressed_ = true;
        pressedSerial_ = serial;
    } else if (pressed_ && r.magnitude < ReleasePoint()) {
        pressed_ = false;
        releasedSerial_ = serial;
    }
    if (r.device) activeDeviceId_ = r.device->deviceId();

    if (interaction_ == Interaction::Default)
        UpdateValueOrButton(r, now, serial, gen);
    else
        UpdateHoldOrTap(r, now, serial, gen);
}

void InputAction::UpdateValueOrButton(const Reading& r, double now, std::uint64_t serial, unsigned gen) {
    const bool active = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    if (r.magnitude <= 0.f) {
        // Reset first, so canceled reports the rest value. Fire leaves phase_ at Canceled, and it
        // may go on to Waiting only if no listener disabled the action.
        value_ = Rest();
        if (active && Fire(canceled, InputActionPhase::Canceled, r.device, now, gen))
            phase_ = InputActionPhase::Waiting;
        return;
    }
    if (type_ == InputActionType::Value) {
        if (!active) {
            value_ = r.value;
            if (!Fire(started, InputActionPhase::Started, r.device, now, gen)) return;
            performedSerial_ = serial;
            Fire(performed, InputActionPhase::Performed, r.device, now, gen);
        } else if (!(r.value == value_)) {
            value_ = r.value;
            performedSerial_ = serial;
            Fire(performed, InputActionPhase::Performed, r.device, now, gen);
        }
        return;
    }
    // Button.
    value_ = r.value;
    if (phase_ == InputActionPhase::Waiting && !Fire(started, InputActionPhase::Started, r.device, now, gen))
        return;
    // Not an else: a key going from 0 to 1 raises started and performed in the same update. With
    // press point 0.5, readings of 0.3, 0.6, 0.3, 0.6 raise started, performed, nothing,
    // performed.
    if (phase_ == InputActionPhase::Started && r.magnitude >= pressPoint_) {
        performedSerial_ = serial;
        Fire(performed, InputActionPhase::Performed, r.device, now, gen);
    } else if (phase_ == InputActionPhase::Performed && r.magnitude < ReleasePoint()) {
        phase_ = InputActionPhase::Started;  // let go past the release point: may be performed again
    }
}

void InputAction::UpdateHoldOrTap(const Reading& r, double now, std::uint64_t serial, unsigned gen) {
    value_ = r.magnitude > 0.f ? r.value : Rest();
    const double held = now - interactionStart_;
    switch (phase_) {
        case InputActionPhase::Waiting:
            if (r.magnitude >= pressPoint_) {
                interactionStart_ = now;
                Fire(started, InputActionPhase::Started, r.device, now, gen);
            }
            break;
        case InputActionPhase::Started:
            if (r.magnitude < ReleasePoint()) {
                // With a duration of 0.2, letting go after 0.15 s performs the tap and returns to
                // Waiting without canceled. A hold let go early is canceled instead.
                if (interaction_ == Interaction::Tap && held <= interactionDuration_) {
                    performedSerial_ = serial;
                    if (Fire(performed, InputActionPhase::Performed, r.device, now, gen))
                        phase_ = InputActionPhase::Waiting;
                } else if (Fire(canceled, InputActionPhase::Canceled, r.device, now, gen)) {
                    phase_ = InputActionPhase::Waiting;
                }
            } else if (interaction_ == Interaction::Hold && held >= interactionDuration_) {
                performedSerial_ = serial;
                Fire(performed, InputActionPhase::Performed, r.device, now, gen);
            } else if (interaction_ == Interaction::Tap && held > interactionDuration_) {
                if (Fire(canceled, InputActionPhase::Canceled, r.device, now, gen)) {
                    phase_ = InputActionPhase::Waiting;
                    waitForRelease_ = true;  // a long press is not the start of the next tap
                }
            }
            break;
        case InputActionPhase::Performed:
            if (r.magnitude < ReleasePoint() &&
                Fire(canceled, InputActionPhase::Canceled, r.device, now, gen))
                phase_ = InputActionPhase::Waiting;
            break;
        default:
            break;
    }
}

void InputAction::UpdatePassThrough(const DeviceLists& devices, const std::optional<std::string>& mask,
                                    double now, std::uint64_t serial, unsigned gen) {
    float strongest = 0.f;
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        Reading r = ReadBinding(bindings_[i], devices, mask);
        r.value = InputProcessor::ApplyAll(processors_, r.value);
        strongest = std::max(strongest, r.value.Magnitude());
        if (r.value == lastValues_[i]) continue;
        // Stored before Fire, because a listener that re-enables the action resets the whole list.
        // If several bindings change in one update, each raises performed in turn and value_ ends
        // as the last of them.
        lastValues_[i] = r.value;
        value_ = r.value;
        if (r.device) activeDeviceId_ = r.device->deviceId();
        performedSerial_ = serial;
        if (!Fire(performed, InputActionPhase::Performed, r.device, now, gen)) return;
    }
    // Reached after the callbacks, so they still see the previous pressed state; the strongest
    // binding decides it, whichever ones changed.
    if (!pressed_ && strongest >= pressPoint_) {
        pressed_ = true;
        pressedSerial_ = serial;
    } else if (pressed_ && strongest < ReleasePoint()) {
        pressed_ = false;
        releasedSerial_ = serial;
    }
}

}  // namespace engine::input
