/*
 * Keeps the turn signal and main light state of a vehicle and raises an event when either is set
 * to something new. Update flips the blink phase, which TurnSignalLit combines with the current
 * signal.
 */
#include "engine/vehiclekit/CarLighting.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"

namespace engine {

void CarLighting::TurnsEnable(TurnsStates state) {
    turnsState_ = (state == turnsState_) ? TurnsStates::Off : state;
    blinkOn_ = turnsState_ != TurnsStates::Off;
    blinkTimer_ = 0.0f;
    OnTurnsStateChanged.Raise(turnsState_);
}

void CarLighting::SetMainLights(bool on) {
    if (mainLights_ == on) return;
    mainLights_ = on;
    OnMainLightsChanged.Raise(on);
}

void CarLighting::Update() {
    if (turnsState_ == TurnsStates::Off || !(BlinkInterval > 0)) return;
    blinkTimer_ += Time::deltaTime();
    // Catches up after a long frame: 1.0 s at 0.4 flips twice and carries 0.2 over.
    while (blinkTimer_ >= BlinkInterval) {
        blinkTimer_ -= BlinkInterval;
        blinkOn_ = !blinkOn_;
    }
}

void CarLighting::Describe(Fields<CarLighting>& f) {
    f("BlinkInterval", &CarLighting::BlinkInterval);
}

ZEN_COMPONENT(CarLighting);

}  // namespace engine
