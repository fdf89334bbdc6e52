#include "vehicle/KeyboardPilot.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/vehiclekit/CarLighting.h"

namespace {
// How far (value × seconds) the keys may fall behind or run ahead of what is asked before a key
// changes: about half of what a shortest press gives.
constexpr double kPedalSlack = 0.06;
constexpr double kBrakeSlack = 0.03;
constexpr double kSteerSlack = 0.06;
}  // namespace

void KeyboardPilot::Drive(ScriptedCarControl& keys, Autopilot& brain) {
    keys_ = &keys;
    brain_ = &brain;
    brain.SetKeysOnly(true);
    lastT_ = keys.elapsed();
    keys.onKeysDue = [this] { KeysDue(); };
}

void KeyboardPilot::OnDestroy() {
    if (ScriptedCarControl* keys = keys_.Get()) keys->onKeysDue = nullptr;
}

void KeyboardPilot::Set(const char* action, Held& key, float value) {
    ScriptedCarControl* keys = keys_.Get();
    if (!keys || key.value == value) return;
    keys->Key(action, value);
    InputScript::Entry e;
    e.t = keys->elapsed();
    e.action = action;
    e.kind = InputScript::KindOf(action);
    e.value = value;
    pressed_.push_back(e);
    key.value = value;
    key.since = e.t;
}

void KeyboardPilot::Button(const char* action) {
    ScriptedCarControl* keys = keys_.Get();
    if (!keys) return;
    keys->Key(action, 1.0f);
    pressed_.push_back({keys->elapsed(), action, InputScript::Kind::Button, 1.0f});
    buttonDown_ = action;
    buttonAt_ = keys->elapsed();
}

void KeyboardPilot::KeysDue() {
    ScriptedCarControl* keys = keys_.Get();
    const Autopilot* brain = brain_.Get();
    CarController* car = keys ? keys->Car() : nullptr;
    if (!keys || !brain || !car) return;
    const double t = keys->elapsed();
    const double dt = t - lastT_;
    lastT_ = t;

    // Buttons: one at a time, each held briefly; gears step by step once a shift is over.
    if (!buttonDown_.empty() && t - buttonAt_ >= kButtonHold - 1e-9) {
        keys->Key(buttonDown_, 0.0f);
        pressed_.push_back({t, buttonDown_, InputScript::Kind::Button, 0.0f});
        buttonDown_.clear();
    }
    if (buttonDown_.empty() && !car->InChangeGear()) {
        const int want = brain->wantedGear(), gear = car->CurrentGear();
        if (lever_ && want != gear) {
            keys->Key("SetGear", static_cast<float>(want));
            pressed_.push_back({t, "SetGear", InputScript::Kind::Gear, static_cast<float>(want)});
        } else if (want > gear) {
            Button("NextGear");
        } else if (want < gear) {
            Button("PrevGear");
        }
    }
    if (buttonDown_.empty()) {
        using engine::TurnsStates;
        if (const engine::CarLighting* lights = car->GetComponentInChildren<engine::CarLighting>(true)) {
            const TurnsStates now = lights->CurrentTurnsStates(), want = brain->wantedSignal();
            if (want != now) {
                if (want == TurnsStates::Left || (want == TurnsStates::Off && now == TurnsStates::Left))
                    Button("LeftTurnSignal");
                else if (want == TurnsStates::Right || (want == TurnsStates::Off && now == TurnsStates::Right))
                    Button("RightTurnSignal");
            }
        }
    }

    auto may = [t](const Held& k) { return t - k.since >= kMinHold - 1e-9; };
    // A pedal key: down while the pedal is owed, up once it has given enough; fully wanted or not
    // at all, it follows at once (after its shortest hold).
    auto pedal = [&](const char* action, Held& k, float want, float given, double slack) {
        k.owed += (static_cast<double>(want) - given) * dt;
        if (!may(k)) return;
        if (want <= 0.0f) {
            k.owed = 0.0;
            Set(action, k, 0.0f);
        } else if (want >= 0.95f) {
            k.owed = 0.0;
            Set(action, k, 1.0f);
        } else if (k.value == 0.0f && k.owed > slack) {
            Set(action, k, 1.0f);
        } else if (k.value == 1.0f && k.owed < -slack) {
            Set(action, k, 0.0f);
        }
    };
    pedal("Acceleration", accelerator_, brain->Acceleration(), keys->Acceleration(), kPedalSlack);
    pedal("BrakeReverse", brake_, brain->BrakeReverse(), keys->BrakeReverse(), kBrakeSlack);

    // Steering: left, right or straight, the smoothed steering following the keys.
    steer_.owed += (static_cast<double>(brain->Horizontal()) - keys->Horizontal()) * dt;
    if (may(steer_)) {
        if (steer_.value == 0.0f) {
            if (steer_.owed > kSteerSlack) Set("Steer", steer_, 1.0f);
            else if (steer_.owed < -kSteerSlack) Set("Steer", steer_, -1.0f);
        } else if (steer_.value > 0.0f && steer_.owed < 0.0) {
            Set("Steer", steer_, 0.0f);
        } else if (steer_.value < 0.0f && steer_.owed > 0.0) {
            Set("Steer", steer_, 0.0f);
        }
    }
}

std::string KeyboardPilot::ScriptJson() const {
    nlohmann::json out = nlohmann::json::array();
    for (const InputScript::Entry& e : pressed_) {
        nlohmann::json entry = {{"t", e.t}, {"action", e.action}};
        if (e.kind == InputScript::Kind::Button)
            entry["value"] = e.value != 0.0f;
        else
            entry["value"] = static_cast<int>(e.value);
        out.push_back(entry);
    }
    std::string text = "[\n";
    for (std::size_t i = 0; i < out.size(); ++i) text += "  " + out[i].dump() + (i + 1 < out.size() ? ",\n" : "\n");
    return text + "]\n";
}

