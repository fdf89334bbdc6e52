#pragma once
// CarLighting: the vehicle's lights state — turn signals (with their blinking), main lights.
//
// The turn-signal toggle: asking for a state makes it the current one and restarts the blink;
// asking for the state that is already on turns the signals off. Blinking alternates on/off
// every BlinkInterval seconds of game time while a signal is on.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/vehiclekit/TurnsStates.h"

namespace engine {

class CarLighting : public Component {
public:
    float BlinkInterval = 0.4f;  // seconds per on or off phase

    TurnsStates CurrentTurnsStates() const { return turnsState_; }
    void TurnsEnable(TurnsStates state);
    void SwitchLeftTurnSignal() { TurnsEnable(TurnsStates::Left); }
    void SwitchRightTurnSignal() { TurnsEnable(TurnsStates::Right); }
    void SwitchAlarm() { TurnsEnable(TurnsStates::Alarm); }
    // The lamps of the current signal are lit in this blink phase.
    bool TurnSignalLit() const { return turnsState_ != TurnsStates::Off && blinkOn_; }

    bool MainLightsIsOn() const { return mainLights_; }
    void SwitchMainLights() { SetMainLights(!mainLights_); }
    void SetMainLights(bool on);

    Event<TurnsStates> OnTurnsStateChanged;
    Event<bool> OnMainLightsChanged;

    static void Describe(Fields<CarLighting>& f);
    void Update() override;

private:
    TurnsStates turnsState_ = TurnsStates::Off;
    bool blinkOn_ = false;
    float blinkTimer_ = 0.0f;
    bool mainLights_ = false;
};

}  // namespace engine
