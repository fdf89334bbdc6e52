/*
 * Checks the brake torques and steering angles that the car controller hands to its wheels. Each
 * test builds a fresh world with a slab and a car, lets the springs settle, sets gear, pedals and
 * velocity, and then usually calls FixedUpdate once by hand. That single call covers 0.02 s, so a
 * rate in degrees per second can be checked as an exact angle. Constant curves stand in where a
 * value would otherwise vary with speed or angle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CarRig.h"

using namespace engine;
using namespace vehicle_test;

namespace {
// A car rolling straight at `speed` in neutral, settled on its springs.
CarRig Rolling(World& w, float speed) {
    Slab(w);
    CarRig r = BuildCar(w);
    Steps(w, 30);
    // Neutral keeps the engine from driving the wheels, so the speed set below is not pushed up
    // while the car rolls.
    r.ctrl->SetGear(0);
    r.rb->SetVelocity(r.car->transform().forward() * speed);
    // The wheels settled at standstill, so their state is cleared after the sudden change of speed
    // and three steps follow to build it up again.
    for (WheelCollider* wc : r.wheels) wc->ResetState();
    Steps(w, 3);
    return r;
}
}  // namespace

// The cases bracket two thresholds on the normalised slip, 1.6 at full strength and 2.2 at half. A
// locked wheel with extremumSlip 0.5 reaches 1 / 0.5 = 2.0, which releases the brake at full
// strength but not at half.
TEST(Brakes, AntiLockThresholdFollowsItsStrength) {
    // A locked wheel slides with slip 1: normalised 1 / extremumSlip.
    struct Case {
        float abs;
        float extremumSlip;  // normalised slip of a locked wheel = 1 / this
        bool releases;
    };
    const Case cases[] = {
        {1.0f, 0.5f, true},   // 2.0 > 1.6
        {1.0f, 0.7f, false},  // 1.43 < 1.6
        {0.5f, 0.5f, false},  // 2.0 < 2.2
        {0.5f, 0.4f, true},   // 2.5 > 2.2
    };
    for (const Case& c : cases) {
        World w;
        CarRig r = Rolling(w, 15.0f);
        for (WheelCollider* wc : r.wheels) wc->forwardFriction().extremumSlip = c.extremumSlip;
        // Enough torque to stop the wheels turning at 15 m/s, which the RPM check below relies on.
        for (Wheel& wh : r.ctrl->Wheels) wh.MaxBrakeTorque = 20000.0f;
        r.input->brake = 1.0f;
        Steps(w, 12);  // no ABS yet: the wheels lock and the smoothed slip reaches ~1
        ASSERT_EQ(r.wheels[0]->RPM(), 0.0f);
        const float normalised = r.ctrl->Wheels[0].ForwardSlipNormalized();
        ASSERT_NEAR(normalised, 1.0f / c.extremumSlip, 0.05f);
        // Switched on only once the slip has been measured, and followed by a direct FixedUpdate,
        // so the decision rests on the slip just checked.
        r.ctrl->Steer.ABS = c.abs;
        r.ctrl->FixedUpdate();
        EXPECT_EQ(r.ctrl->ABSIsActive, c.releases) << c.abs << " " << c.extremumSlip;
        EXPECT_EQ(r.wheels[0]->brakeTorque() == 0.0f, c.releases);
    }
}

TEST(Brakes, HandBrakeIgnoresTheFootBrake) {
    World w;
    CarRig r = Rolling(w, 5.0f);
    // The foot brake is held fully down as well, so torque from it would show on the front wheels
    // or raise the rear ones above 1200.
    r.input->brake = 1.0f;
    r.input->handBrake = true;
    Steps(w, 1);
    EXPECT_EQ(r.wheels[0]->brakeTorque(), 0.0f) << "front: no hand brake, foot brake ignored";
    EXPECT_EQ(r.wheels[1]->brakeTorque(), 0.0f);
    EXPECT_EQ(r.wheels[2]->brakeTorque(), 1200.0f);
    EXPECT_EQ(r.wheels[3]->brakeTorque(), 1200.0f);
}

TEST(Brakes, BothPedalsBelowFiveMetresPerSecondBrakeOnlyUndrivenWheels) {
    struct Case {
        float speed;
        bool launch;
    };
    // Speeds on either side of five. Half a pedal puts 600 on the front wheel in both cases; the
    // driven rear wheel is freed at 3 m/s so the car can pull away against the front brakes.
    for (const Case c : {Case{3.0f, true}, Case{8.0f, false}}) {
        World w;
        CarRig r = Rolling(w, c.speed);
        r.ctrl->SetGear(1);
        r.input->accel = 1.0f;
        r.input->brake = 0.5f;
        r.ctrl->FixedUpdate();
        EXPECT_EQ(r.wheels[0]->brakeTorque(), 600.0f) << c.speed;
        EXPECT_EQ(r.wheels[2]->brakeTorque(), c.launch ? 0.0f : 600.0f) << c.speed;
    }
}

TEST(Steering, BothPedalsBelowHelpSpeedTurnTheCarOnTheSpot) {
    World w;
    Slab(w);
    CarRig r = BuildCar(
        w, [](CarController& c) { c.Steer.HandBrakeAngularHelpCurve = AnimationCurve::Constant(10.0f); });
    Steps(w, 30);
    r.ctrl->SetGear(1);
    r.input->accel = 0.3f;
    r.input->brake = 1.0f;
    r.input->steer = 1.0f;
    const float before = r.rb->angularVelocity().y;
    r.ctrl->FixedUpdate();
    // The constant curve makes the gain exact: 0.02 x 10 x 1 x 5 = 1.0 in one step. The difference
    // is taken because a settled car may still have a trace of spin.
    EXPECT_NEAR(r.rb->angularVelocity().y - before, 0.02f * 10.0f * 1.0f * 5.0f, 1e-4f);
    r.input->steer = 0.0f;  // without steering, no turn
    const float mid = r.rb->angularVelocity().y;
    r.ctrl->FixedUpdate();
    EXPECT_NEAR(r.rb->angularVelocity().y, mid, 1e-6f);
}

TEST(Steering, DriftHelpOnlyInAForwardGearAboveHelpSpeed) {
    struct Case {
        int gear;
        float speed;
        bool helps;
    };
    // The first case gets help; each of the others differs from it in the gear or the speed alone,
    // so a failure points at the condition that broke.
    for (const Case c :
         {Case{1, 8.0f, true}, Case{0, 8.0f, false}, Case{-1, 8.0f, false}, Case{1, 1.0f, false}}) {
        World w;
        Slab(w);
        CarRig r = BuildCar(w);
        Steps(w, 30);
        r.ctrl->SetGear(c.gear);
        // Sliding: velocity 20 degrees to the right of the heading.
        const glm::vec3 dir = glm::angleAxis(glm::radians(20.0f), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 1);
        r.rb->SetVelocity(dir * c.speed);
        r.ctrl->FixedUpdate();  // the slide starts: the slip angle jumps (counter-steer of the slide)
        ASSERT_NEAR(r.ctrl->VelocityAngle, 20.0f, 0.5f);
        // Clears the counter-steer left by the first call in both the current and the previous
        // angle, so the next call starts from 0.
        r.ctrl->CurrentSteerAngle = r.ctrl->PrevSteerAngle = 0.0f;
        r.ctrl->FixedUpdate();  // steady slide, no steering input: only the help steers
        // Help: toward 20 x 0.8 = 16 degrees at 200 deg/s, so 4 degrees in one step.
        EXPECT_NEAR(r.ctrl->CurrentSteerAngle, c.helps ? 4.0f : 0.0f, 1e-3f) << c.gear << " " << c.speed;
    }
}

TEST(Steering, SpeedLimitCurveAppliesOnlyMovingForward) {
    struct Case {
        glm::vec3 velocity;  // local
        float expectedAngle;
    };
    const Case cases[] = {
        {{0, 0, 10}, 12.5f},    // forward: half of 25
        {{0, 0, -10}, 25.0f},   // backward: no limit
        {{0, 0, 0.5f}, 25.0f},  // under 1 m/s: no limit
    };
    for (const Case& c : cases) {
        World w;
        Slab(w);
        CarRig r = BuildCar(w, [](CarController& ctrl) {
            ctrl.Steer.SteerLimitCurve = AnimationCurve::Constant(0.5f);
            // 100000 deg/s allows 2000 degrees in one step of 0.02 s, so the angle reaches its
            // target in the single call and the limit alone decides the result.
            ctrl.Steer.SteerChangeSpeedToVelocity = AnimationCurve::Constant(100000.0f);  // no slew
        });
        Steps(w, 30);
        r.ctrl->SetGear(0);
        r.input->steer = 1.0f;
        // The car faces +Z here, so the local velocity can be set directly as a world velocity.
        r.rb->SetVelocity(c.velocity);
        r.ctrl->FixedUpdate();
        EXPECT_NEAR(r.ctrl->CurrentSteerAngle, c.expectedAngle, 1e-3f) << c.velocity.z;
        EXPECT_NEAR(r.wheels[0]->steerAngle(), c.expectedAngle, 1e-3f);
        EXPECT_EQ(r.wheels[2]->steerAngle(), 0.0f) << "rear wheels do not steer";
    }
}

TEST(Steering, SlewRateLimitsHowFastTheWheelsTurn) {
    World w;
    Slab(w);
    CarRig r = BuildCar(
        w, [](CarController& c) { c.Steer.SteerChangeSpeedToVelocity = AnimationCurve::Constant(100.0f); });
    Steps(w, 30);
    r.input->steer = 1.0f;
    r.ctrl->FixedUpdate();
    EXPECT_NEAR(r.ctrl->CurrentSteerAngle, 2.0f, 1e-4f) << "100 deg/s for 0.02 s";
    // PrevSteerAngle keeps the angle from before the step, which is still 0 after the first call.
    EXPECT_NEAR(r.ctrl->PrevSteerAngle, 0.0f, 1e-6f);
}
