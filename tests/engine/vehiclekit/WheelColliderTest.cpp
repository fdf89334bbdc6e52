/*
 * Drives a four-wheeled car from the shared rig through fixed physics steps and checks its
 * springs, grip, brakes, steering and wheel pose against hand-worked figures. The usual order is a
 * new World, the slab, then the car, and a second or more of steps to let it settle before torque
 * or steering is applied. Motor torque goes to wheels 2 and 3 and steering to wheels 0 and 1. The
 * figures rest on a 1000 kg car, 0.3 m wheels and 50 steps a second, so a change to the rig
 * changes the limits here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestRig.h"

using namespace engine;
using namespace vehiclekit_test;

namespace {
constexpr float kPi = 3.14159265f;
}

TEST(WheelCollider, CarSettlesOnItsSpringsAndSleepsWithoutJitter) {
    World w;
    Slab(w);
    Rig r = BuildCar(w);
    Steps(w, 100);
    for (WheelCollider* wc : r.wheels) {
        EXPECT_TRUE(wc->IsGrounded());
        // Each spring carries a quarter of 1000 kg: 0.1 m at target plus 2452 N / 35000 N/m.
        EXPECT_NEAR(wc->compression(), 0.1f + 1000 * 9.81f / 4 / 35000.0f, 0.01f);
        EXPECT_NEAR(wc->lastHit().force, 1000 * 9.81f / 4, 60.0f);
    }
    Steps(w, 150);
    EXPECT_LT(glm::length(r.rb->velocity()), 1e-3f);
    const glm::vec3 rest = r.car->transform().position();
    const glm::quat restRot = r.car->transform().rotation();
    Steps(w, 150);
    EXPECT_LT(glm::distance(r.car->transform().position(), rest), 1e-4f) << "no creep, no bounce";
    EXPECT_LT(glm::length(glm::vec3(restRot.x, restRot.y, restRot.z) -
                          glm::vec3(r.car->transform().rotation().x, r.car->transform().rotation().y,
                                    r.car->transform().rotation().z)),
              1e-4f);
    EXPECT_TRUE(r.rb->IsSleeping());
}

TEST(WheelCollider, MotorTorqueRollsTheCarWithoutSlipAndRpmMatchesSpeed) {
    World w;
    Slab(w);
    Rig r = BuildCar(w);
    Steps(w, 50);
    r.wheels[2]->SetMotorTorque(300);
    r.wheels[3]->SetMotorTorque(300);
    Steps(w, 100);  // 2 s at 600 N·m / 0.3 m = 2000 N on 1000 kg: about 2 m/s²
    const float v = ForwardSpeed(r);
    EXPECT_NEAR(v, 4.0f, 0.4f);
    for (WheelCollider* wc : r.wheels) {
        // At 4 m/s a 0.3 m wheel turns about 2.1 times a second, or 127 RPM.
        const float rimSpeed = wc->RPM() / 60.0f * 2 * kPi * 0.3f;
        EXPECT_NEAR(rimSpeed, v, 0.05f) << "a gripping wheel rolls at ground speed";
        EXPECT_LT(std::abs(wc->forwardSlip()), 0.05f);
    }
    r.wheels[2]->SetMotorTorque(-300);
    r.wheels[3]->SetMotorTorque(-300);
    // Five seconds at about -2 m/s² would take 4 m/s to about -6, so the limit of -2 leaves ample
    // room.
    Steps(w, 250);
    EXPECT_LT(ForwardSpeed(r), -2.0f);
    EXPECT_LT(r.wheels[0]->RPM(), 0.0f) << "RPM is signed: negative rolling backwards";
}

TEST(WheelCollider, TooMuchBrakeLocksTheWheelAndMildBrakeDoesNot) {
    struct Case {
        float brake;
        bool locks;
    };
    // At the 0.3 m rim 300 N·m asks for 1000 N, under the 2452 N each wheel carries at rest; 5000
    // N·m asks for about 16700 N, far beyond it.
    for (const Case c : {Case{300, false}, Case{5000, true}}) {
        World w;
        Slab(w);
        Rig r = BuildCar(w);
        Steps(w, 50);
        r.rb->SetVelocity(r.car->transform().forward() * 15.0f);
        // The body is set moving directly, so these steps let the wheels spin up to ground speed
        // before the brakes go on.
        Steps(w, 5);
        for (WheelCollider* wc : r.wheels) wc->SetBrakeTorque(c.brake);
        Steps(w, 10);
        // The car must still be moving, or an RPM of zero would not show a locked wheel.
        ASSERT_GT(ForwardSpeed(r), 5.0f) << c.brake;
        for (WheelCollider* wc : r.wheels) {
            if (c.locks) {
                EXPECT_EQ(wc->RPM(), 0.0f) << "locked";
                EXPECT_NEAR(wc->forwardSlip(), -1.0f, 1e-3f) << "a locked wheel slides at ground speed";
            } else {
                EXPECT_GT(wc->RPM(), 100.0f);
                EXPECT_LT(std::abs(wc->forwardSlip()), 0.05f);
            }
        }
        Steps(w, 400);
        EXPECT_NEAR(ForwardSpeed(r), 0.0f, 1e-3f) << "brakes hold the car at rest";
    }
}

TEST(WheelCollider, HugeTorqueSpinsTheDrivenWheels) {
    World w;
    Slab(w);
    Rig r = BuildCar(w);
    Steps(w, 50);
    r.wheels[2]->SetMotorTorque(4000);
    r.wheels[3]->SetMotorTorque(4000);
    Steps(w, 10);
    EXPECT_GT(r.wheels[2]->forwardSlip(), 1.0f);
    EXPECT_GT(r.wheels[2]->smoothedForwardSlip(), 1.0f);
    EXPECT_LT(std::abs(r.wheels[0]->forwardSlip()), 0.05f) << "the free front wheels still roll";
    EXPECT_GT(ForwardSpeed(r), 0.5f) << "a spinning tyre still pushes";
}

TEST(WheelCollider, PositiveSteerAngleTurnsRight) {
    World w;
    Slab(w);
    Rig r = BuildCar(w);
    Steps(w, 50);
    r.wheels[2]->SetMotorTorque(150);
    r.wheels[3]->SetMotorTorque(150);
    r.wheels[0]->SetSteerAngle(20);
    r.wheels[1]->SetSteerAngle(20);
    Steps(w, 150);
    EXPECT_GT(r.car->transform().position().x, 1.0f) << "moved toward +X";
    EXPECT_GT(r.car->transform().forward().x, 0.2f) << "heading turned toward +X";
}

TEST(WheelCollider, WheelsOffTheGroundSpinFreely) {
    World w;  // no ground
    Rig r = BuildCar(w, {0, 50, 0});
    r.wheels[2]->SetMotorTorque(100);
    Steps(w, 10);
    EXPECT_FALSE(r.wheels[2]->IsGrounded());
    // 100 N·m on 0.5 × 20 kg × 0.3² = 0.9 kg·m², less a little damping.
    EXPECT_NEAR(r.wheels[2]->angularVelocity(), 100.0f / 0.9f * 0.2f, 1.0f);
    r.wheels[2]->SetMotorTorque(0);
    // In one 0.02 s step this torque could change the spin by some 22000 rad/s, while the wheel
    // turns at about 22; without a stop at zero it would run backwards.
    r.wheels[2]->SetBrakeTorque(1e6f);
    Steps(w, 1);
    EXPECT_EQ(r.wheels[2]->angularVelocity(), 0.0f) << "a brake stops the wheel, never reverses it";
}

TEST(WheelCollider, WorldPoseFollowsTheSuspension) {
    World w;
    Slab(w);
    Rig r = BuildCar(w);
    Steps(w, 100);
    glm::vec3 p;
    glm::quat q;
    r.wheels[0]->GetWorldPose(p, q);
    EXPECT_NEAR(p.y, 0.3f, 0.01f) << "the wheel centre sits one radius above the ground";
    r.wheels[0]->SetSteerAngle(30);
    // No step is taken between the two calls, so the new steer angle has to show in the pose at
    // once.
    r.wheels[0]->GetWorldPose(p, q);
    const glm::vec3 fwd = q * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::degrees(std::atan2(fwd.x, fwd.z)), 30.0f, 0.5f);
}
