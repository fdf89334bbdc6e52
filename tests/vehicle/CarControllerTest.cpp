/*
 * Puts a sprung car on a slab in a small physics world and checks how its controller handles
 * gears, engine speed, drag, torque limits and input. A test writes pedal and steering values into
 * r.input, advances the world with Steps, then reads the controller's public state or the torque
 * on its wheels. Pedal changes need a controller step before they show, while gear calls are
 * checked at once. Many expected numbers are worked out from the 0.02 s step and the car's tuning,
 * so changing either shifts the step counts and values below.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CarRig.h"
#include "engine/vehiclekit/DamageableObject.h"

using namespace engine;
using namespace vehicle_test;

namespace {
// Googletest builds a new fixture for each test, so tuning fields, gears and damage changed in one
// test do not reach the next.
struct CarTest : ::testing::Test {
    World w;
    CarRig r;
    void SetUp() override {
        Slab(w);
        r = BuildCar(w);
        Steps(w, 30);  // settle on the springs
    }
    CarController& car() { return *r.ctrl; }
    // Sums the signed torque of the two driven wheels, so zero means no drive and a negative sum
    // means they are driven backwards.
    float DriveTorque() const { return r.wheels[2]->motorTorque() + r.wheels[3]->motorTorque(); }
};
}  // namespace

TEST_F(CarTest, DerivedTablesAreBuiltWhenCreated) {
    // The five ratios line up with gears -1 to 3: reverse is negative, neutral is 0, then come the
    // three forward gears.
    EXPECT_EQ(car().AllGearsRatio, (std::vector<float>{-14.0f, 0.0f, 14.0f, 8.0f, 5.6f}));
    EXPECT_EQ(car().DriveWheels.size(), 2u);
    EXPECT_EQ(car().SteeringWheels.size(), 2u);
    EXPECT_FLOAT_EQ(car().MaxMotorTorquePerWheel(), 40.0f);
    EXPECT_EQ(car().CarControl(), r.input) << "the command source found on the same object";
}

TEST_F(CarTest, NeutralRevsWithoutDriveTorque) {
    car().SetGear(0);
    r.input->accel = 1.0f;
    // Engine speed is sampled before each step because the controller derives its target from the
    // value left by the previous one.
    float rpm = car().EngineRPM;
    for (int i = 0; i < 20; ++i) {
        Steps(w, 1);
        const float target = std::clamp((rpm + 1000.0f) * 1.0f, car().Engine.MinRPM, car().Engine.MaxRPM);
        EXPECT_FLOAT_EQ(car().TargetRPM, target);
        // The engine closes 15 x 0.02 = 0.3 of the gap per step. From 700 RPM at full pedal the
        // target is 1700, so one step gives 700 + 0.3 x 1000 = 1000.
        EXPECT_NEAR(car().EngineRPM, rpm + (target - rpm) * std::min(1.0f, 15.0f * 0.02f), 0.5f);
        EXPECT_EQ(DriveTorque(), 0.0f);
        rpm = car().EngineRPM;
    }
    r.input->accel = 0.4f;  // half the pedal: (RPM + 1000) x 0.4, clamped
    Steps(w, 1);
    EXPECT_FLOAT_EQ(car().TargetRPM, std::clamp((rpm + 1000.0f) * 0.4f, 700.0f, 7000.0f));
    EXPECT_LT(std::abs(car().CurrentSpeed), 0.05f) << "the car did not move";
}

TEST_F(CarTest, ShiftTimerBlocksNextAndPrevButNotSetGear) {
    std::vector<int> events;
    car().OnChangeGearAction.Add([&](int g) { events.push_back(g); });
    car().SetGear(1);
    // SetGear starts no shift timer, which is why this call straight after it goes through.
    car().NextGear();  // 1 -> 2, timer 0.3 s
    EXPECT_EQ(car().CurrentGear(), 2);
    EXPECT_TRUE(car().InChangeGear());
    Steps(w, 10);  // 0.2 s
    car().NextGear();
    car().PrevGear();
    EXPECT_EQ(car().CurrentGear(), 2) << "ignored during the shift";
    car().SetGear(3);
    EXPECT_EQ(car().CurrentGear(), 3) << "SetGear is not blocked";
    // 16 steps make 0.32 s since NextGear. PrevGear works again here, so the SetGear call in
    // between did not restart the timer.
    Steps(w, 6);  // past 0.3 s
    car().PrevGear();
    EXPECT_EQ(car().CurrentGear(), 2);
    EXPECT_FLOAT_EQ(car().ChangeGearTimer, car().Gearbox.ChangeDownGearTime);
    car().SetGear(2);  // the same gear again
    EXPECT_EQ(events, (std::vector<int>{1, 2, 3, 2})) << "no event without a change";
    // Ignored, because the PrevGear above started a timer of its own and no step has run since.
    car().NextGear();
    EXPECT_EQ(car().CurrentGear(), 2);
}

TEST_F(CarTest, NextGearStopsAtTopAndPrevGearAtReverse) {
    car().SetGear(3);
    // No shift timer is running after SetGear, so it is the end of the gear range that stops this
    // call.
    car().NextGear();
    EXPECT_EQ(car().CurrentGear(), 3);
    car().SetGear(-1);
    car().PrevGear();
    EXPECT_EQ(car().CurrentGear(), -1);
}

TEST_F(CarTest, FullPedalSelectsDefaultDrag) {
    struct Case {
        float pedal;
        float drag;
    };
    car().defaultDrag = 0.02f;
    car().stoppingDrag = 1.0f;
    // Only a pedal of exactly 1 gives defaultDrag; 0.99 still gets stoppingDrag. The last case
    // shows that the drag returns once the pedal is released.
    for (const Case c : {Case{0.99f, 1.0f}, Case{1.0f, 0.02f}, Case{0.0f, 1.0f}}) {
        r.input->accel = c.pedal;
        Steps(w, 1);
        EXPECT_FLOAT_EQ(r.rb->drag(), c.drag) << c.pedal;
    }
}

TEST_F(CarTest, SpeedLimitTapersTheTorque) {
    car().Engine.SpeedLimit = 20.0f;
    car().SetGear(1);
    r.input->accel = 1.0f;
    struct Case {
        float speed, factor;
    };
    // Torque is whole up to half the limit, then falls in a straight line to zero at the limit: at
    // 15 of 20 it is 2 x (1 - 15/20) = 0.5. Above the limit it stays at 0 and does not turn
    // negative.
    for (const Case c : {Case{0, 1}, Case{10, 1}, Case{15, 0.5f}, Case{20, 0}, Case{25, 0}}) {
        // FixedUpdate is called directly, so the world does not step and the velocity set here is
        // the one the controller sees.
        r.rb->SetVelocity(r.car->transform().forward() * c.speed);
        car().FixedUpdate();  // one controller step at exactly this speed
        EXPECT_NEAR(car().CurrentMotorTorque, c.factor, 1e-3f) << c.speed;
    }
}

TEST_F(CarTest, EngineStartsAboveHalfPedalOnly) {
    car().StopEngine();
    int starts = 0;
    car().OnStartEngineAction.Add([&](float d) {
        ++starts;
        EXPECT_FLOAT_EQ(d, 0.5f);
    });
    // The threshold itself must not start the engine; the comparison is strict.
    r.input->accel = 0.5f;
    Steps(w, 5);
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(car().EngineIsOn);
    r.input->accel = 0.51f;
    // 0.1 s into a 0.5 s start, engine speed is already between zero and idle while EngineIsOn is
    // still false.
    Steps(w, 5);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(car().EngineIsOn) << "still starting";
    EXPECT_GT(car().EngineRPM, 0.0f);
    EXPECT_LT(car().EngineRPM, car().Engine.MinRPM);
    Steps(w, 25);  // past the 0.5 s start
    EXPECT_EQ(starts, 1) << "one start routine at a time";
    EXPECT_TRUE(car().EngineIsOn);
}

TEST_F(CarTest, DeadEngineDoesNotStart) {
    auto* part = r.car->AddComponent<DamageableObject>();
    part->SetDamage(1000);
    car().EngineDamageableObject = part;
    car().StopEngine();
    r.input->accel = 1.0f;
    // 0.8 s is longer than the 0.5 s start, so a start that had been allowed would have finished
    // by now.
    Steps(w, 40);
    EXPECT_FALSE(car().EngineIsOn) << "health 0 is never >= a random number in (0, 1]";
    EXPECT_EQ(car().CurrentAcceleration, 0.0f);
}

TEST_F(CarTest, ReverseWithoutAReverseGearHasNoDrive) {
    // Clearing the flag does not remove -1 from the gear range; it only leaves that gear without
    // drive.
    car().Gearbox.HasRGear = false;
    car().SetGear(0);
    car().PrevGear();
    EXPECT_EQ(car().CurrentGear(), -1) << "reverse is reachable anyway";
    r.input->accel = 1.0f;
    Steps(w, 20);
    EXPECT_EQ(DriveTorque(), 0.0f);
    EXPECT_FLOAT_EQ(car().TargetRPM, car().Engine.MinRPM) << "raw target 0, clamped to idle";
    EXPECT_LT(car().CurrentSpeed, 0.05f);
}

TEST_F(CarTest, ReverseGearDrivesBackwards) {
    car().SetGear(-1);
    r.input->accel = 1.0f;
    Steps(w, 60);
    // The negative reverse ratio turns a positive pedal into negative wheel torque.
    EXPECT_LT(DriveTorque(), 0.0f);
    EXPECT_GT(car().GetCurrentSpeed(), 1.0f) << "telemetry speed is the magnitude";
    EXPECT_EQ(car().VehicleDirection, -1) << "the direction comes from the velocity along the car";
}

TEST_F(CarTest, RevLimiterHoldsForCutOffTimeAndEndsAtTarget) {
    car().SetGear(0);
    r.input->accel = 1.0f;
    int backfires = 0;
    car().BackFireAction.Add([&] { ++backfires; });
    // A probability of 1 takes chance out of the backfire count.
    car().Engine.ProbabilityBackfire = 1.0f;
    // Bounds the wait to 200 steps, or 4 s, so a limiter that never triggers fails the assertion
    // instead of hanging the test.
    int guard = 0;
    while (!car().InCutOff && guard++ < 200) Steps(w, 1);
    ASSERT_TRUE(car().InCutOff);
    EXPECT_GE(backfires, 1);
    int cutSteps = 0;
    while (car().InCutOff && cutSteps < 50) {
        Steps(w, 1);
        ++cutSteps;
    }
    // 0.1 s of timer at 0.02 s per step, then the step that ends it.
    EXPECT_EQ(cutSteps, 6);
    // The ending step sets exactly TargetCutOffRPM, then chases the neutral target from there.
    const float target = std::min(car().Engine.MaxRPM, car().Engine.TargetCutOffRPM + 1000.0f);
    // Where the target is not capped by MaxRPM the gap is 1000, so the result is TargetCutOffRPM +
    // 300.
    EXPECT_FLOAT_EQ(car().EngineRPM,
                    car().Engine.TargetCutOffRPM + (target - car().Engine.TargetCutOffRPM) * (15.0f * 0.02f));
}

TEST_F(CarTest, GearTelemetryAndReset) {
    car().SetGear(2);
    r.input->accel = 1.0f;
    Steps(w, 20);
    EXPECT_EQ(car().GetCurrentGear(), 2);
    EXPECT_EQ(car().GetMaxRPM(), 7000.0f);
    // Neutral and idle speed are checked with no step in between, so the reset has to apply them
    // itself.
    car().ResetVehicle();
    EXPECT_EQ(car().CurrentGear(), 0);
    EXPECT_FLOAT_EQ(car().EngineRPM, car().Engine.MinRPM);
    EXPECT_TRUE(car().EngineIsOn) << "a reset leaves the engine running";
}

TEST_F(CarTest, BlockedControlReadsAsZero) {
    car().SetGear(1);
    r.input->accel = 1.0f;
    r.input->steer = 1.0f;
    r.input->handBrake = true;
    // The inputs stay held, but the controller reads them all as released. That includes the
    // handbrake, so blocking control does not hold the car in place.
    car().BlockControl = true;
    Steps(w, 5);
    EXPECT_EQ(car().CurrentAcceleration, 0.0f);
    EXPECT_EQ(car().HorizontalControl, 0.0f);
    EXPECT_FALSE(car().InHandBrake);
}

// ---- automatic gearbox

TEST_F(CarTest, AutomaticGearboxPicksFirstReverseAndNeutral) {
    car().SetAutomaticControl(true);
    car().SetCurrentGear(0);
    r.input->accel = 1.0f;
    Steps(w, 1);
    EXPECT_EQ(car().CurrentGear(), 1) << "accelerator in neutral selects first";
    int upshiftAt = -1;
    // Engine speed is read on the very step that changes gear, before it can drift, which makes
    // the 150 RPM window meaningful. If no upshift comes within 300 steps, upshiftAt stays -1 and
    // the check after the loop fails.
    for (int i = 0; i < 300 && upshiftAt < 0; ++i) {
        Steps(w, 1);
        if (car().CurrentGear() == 2) {
            upshiftAt = i;
            EXPECT_GT(car().EngineRPM, car().Engine.RPMToNextGear)
                << "upshifts once the engine passes RPMToNextGear";
            EXPECT_LT(car().EngineRPM, car().Engine.RPMToNextGear + 150.0f) << "and not later";
        }
    }
    EXPECT_GT(upshiftAt, 0);
    r.input->accel = 0.0f;
    r.input->brake = 1.0f;
    // These 6 s have to cover both braking to a stop and the change into reverse, since the brake
    // pedal selects reverse only at standstill.
    Steps(w, 300);
    EXPECT_EQ(car().CurrentGear(), -1) << "stopped, the brake pedal selects reverse";
    EXPECT_FLOAT_EQ(car().CurrentAcceleration, 1.0f) << "pedals swap in automatic reverse";
    EXPECT_FLOAT_EQ(car().CurrentBrake, 0.0f);
    Steps(w, 50);
    EXPECT_GT(car().GetCurrentSpeed(), 1.0f);
    EXPECT_EQ(car().VehicleDirection, -1) << "the brake pedal drives backwards";
}
