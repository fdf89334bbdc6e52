/*
 * Checks how a motorbike balances, turns, crashes, reverses and shifts its weight on the test
 * course. The fixture loads the bike and lets it settle, and the tests then drive it in one of two
 * ways. Riding behaviour comes from named inputs and many simulated steps. Exact limits come from
 * setting the body's velocity by hand and calling FixedUpdate once, so no physics step alters the
 * numbers in between. Those tests write PrevVelocity first, because the crash check compares it
 * with the present velocity.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CourseFixture.h"
#include "vehicle/BikeController.h"

using namespace vehicle_test;

namespace {
struct BikeTest : ::testing::Test {
    Course c;
    BikeController* bike = nullptr;
    void SetUp() override {
        c.Load("Motorbike");
        bike = dynamic_cast<BikeController*>(c.car);
        ASSERT_NE(bike, nullptr);
        c.Steps(60);  // settle
    }
    // Turns the world velocity into the bike's own axes, so z is forward speed and a negative z
    // means rolling back, whichever way the bike faces.
    glm::vec3 LocalVelocity() const { return glm::inverse(bike->RB->rotation()) * bike->RB->velocity(); }
    // Degrees from +Z toward +X, so a right turn raises the value: a forward of (1, 0, 0) gives
    // 90.
    float Heading() const {
        const glm::vec3 f = bike->transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
    // Shifts up, waits 15 steps, then holds full throttle and shifts again above 8000 rpm until
    // third gear. The loop gives up after 600 steps without failing, and the throttle is left at
    // 0.4.
    void RideTo(float speed) {
        bike->NextGear();
        c.Steps(15);
        c.input->Apply("Acceleration", 1.0f);
        for (int i = 0; i < 600 && bike->CurrentSpeed < speed; ++i) {
            c.Steps(1);
            if (bike->EngineRPM > 8000 && bike->CurrentGear() < 3) bike->NextGear();
        }
        c.input->Apply("Acceleration", 0.4f);
    }
};
}  // namespace

TEST_F(BikeTest, StandsUpRidesStraightAndLeansIntoTurns) {
    EXPECT_FALSE(bike->InCrash);
    EXPECT_GT(bike->transform().up().y, 0.99f) << "held upright at rest";
    RideTo(8.0f);
    c.Steps(50);
    EXPECT_LT(std::abs(bike->Lean), 3.0f) << "upright riding straight";
    EXPECT_NEAR(Heading(), 0.0f, 3.0f);
    // Measured after the straight run, so the drift of up to 3 degrees allowed above does not
    // count as part of the turn.
    const float before = Heading();
    c.input->Apply("Steer", 1.0f);
    c.Steps(100);
    EXPECT_FALSE(bike->InCrash);
    EXPECT_GT(Heading() - before, 20.0f) << "turned right";
    EXPECT_LT(bike->Lean, -10.0f) << "leaning right, into the turn";
    EXPECT_GT(bike->Lean, -60.0f) << "and not lying down";
    c.input->Apply("Steer", -1.0f);
    c.Steps(120);
    EXPECT_GT(bike->Lean, 10.0f) << "leaning left in a left turn; steer " << bike->CurrentSteerAngle
                                 << " slip " << bike->VelocityAngle << " input " << c.input->Horizontal()
                                 << " speed " << bike->CurrentSpeed;
    EXPECT_FALSE(bike->InCrash);
}

TEST_F(BikeTest, RollingBackFasterThanFiveOnTheGroundCrashesButNotInTheAir) {
    int crashes = 0;
    bike->OnCrashAction.Add([&] { ++crashes; });
    struct Case {
        float backwards;
        bool crash;
    };
    for (const Case k : {Case{4.5f, false}, Case{5.5f, true}}) {
        bike->ResetVehicle();
        c.Steps(80);
        // The velocity is given in the bike's axes and rotated into the world, so the speed is
        // straight back even if the settled bike is slightly tilted or turned.
        bike->RB->SetVelocity(bike->RB->rotation() * glm::vec3(0, 0, -k.backwards));
        bike->PrevVelocity = LocalVelocity();  // no velocity jump: only the reverse speed counts
        bike->FixedUpdate();
        EXPECT_EQ(bike->InCrash, k.crash) << k.backwards;
    }
    // The counter spans both cases, so one call means that 4.5 raised nothing and 5.5 raised the
    // action once.
    EXPECT_EQ(crashes, 1);
    EXPECT_TRUE(bike->BlockControl);
    EXPECT_NEAR(glm::distance(bike->RB->centerOfMass(), glm::vec3(0, 0.55f, 0)), 0.0f, 1e-4f)
        << "centre of mass back to COM";
    // In the air the same speed is no crash.
    bike->ResetVehicle();
    EXPECT_FALSE(bike->InCrash);
    EXPECT_FALSE(bike->BlockControl);
    bike->transform().SetPosition(bike->transform().position() + glm::vec3(0, 30, 0));
    c.Steps(2);
    bike->RB->SetVelocity(bike->RB->rotation() * glm::vec3(0, 0, -7.0f));
    bike->PrevVelocity = LocalVelocity();
    bike->FixedUpdate();
    EXPECT_FALSE(bike->InCrash);
}

TEST_F(BikeTest, AVelocityJumpOfMoreThanTenInOneStepCrashes) {
    struct Case {
        float jump;
        bool crash;
    };
    for (const Case k : {Case{9.5f, false}, Case{10.5f, true}}) {
        bike->ResetVehicle();
        c.Steps(80);
        bike->PrevVelocity = LocalVelocity();
        // The jump is forward, which keeps the roll-back rule out of it: the change against
        // PrevVelocity is 9.5 or 10.5, either side of ten.
        bike->RB->SetVelocity(bike->RB->velocity() + bike->RB->rotation() * glm::vec3(0, 0, k.jump));
        bike->FixedUpdate();
        EXPECT_EQ(bike->InCrash, k.crash) << k.jump;
    }
}

// The target is the pedal times 3 m/s. Half pedal aims at 1.5, so from 1.45 the step adds just the
// missing 0.05 and not the full 0.1.
TEST_F(BikeTest, ReverseGearPushesTowardTheTargetSpeedByAtMostFiveTimesDt) {
    bike->SetGear(-1);
    struct Case {
        float pedal;
        float start;  // backward speed before the step
        float after;
    };
    const Case cases[] = {
        {1.0f, 0.0f, 0.1f},   // from rest: 5 x 0.02
        {1.0f, 2.95f, 3.0f},  // reaches 3 m/s exactly
        {1.0f, 3.5f, 3.4f},   // too fast: slowed by at most 0.1
        {0.5f, 1.0f, 1.1f},   // half pedal: toward 1.5
        {0.5f, 1.45f, 1.5f},
    };
    for (const Case& k : cases) {
        c.input->Apply("BrakeReverse", k.pedal);
        bike->RB->SetVelocity(bike->RB->rotation() * glm::vec3(0, 0, -k.start));
        bike->PrevVelocity = LocalVelocity();
        bike->FixedUpdate();
        EXPECT_NEAR(-LocalVelocity().z, k.after, 1e-4f) << k.pedal << " from " << k.start;
        EXPECT_FALSE(bike->InCrash);
    }
}

TEST_F(BikeTest, CentreOfMassShiftsOnlyWithPitchInput) {
    // Front wheel higher than the rear (the bike stands nose-up on a slope).
    bike->transform().SetRotation(glm::angleAxis(glm::radians(-15.0f), glm::vec3(1, 0, 0)));
    c.Steps(1);
    struct Case {
        float pitch;
        glm::vec3 com;
    };
    const Case cases[] = {
        {0.0f, {0, 0.55f, 0}},     // no pitch: COM, whatever the heights
        {1.0f, {0, 0.55f, 0.6f}},  // forward with the front high: the full forward shift
        {0.0f, {0, 0.55f, 0}},
    };
    // The cases run in order on one bike: the last returns the pitch to 0 and shows that the shift
    // is taken back.
    for (const Case& k : cases) {
        c.input->Apply("Pitch", k.pitch);
        bike->PrevVelocity = LocalVelocity();
        bike->FixedUpdate();
        EXPECT_NEAR(glm::distance(bike->RB->centerOfMass(), k.com), 0.0f, 1e-3f) << k.pitch;
    }
}
