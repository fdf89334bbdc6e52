#include "vehicle/ScriptedCarControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/vehiclekit/CarLighting.h"
#include "vehicle/BrakePedal.h"

void ScriptedCarControl::Bind(CarController& car, InputScript script) {
    car_ = &car;
    script_ = std::move(script);
    next_ = 0;
    elapsed_ = 0.0;
    buttons_.clear();
    car.SetCarControl(this);
    car.SetGear(0);
    if (started_) ApplyOpeningEntries();
}

void ScriptedCarControl::Start() {
    started_ = true;
    ApplyOpeningEntries();
}

void ScriptedCarControl::ApplyOpeningEntries() {
    // Entries at time 0 act before the first physics step, after the scene's own set-up of that
    // frame: a level binds its player components (which put the car in neutral) on their first
    // frame, and those were created before this drive, so they have started by now.
    while (next_ < script_.entries().size() && script_.entries()[next_].t <= 0.0)
        ApplyEntry(script_.entries()[next_++]);
    horizontal_ = targetHorizontal_;
}

void ScriptedCarControl::Update() {
    if (!car_) return;
    elapsed_ += engine::Time::deltaTime();
    while (next_ < script_.entries().size() && script_.entries()[next_].t <= elapsed_ + 1e-9)
        ApplyEntry(script_.entries()[next_++]);
    if (onKeysDue) onKeysDue();
    const float step = engine::Time::deltaTime() * HorizontalChangeSpeed;
    const float gap = targetHorizontal_ - horizontal_;
    horizontal_ = std::abs(gap) <= step ? targetHorizontal_ : horizontal_ + std::copysign(step, gap);
    brake_ = BrakePedal::Follow(brake_, brakeCommand_, engine::Time::deltaTime());
}

void ScriptedCarControl::Apply(const std::string& action, float value) {
    Key(action, value);
    if (action == "BrakeReverse") brake_ = value;  // now: no pedal travel
}

void ScriptedCarControl::Key(const std::string& action, float value) {
    if (!InputScript::IsKnownAction(action)) {
        engine::Log::Warning("ScriptedCarControl: unknown action '{}' ignored", action);
        return;
    }
    InputScript::Entry e;
    e.t = elapsed_;
    e.action = action;
    e.kind = InputScript::KindOf(action);
    e.value = value;
    ApplyEntry(e);
}

void ScriptedCarControl::ApplyEntry(const InputScript::Entry& e) {
    switch (e.kind) {
        case InputScript::Kind::Axis:
            if (e.action == "Acceleration") acceleration_ = e.value;
            if (e.action == "BrakeReverse") brakeCommand_ = e.value;
            if (e.action == "Steer") targetHorizontal_ = e.value;
            if (e.action == "Pitch") pitch_ = e.value;
            return;
        case InputScript::Kind::Gear:
            if (CarController* car = car_.Get()) {
                car->SetAutomaticControl(false);
                car->SetGear(static_cast<int>(e.value));
            }
            return;
        case InputScript::Kind::Button: {
            const bool down = e.value != 0.0f;
            if (e.action == "HandBrake") handBrake_ = down;
            if (e.action == "Boost") boost_ = down;
            auto it = std::find_if(buttons_.begin(), buttons_.end(),
                                   [&](const auto& b) { return b.first == e.action; });
            const bool wasDown = it != buttons_.end() && it->second;
            if (it == buttons_.end())
                buttons_.emplace_back(e.action, down);
            else
                it->second = down;
            if (down && !wasDown) Press(e.action);
            return;
        }
    }
}

void ScriptedCarControl::Press(const std::string& action) {
    CarController* car = car_.Get();
    if (!car) return;
    engine::CarLighting* lights = car->GetComponentInChildren<engine::CarLighting>(true);
    if (action == "NextGear") car->NextGear();
    if (action == "PrevGear") car->PrevGear();
    if (action == "ResetCar") car->ResetVehicle();
    if (action == "RestoreCar") car->RestoreVehicle();
    if (action == "ConnectTrailer") car->TryConnectDisconnectTrailer();
    if (action == "EnterExit") car->ExitFromCar();
    if (action == "ChangeView") OnChangeViewAction.Raise();
    if (!lights) return;
    if (action == "LeftTurnSignal") lights->SwitchLeftTurnSignal();
    if (action == "RightTurnSignal") lights->SwitchRightTurnSignal();
    if (action == "Alarm") lights->SwitchAlarm();
    if (action == "Lights") lights->SwitchMainLights();
}
