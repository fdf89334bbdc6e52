#pragma once
// ScriptedCarControl: drives a car from an InputScript, with the meaning the driver's input
// actions have: pedals and steering hold their values (steering eases toward its target at
// HorizontalChangeSpeed per second and the brake comes in as a pedal does, like the player's
// input), buttons act when pressed.
//
// Bind() makes it the car's command source and, like binding a player, puts the car in neutral
// with the automatic gearbox off. Script time starts at Bind; the entries at time 0 are applied on
// this component's first frame (before the first physics step, after the components created
// before it have started: a level's player components put the car in neutral when they bind, and
// a script's opening gear must come after that), later ones in Update once their time has come.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "vehicle/CarController.h"
#include "vehicle/ICarControl.h"
#include "vehicle/InputScript.h"

class ScriptedCarControl : public engine::Component, public ICarControl {
public:
    float HorizontalChangeSpeed = 10.0f;

    void Bind(CarController& car, InputScript script);
    CarController* Car() const { return car_.Get(); }
    // Script seconds elapsed since Bind.
    double elapsed() const { return elapsed_; }
    bool finished() const { return next_ >= script_.entries().size(); }

    float Acceleration() const override { return acceleration_; }
    float BrakeReverse() const override { return brake_; }
    float Horizontal() const override { return horizontal_; }
    float Pitch() const override { return pitch_; }
    bool HandBrake() const override { return handBrake_; }
    bool Boost() const override { return boost_; }

    // Applies one action now, as a script entry would (unknown actions are logged and ignored);
    // the brake is set at once, without the pedal's travel.
    void Apply(const std::string& action, float value);
    // Presses or releases a key now exactly as a script entry at this moment would (the brake
    // comes in as a pedal): called from onKeysDue, the same key given as an entry at elapsed()
    // replays the same drive.
    void Key(const std::string& action, float value);
    // Called on every frame right after the script's due entries, before the steering and the
    // brake follow them: where a live driver (KeyboardPilot) presses its keys.
    std::function<void()> onKeysDue;

    engine::Event<> OnChangeViewAction;

    void Start() override;
    void Update() override;

private:
    void ApplyOpeningEntries();
    void ApplyEntry(const InputScript::Entry& e);
    void Press(const std::string& action);

    engine::Ref<CarController> car_;
    InputScript script_;
    std::size_t next_ = 0;
    bool started_ = false;
    double elapsed_ = 0.0;
    float brakeCommand_ = 0.0f;  // the script's brake value; brake_ follows it as a pedal (BrakePedal)
    float acceleration_ = 0.0f, brake_ = 0.0f, horizontal_ = 0.0f, targetHorizontal_ = 0.0f, pitch_ = 0.0f;
    bool handBrake_ = false, boost_ = false;
    std::vector<std::pair<std::string, bool>> buttons_;  // last value of each button
};
