// The driving figures of every car on the test course: acceleration with manual shifts,
// braking with anti-lock, the turning circle at walking pace, rest, and a wall at speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CourseFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

using namespace vehicle_test;

namespace {
const char* kCars[] = {"Santro", "Sedan", "SUV"};

struct Figures : ::testing::TestWithParam<const char*> {
    Course c;
    // Full throttle from rest, shifting up at `shiftRpm` (a driver's ear, not the limiter).
    // Returns the seconds from pressing the pedal until `kmh`, or -1 if not within `limit` s.
    float Accelerate(float kmh, float shiftRpm = 5500.0f, float limit = 15.0f) {
        c.car->NextGear();  // into first, from neutral
        c.Steps(15);        // the shift takes 0.3 s
        c.input->Apply("Acceleration", 1.0f);
        for (int i = 1; i <= static_cast<int>(limit / kStep); ++i) {
            c.Steps(1);
            if (c.car->EngineRPM > shiftRpm && c.car->CurrentGear() < 3) c.car->NextGear();
            if (c.Kmh() >= kmh) return static_cast<float>(i) * kStep;
        }
        return -1.0f;
    }
};
}  // namespace

TEST_P(Figures, FromZeroToFiftyInFiveToEightSeconds) {
    c.Load(GetParam());
    c.Steps(100);  // settle
    const float t = Accelerate(50.0f);
    EXPECT_GE(t, 5.0f) << GetParam();
    EXPECT_LE(t, 8.0f) << GetParam();
    EXPECT_LE(c.car->CurrentGear(), 3) << "first and second (at most third) gear";
    RecordProperty("zeroToFifty", std::to_string(t));
}

TEST_P(Figures, StopsFromFiftyWithinFifteenMetresWithoutLockingAWheel) {
    c.Load(GetParam());
    c.Steps(100);
    ASSERT_GT(Accelerate(50.0f), 0.0f);
    c.input->Apply("Acceleration", 0.0f);
    c.input->Apply("BrakeReverse", 1.0f);
    const glm::vec3 start = c.Position();
    int lockedSteps[4] = {};
    int maxLocked = 0, absSteps = 0;
    for (int i = 0; i < 400 && c.car->CurrentSpeed > 0.05f; ++i) {
        c.Steps(1);
        absSteps += c.car->ABSIsActive ? 1 : 0;
        for (std::size_t w = 0; w < 4; ++w) {
            const bool locked = c.car->Wheels[w].RPM() == 0.0f && c.car->CurrentSpeed > 2.0f;
            lockedSteps[w] = locked ? lockedSteps[w] + 1 : 0;
            maxLocked = std::max(maxLocked, lockedSteps[w]);
        }
    }
    const float distance = glm::length(glm::vec2(c.Position().x - start.x, c.Position().z - start.z));
    EXPECT_LT(distance, 15.0f) << GetParam();
    EXPECT_GT(distance, 8.0f) << GetParam() << ": no car stops this hard";
    EXPECT_LE(maxLocked, 5) << GetParam() << ": a wheel stayed locked for " << maxLocked << " steps";
    EXPECT_LT(c.car->CurrentSpeed, 0.05f);
    RecordProperty("stopDistance", std::to_string(distance));
    RecordProperty("absSteps", std::to_string(absSteps));
    RecordProperty("maxLockedSteps", std::to_string(maxLocked));
}

TEST_P(Figures, TurningCircleAtWalkingPaceIsNineToTwelveMetres) {
    c.Load(GetParam(), R"([{"t": 0, "action": "Steer", "value": 1}])");
    c.Steps(50);
    c.car->NextGear();
    c.Steps(15);
    // The driver holds walking pace (5 km/h) with the accelerator.
    auto drive = [&] {
        c.input->Apply("Acceleration", std::clamp((5.0f - c.Kmh()) * 0.1f, 0.0f, 0.3f));
        c.Steps(1);
    };
    // The outer front wheel (the left one in a right turn) traces the circle.
    const engine::WheelCollider* outer = c.car->Wheels[0].wheelCollider.Get();
    ASSERT_NE(outer, nullptr);
    for (int i = 0; i < 250; ++i) drive();  // settle into the circle
    float maxKmh = 0.0f;
    std::vector<glm::vec2> track;
    for (int i = 0; i < 1500; ++i) {
        drive();
        maxKmh = std::max(maxKmh, c.Kmh());
        glm::vec3 p;
        glm::quat q;
        outer->GetWorldPose(p, q);
        track.emplace_back(p.x, p.z);
    }
    float diameter = 0.0f;
    for (std::size_t i = 0; i < track.size(); i += 5)
        for (std::size_t j = i + 1; j < track.size(); j += 5)
            diameter = std::max(diameter, glm::distance(track[i], track[j]));
    EXPECT_GE(diameter, 9.0f) << GetParam();
    EXPECT_LE(diameter, 12.0f) << GetParam();
    EXPECT_GT(maxKmh, 3.0f) << "moving";
    EXPECT_LT(maxKmh, 7.0f) << "at walking pace";
    RecordProperty("turningCircle", std::to_string(diameter));
    RecordProperty("turningSpeedKmh", std::to_string(maxKmh));
}

TEST_P(Figures, ComesToRestAndStaysThereWithoutJitter) {
    c.Load(GetParam());
    c.Steps(150);
    const glm::vec3 p0 = c.Position();
    const glm::quat q0 = c.car->transform().rotation();
    c.Steps(150);
    EXPECT_LT(glm::distance(c.Position(), p0), 1e-3f) << GetParam();
    EXPECT_LT(glm::length(glm::vec4(q0.x, q0.y, q0.z, q0.w) -
                          glm::vec4(c.car->transform().rotation().x, c.car->transform().rotation().y,
                                    c.car->transform().rotation().z, c.car->transform().rotation().w)),
              1e-4f);
    EXPECT_LT(c.car->CurrentSpeed, 1e-3f);
    EXPECT_TRUE(c.car->RB->IsSleeping()) << GetParam();
    // The wheels carry it: the body is clear of the ground and level.
    EXPECT_NEAR(c.Position().y, 0.0f, 0.06f);
    EXPECT_GT(c.car->transform().up().y, 0.999f);
}

TEST_P(Figures, DoesNotTunnelIntoTheWallAtTwentyMetresPerSecond) {
    c.Load(GetParam());
    engine::GameObject* wall = c.world->Find("Wall");
    ASSERT_NE(wall, nullptr);
    const float face = wall->transform().position().z - 0.5f;
    c.car->transform().SetPosition({-40.0f, 0.02f, face - 15.0f});
    c.Steps(20);
    c.car->RB->SetVelocity({0, 0, 20.0f});
    float front = -1e9f;
    for (int i = 0; i < 100; ++i) {
        c.Steps(1);
        front = std::max(front, c.Position().z);
    }
    const float halfLength = c.car->GetComponent<engine::BoxCollider>()->size().z * 0.5f;
    EXPECT_LT(front + halfLength, face + 0.3f) << GetParam() << ": the body went into the wall";
    EXPECT_LT(c.Position().z, face) << "still on the near side";
    EXPECT_GT(c.Position().y, -0.5f) << "not pushed through the ground either";
}

INSTANTIATE_TEST_SUITE_P(Cars, Figures, ::testing::ValuesIn(kCars));
