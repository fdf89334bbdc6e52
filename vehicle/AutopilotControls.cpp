/*
 * Turns the autopilot's decisions into gear and indicator requests, and carries them out on the
 * car unless keysOnly_ is set. In that mode only wantedGear_ and wantedSignal_ change, for whoever
 * works the keys to read. ShiftForward picks forward gears from the speed; WantGear and Signal
 * take a gear or a route action from the stopping and route-following code.
 */
#include "vehicle/Autopilot.h"

#include "engine/core/Log.h"
#include "engine/vehiclekit/CarLighting.h"

namespace {

// Forward gears: up to second above kUpShift km/h, back to first below kDownShift.
constexpr float kUpShift = 16.0f;
// The gap keeps the gearbox from hunting: second taken at 17 km/h is held at 13 and dropped only
// below 11.
constexpr float kDownShift = 11.0f;

}  // namespace

void Autopilot::ShiftForward(CarController& car, float speedKmh) {
    if (car.InChangeGear()) return;
    const int gear = car.CurrentGear();
    if (keysOnly_) {
        // The gear keys step one gear at a time: the wanted gear is where they are to take it.
        if (gear != wantedGear_) return;
        if (gear <= 0) wantedGear_ = 1;
        else if (gear == 1 && speedKmh > kUpShift) wantedGear_ = 2;
        else if (gear >= 2 && speedKmh < kDownShift) wantedGear_ = gear - 1;
        return;
    }
    if (gear <= 0)
        car.SetGear(1);
    else if (gear == 1 && speedKmh > kUpShift)
        car.NextGear();
    else if (gear >= 2 && speedKmh < kDownShift)
        car.PrevGear();
}

void Autopilot::WantGear(CarController& car, int gear) {
    wantedGear_ = gear;
    if (!keysOnly_) car.SetGear(gear);
}

void Autopilot::Signal(CarController& car, DemoRoute::Action a) {
    using A = DemoRoute::Action;
    // Other actions leave the indicator as it is, so callers can hand over any point's action
    // unfiltered.
    if (a != A::SignalLeft && a != A::SignalRight && a != A::SignalOff) return;
    wantedSignal_ = a == A::SignalLeft    ? engine::TurnsStates::Left
                    : a == A::SignalRight ? engine::TurnsStates::Right
                                          : engine::TurnsStates::Off;
    if (keysOnly_) return;
    engine::CarLighting* lights = car.GetComponentInChildren<engine::CarLighting>(true);
    if (!lights) {
        engine::Log::Warning("Autopilot: '{}' has no CarLighting; the indicator cannot be used", car.name());
        return;
    }
    const engine::TurnsStates now = lights->CurrentTurnsStates();
    if (a == A::SignalLeft && now != engine::TurnsStates::Left) lights->TurnsEnable(engine::TurnsStates::Left);
    if (a == A::SignalRight && now != engine::TurnsStates::Right) lights->TurnsEnable(engine::TurnsStates::Right);
    // Off is asked for by enabling the side lit now, which relies on TurnsEnable toggling.
    if (a == A::SignalOff && now != engine::TurnsStates::Off) lights->TurnsEnable(now);
}
