/*
 * Advances a car's engine by one physics step, from pedals to the torque factor. Each stage works
 * on what the earlier ones left in the state: health scales the pedal before the RPM uses it, and
 * the new RPM then feeds limiter, turbo and torque curve. The limiter trips late in a step, so its
 * cut takes hold in the next one.
 */
#include "vehicle/EngineState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtil.h"

namespace {
using engine::Clamp01;
// x chases y at rate r.
float Chase(float x, float y, float rate, float dt) {
    // The clamp prevents overshoot: rate 15 and dt 0.02 close 0.3 of the gap, and a very long step
    // lands on y exactly.
    return x + (y - x) * Clamp01(rate * dt);
}
}  // namespace

EngineEvents EngineState::Step(const EngineConfig& config, const EngineInput& in, float dt) {
    EngineEvents events;
    if (!EngineIsOn) {
        // During the start routine the readings are left alone, since that routine drives the RPM
        // itself.
        if (!in.starting) {
            EngineRPM = 0.0f;
            CurrentTurbo = 0.0f;
            CurrentBrake = 0.0f;
            CurrentAcceleration = 0.0f;
            events.startWanted = in.startPedal > 0.5f;
        }
        return events;
    }
    // 1. commands
    CurrentAcceleration = in.accelerator;
    CurrentBrake = in.brake;
    // 2. traction control
    TCSMultiplayer = 1.0f;
    // At setting 1 torque is full up to a mean slip of 1.0, halved at 1.25 and gone at 1.5; a
    // weaker setting moves this band to higher slip.
    if (in.tractionControl > 0 && CurrentAcceleration > 0.1f && in.hasDriveWheels)
        TCSMultiplayer = Clamp01(-2.0f * (0.5f * in.tractionControl + in.driveSlip - 2.0f));
    // 3. engine health
    CurrentAcceleration *= in.health;
    // 4. a limiter cut in progress
    if (InCutOff) {
        if (CutOffTimer > 0) {
            CutOffTimer -= dt;
            EngineRPM = Chase(EngineRPM, config.TargetCutOffRPM, config.RPMEngineToRPMWheelsFast, dt);
        } else {
            InCutOff = false;
            EngineRPM = config.TargetCutOffRPM;
        }
    }
    // 5. wheel speed
    const float wheelRpm = in.turningWheels > 0 ? in.wheelRpm : config.MinRPM;
    // 6. RPM
    EngineLoad = 0.0f;
    if (!InCutOff) {
        float raw;
        // Without a reverse gear, -1 idles at MinRPM through the clamp below. Wheels turning the
        // way of the gear dictate the RPM (500 at ratio 10 gives 5000); in neutral the product is
        // 0, so the pedal revs the engine freely.
        if (!in.hasReverseGear && in.gear == -1)
            raw = 0.0f;
        else if (wheelRpm * static_cast<float>(in.gear) > 0 || in.handBrake)
            raw = std::abs(wheelRpm) * std::abs(in.gearRatio);
        else
            raw = (EngineRPM + 1000.0f) * CurrentAcceleration;
        TargetRPM = std::clamp(raw, config.MinRPM, config.MaxRPM);
        const float rate = (std::abs(CurrentAcceleration) > 0.1f && TargetRPM > EngineRPM)
                               ? config.RPMEngineToRPMWheelsFast
                               : config.RPMEngineToRPMWheelsSlow;
        // Taken before the RPM moves, while the gap still exists: 150 RPM short at half pedal
        // gives 0.25.
        EngineLoad = std::clamp(TargetRPM - EngineRPM, -300.0f, 300.0f) / 300.0f * CurrentAcceleration;
        EngineRPM = Chase(EngineRPM, TargetRPM, rate, dt);
    }
    // 7. rev limiter
    if (EngineRPM >= config.CutOffRPM) {
        // Also runs during a cut while the RPM is still this high, rearming the timer, so the cut
        // time counts from the last such step.
        events.limiterTripped = true;
        InCutOff = true;
        CutOffTimer = config.CutOffTime;
    }
    // 8. turbo
    if (config.EnableTurbo) {
        const float r = config.CutOffRPM > 0 ? Clamp01(EngineRPM / config.CutOffRPM) : 0.0f;
        const float target = (in.changingGear || CurrentAcceleration < 0.2f) ? 0.0f : r;
        // Scaling by r makes the turbo build slowly at low revs; the fall does not depend on the
        // RPM.
        const float rate = target > CurrentTurbo ? r * config.TurboIncreaseSpeed : config.TurboDecreaseSpeed;
        CurrentTurbo = Chase(CurrentTurbo, target, rate, dt);
    }
    // 9. boost (never refilled)
    if (config.EnableBoost && in.boostHeld && BoostAmount > 0) {
        InBoost = !in.blockControl;
        if (!in.blockControl) BoostAmount = std::max(0.0f, BoostAmount - dt);
    } else {
        InBoost = false;
    }
    // Motor torque factor.
    float governor = 1.0f;
    // For a limit of 40 m/s the factor is 1 up to 20, 0.5 at 30 and 0 from 40 on.
    if (config.SpeedLimit > 0)
        governor = Clamp01((in.speed - config.SpeedLimit) / (0.5f * config.SpeedLimit - config.SpeedLimit));
    CurrentMotorTorque = config.MotorTorqueFromRpmCurve.Evaluate(EngineRPM / 1000.0f) *
                         (1.0f + CurrentTurbo * config.TurboAdditionalTorque) *
                         (InBoost ? 1.0f + config.BoostAdditionalPower : 1.0f) *
                         (in.tractionControl > 0 ? TCSMultiplayer : 1.0f) * governor;
    return events;
}
