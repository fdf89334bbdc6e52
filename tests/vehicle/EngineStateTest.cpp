// The engine on its own, without a car: what one step does with the controls, the wheels and the
// gear it is handed.
#include <gtest/gtest.h>

#include <algorithm>

#include "vehicle/EngineState.h"

namespace {

constexpr float kDt = 0.02f;

EngineConfig Config() {
    EngineConfig c;
    // Torque factor = RPM / 1000 (x is RPM / 1000): the factor shows the RPM it was taken at.
    c.MotorTorqueFromRpmCurve = engine::AnimationCurve::Linear({{0.0f, 0.0f}, {10.0f, 10.0f}});
    return c;  // MinRPM 700, MaxRPM 7000, cut-off 6800 -> 6400 for 0.1 s, rates 15/s and 4/s
}

EngineState Running(float rpm) {
    EngineState e;
    e.EngineIsOn = true;
    e.EngineRPM = rpm;
    return e;
}

// x chased toward y at `rate` for one step.
float Chased(float x, float y, float rate) { return x + (y - x) * std::min(1.0f, rate * kDt); }

TEST(EngineState, AnOffEngineReadsZeroAndAsksToStartPastHalfPedal) {
    const EngineConfig cfg = Config();
    EngineState e;
    e.EngineRPM = 300.0f;
    e.CurrentTurbo = 0.5f;
    e.CurrentAcceleration = 0.7f;
    EngineInput in;
    in.startPedal = 0.5f;
    EXPECT_FALSE(e.Step(cfg, in, kDt).startWanted) << "half the pedal is not enough";
    EXPECT_EQ(e.EngineRPM, 0.0f);
    EXPECT_EQ(e.CurrentTurbo, 0.0f);
    EXPECT_EQ(e.CurrentAcceleration, 0.0f);
    in.startPedal = 0.6f;
    EXPECT_TRUE(e.Step(cfg, in, kDt).startWanted);

    // While the start routine runs it owns the RPM: the step leaves everything as it is.
    e.EngineRPM = 420.0f;
    in.starting = true;
    const EngineEvents events = e.Step(cfg, in, kDt);
    EXPECT_FALSE(events.startWanted);
    EXPECT_EQ(e.EngineRPM, 420.0f);
}

TEST(EngineState, IdlesAtMinRpmAndRevsFreelyInNeutral) {
    const EngineConfig cfg = Config();
    EngineState e = Running(2000.0f);
    EngineInput in;  // neutral, wheels still, no pedal
    e.Step(cfg, in, kDt);
    EXPECT_EQ(e.TargetRPM, cfg.MinRPM);
    EXPECT_FLOAT_EQ(e.EngineRPM, Chased(2000.0f, cfg.MinRPM, cfg.RPMEngineToRPMWheelsSlow));
    EXPECT_FLOAT_EQ(e.EngineLoad, 0.0f) << "no pedal, no load";
    for (int i = 0; i < 500; ++i) e.Step(cfg, in, kDt);
    EXPECT_NEAR(e.EngineRPM, cfg.MinRPM, 1.0f);
    EXPECT_NEAR(e.CurrentMotorTorque, cfg.MinRPM / 1000.0f, 1e-3f) << "the curve at the RPM";

    // Pedal in neutral: (RPM + 1000) x pedal, chased at the fast rate, pulling with full load.
    e = Running(1000.0f);
    in.accelerator = 0.8f;
    e.Step(cfg, in, kDt);
    EXPECT_FLOAT_EQ(e.TargetRPM, 1600.0f);
    EXPECT_FLOAT_EQ(e.EngineRPM, Chased(1000.0f, 1600.0f, cfg.RPMEngineToRPMWheelsFast));
    EXPECT_FLOAT_EQ(e.EngineLoad, 0.8f);
    EXPECT_FLOAT_EQ(e.CurrentAcceleration, 0.8f);
}

TEST(EngineState, InGearTheRpmFollowsTheWheelsThroughTheRatio) {
    const EngineConfig cfg = Config();
    struct Case {
        const char* what;
        int gear;
        float ratio, wheelRpm;
        int turningWheels;
        bool handBrake, hasReverse;
        float target;
    };
    const Case cases[] = {
        {"second gear, rolling forward", 2, 8.0f, 300.0f, 2, false, true, 2400.0f},
        {"reverse, rolling backward", -1, -14.0f, -100.0f, 2, false, true, 1400.0f},
        {"clamped to MaxRPM", 1, 14.0f, 900.0f, 2, false, true, 7000.0f},
        {"rolling against the gear: revs freely", 1, 14.0f, -100.0f, 2, false, true, 1000.0f},
        {"hand brake couples even against the gear", 1, 14.0f, -100.0f, 2, true, true, 1400.0f},
        {"no turning wheel: counted as idle speed", 1, 14.0f, 0.0f, 0, false, true, 7000.0f},
        {"reverse without a reverse gear: idle", -1, -14.0f, -100.0f, 2, false, false, 700.0f},
    };
    for (const Case& c : cases) {
        EngineState e = Running(1000.0f);
        EngineInput in;
        in.accelerator = 0.5f;
        in.gear = c.gear;
        in.gearRatio = c.ratio;
        in.wheelRpm = c.wheelRpm;
        in.turningWheels = c.turningWheels;
        in.handBrake = c.handBrake;
        in.hasReverseGear = c.hasReverse;
        e.Step(cfg, in, kDt);
        EXPECT_FLOAT_EQ(e.TargetRPM, c.target) << c.what;
    }
}

TEST(EngineState, RevLimiterCutsForCutOffTimeAndResumesAtTheTarget) {
    const EngineConfig cfg = Config();
    EngineState e = Running(6000.0f);
    EngineInput in;
    in.accelerator = 1.0f;  // neutral: heads for MaxRPM
    int steps = 0;
    while (!e.Step(cfg, in, kDt).limiterTripped && steps < 100) ++steps;
    ASSERT_TRUE(e.InCutOff);
    EXPECT_GE(e.EngineRPM, cfg.CutOffRPM);
    EXPECT_FLOAT_EQ(e.CutOffTimer, cfg.CutOffTime);

    // The cut: no RPM target, the RPM is pulled down toward TargetCutOffRPM.
    int cutSteps = 0;
    float rpm = e.EngineRPM;
    while (e.InCutOff && cutSteps < 50) {
        const EngineEvents events = e.Step(cfg, in, kDt);
        ++cutSteps;
        if (e.InCutOff) {
            EXPECT_FALSE(events.limiterTripped) << "the limiter holds below the cut-off RPM";
            EXPECT_FLOAT_EQ(e.EngineRPM, Chased(rpm, cfg.TargetCutOffRPM, cfg.RPMEngineToRPMWheelsFast));
            EXPECT_EQ(e.EngineLoad, 0.0f);
        }
        rpm = e.EngineRPM;
    }
    // 0.1 s of timer at 0.02 s a step, then the step that ends it.
    EXPECT_EQ(cutSteps, 6);
    // The ending step sets exactly TargetCutOffRPM and revs on from there in the same step.
    EXPECT_FLOAT_EQ(e.EngineRPM, Chased(cfg.TargetCutOffRPM, cfg.MaxRPM, cfg.RPMEngineToRPMWheelsFast));
}

TEST(EngineState, TorqueFactorTakesTurboBoostTractionAndTheGovernor) {
    EngineConfig cfg = Config();
    cfg.EnableBoost = true;
    cfg.BoostAdditionalPower = 1.0f;
    EngineState e = Running(3000.0f);
    e.BoostAmount = 0.03f;
    EngineInput in;
    in.accelerator = 0.05f;  // too little pedal for traction control to act
    in.boostHeld = true;
    in.gear = 1;
    in.gearRatio = 10.0f;
    in.wheelRpm = 300.0f;  // holds the engine at 3000
    in.turningWheels = 2;
    e.Step(cfg, in, kDt);
    EXPECT_TRUE(e.InBoost);
    EXPECT_FLOAT_EQ(e.BoostAmount, 0.01f);
    EXPECT_FLOAT_EQ(e.CurrentMotorTorque, 2.0f * e.EngineRPM / 1000.0f) << "boost doubles the torque";
    e.Step(cfg, in, kDt);
    EXPECT_EQ(e.BoostAmount, 0.0f) << "spent, never below zero";
    e.Step(cfg, in, kDt);
    EXPECT_FALSE(e.InBoost) << "and never refilled";

    // Blocked control: the held button neither boosts nor spends.
    e.BoostAmount = 1.0f;
    in.blockControl = true;
    e.Step(cfg, in, kDt);
    EXPECT_FALSE(e.InBoost);
    EXPECT_EQ(e.BoostAmount, 1.0f);
    in.blockControl = false;
    in.boostHeld = false;

    // Traction control: slipping driven wheels take torque away.
    in.accelerator = 1.0f;
    in.tractionControl = 1.0f;
    in.hasDriveWheels = true;
    in.driveSlip = 1.4f;
    e.Step(cfg, in, kDt);
    EXPECT_FLOAT_EQ(e.TCSMultiplayer, 0.2f);  // -2 (0.5 + 1.4 - 2)
    EXPECT_FLOAT_EQ(e.CurrentMotorTorque, 0.2f * e.EngineRPM / 1000.0f);
    in.tractionControl = 0.0f;

    // Governor: full torque up to half the speed limit, none at the limit, linear in between.
    cfg.SpeedLimit = 20.0f;
    in.speed = 15.0f;
    e.Step(cfg, in, kDt);
    EXPECT_FLOAT_EQ(e.CurrentMotorTorque, 0.5f * e.EngineRPM / 1000.0f);
    in.speed = 20.0f;
    e.Step(cfg, in, kDt);
    EXPECT_EQ(e.CurrentMotorTorque, 0.0f);

    // Health scales the accelerator the engine takes.
    in.health = 0.5f;
    e.Step(cfg, in, kDt);
    EXPECT_FLOAT_EQ(e.CurrentAcceleration, 0.5f);
}

}  // namespace
