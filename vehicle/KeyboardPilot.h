#pragma once
// KeyboardPilot: drives a route as a person at the keyboard does, with the autopilot's
// judgement. The autopilot (keys only, not the car's command source) works out every physics
// step what it would do with the pedals, the steering, the gear and the indicators; the keyboard
// pilot turns that into keys, pressed through a ScriptedCarControl exactly as an input script's
// entries are applied:
//   - accelerator, brake and steering keys full on or full off (steering −1, 0 or +1), each kept
//     at least kMinHold; how long they are held follows what the autopilot asks for (the sum of
//     the difference between asked and given is kept small, as a driver tapping a key does);
//   - the gear keys (NextGear, PrevGear) one press per gear, the car starting in neutral;
//   - the indicator keys (LeftTurnSignal, RightTurnSignal; the same key again turns it off).
// With the lever (UseLever), gears go through the gear lever instead (SetGear, one move to the
// gear wanted), as with the on-screen controls, whose pedal and steering buttons give the same
// full-on/full-off values as the keys.
// Every key it presses is kept as an input-script entry at the script time it was pressed, so
// the keys written out (ScriptJson) drive the same run again from the file: a keyboard-only
// drive of a level, made by driving it.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "vehicle/Autopilot.h"
#include "vehicle/InputScript.h"
#include "vehicle/ScriptedCarControl.h"

class KeyboardPilot : public engine::Component {
public:
    // Shortest time a key is held down or left up, s.
    static constexpr double kMinHold = 0.12;
    // How long a button (gear, indicator) is held, s.
    static constexpr double kButtonHold = 0.1;

    // `keys` must be the car's command source (through any relay); `brain` an autopilot on the
    // same car set to keys only.
    void Drive(ScriptedCarControl& keys, Autopilot& brain);
    // Gears by the lever (the on-screen controls) instead of the gear keys.
    void UseLever(bool lever) { lever_ = lever; }
    const std::vector<InputScript::Entry>& pressed() const { return pressed_; }
    // The keys pressed so far as an input script (JSON text).
    std::string ScriptJson() const;

    void OnDestroy() override;

private:
    // A key that is either down or up, held for at least kMinHold.
    struct Held {
        float value = 0.0f;  // what the key gives now
        double since = -1e9;  // script time of the last change
        double owed = 0.0;    // asked minus given, summed over time
    };
    void KeysDue();
    void Set(const char* action, Held& key, float value);
    void Button(const char* action);

    engine::Ref<ScriptedCarControl> keys_;
    engine::Ref<Autopilot> brain_;
    Held accelerator_, brake_, steer_;
    std::string buttonDown_;  // a button being held, released kButtonHold after its press
    double buttonAt_ = 0.0;
    double lastT_ = 0.0;
    bool lever_ = false;
    std::vector<InputScript::Entry> pressed_;
};
