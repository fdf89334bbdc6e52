// Every vehicle prefab drives like a real one of its class, measured on the test course as a
// player drives it: the gearbox in the player's hands (neutral, manual, shifting up at the
// prefab's own shift point), the pedals and the steering full on or full off as keys give them.
// One row per prefab: the sprint time, the top speed in the top gear (each higher gear reaching
// a higher one), the stopping distance, and a lane change that leaves the car on its heading.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "CourseFixture.h"
#include "engine/core/GameObject.h"

using namespace vehicle_test;

namespace {

struct ClassRow {
    const char* prefab;
    float sprintKmh;                  ///< the sprint is timed from rest to this speed
    float sprintMin, sprintMax;       ///< s
    float topMin, topMax;             ///< km/h, in the top gear
    float brakeFromKmh;               ///< the stop is measured from this speed
    float brakeMin, brakeMax;         ///< m
    float laneChangeKmh;              ///< the lane change is driven at this speed
};

// A small petrol hatchback (0-100 in 13-16 s, 150-165 km/h), a compact 1.2-1.5 l sedan (a little
// quicker and faster), a compact diesel SUV (heavier: between the two to 100, a little slower at
// the top), a 150 cc commuter motorbike (quick to 60, about 110-125 km/h). Cars stop from
// 100 km/h in 36-45 m, the bike from 60 in 14-20 m.
const ClassRow kClasses[] = {
    {"Santro", 100, 13.0f, 16.0f, 150, 165, 100, 36, 45, 60},
    {"Sedan", 100, 11.0f, 13.5f, 165, 185, 100, 36, 45, 60},
    {"SUV", 100, 12.0f, 15.0f, 155, 175, 100, 36, 45, 60},
    {"Motorbike", 60, 4.0f, 6.5f, 105, 125, 60, 14, 20, 60},
};

struct ClassFigures : ::testing::TestWithParam<ClassRow> {
    Course c;
    // Loads the prefab on the course (its runway runs on for 4 km) and lets it settle in neutral.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(c.Load(GetParam().prefab));
        c.Steps(50);
    }
    // One physics step with the accelerator full on; shifts up (as a driver by ear) when the
    // engine passes the prefab's own shift point, up to `topGear`.
    void FullThrottleStep(int topGear) {
        c.input->Apply("Acceleration", 1.0f);
        if (c.car->EngineRPM > c.car->Engine.RPMToNextGear && c.car->CurrentGear() < topGear &&
            !c.car->InChangeGear())
            c.car->NextGear();
        c.Steps(1);
    }
    // The runway of the course ends 4.3 km on: a run stops before it.
    bool OnTheRunway() const { return c.Position().z < 4200.0f; }
    int TopGear() const { return static_cast<int>(c.car->Gearbox.GearsRatio.size()); }
    float Heading() const {
        const glm::vec3 f = c.car->transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
    // Into first from neutral, as the gear key does, and wait out the shift.
    void FirstGear() {
        c.car->NextGear();
        c.Steps(20);
    }
};

// The highest speed held in `gear` (km/h): full throttle from rest, shifting up to `gear` and
// holding it until the speed settles (or `limit` seconds have gone).
float TopSpeedIn(ClassFigures& f, int gear, float limit) {
    f.FirstGear();
    float top = 0.0f, settledAt = 0.0f, mark = 0.0f;
    for (int i = 0; i < static_cast<int>(limit / kStep) && f.OnTheRunway(); ++i) {
        f.FullThrottleStep(gear);
        const float kmh = f.c.Kmh();
        if (kmh > mark + 0.2f) {
            mark = kmh;
            settledAt = static_cast<float>(i) * kStep;
        }
        top = std::max(top, kmh);
        if (f.c.car->CurrentGear() == gear && static_cast<float>(i) * kStep - settledAt > 6.0f) break;
    }
    return top;
}

TEST_P(ClassFigures, SprintsAndReachesItsTopSpeedInTheTopGear) {
    const ClassRow& k = GetParam();
    FirstGear();
    float sprint = -1.0f, top = 0.0f;
    for (int i = 1; i <= static_cast<int>(120.0f / kStep) && OnTheRunway(); ++i) {
        FullThrottleStep(TopGear());
        if (sprint < 0 && c.Kmh() >= k.sprintKmh) sprint = static_cast<float>(i) * kStep;
        top = std::max(top, c.Kmh());
    }
    EXPECT_EQ(c.car->CurrentGear(), TopGear());
    EXPECT_GE(sprint, k.sprintMin) << "0-" << k.sprintKmh << " km/h";
    EXPECT_LE(sprint, k.sprintMax) << "0-" << k.sprintKmh << " km/h";
    EXPECT_GE(top, k.topMin);
    EXPECT_LE(top, k.topMax);
    RecordProperty("sprintSeconds", std::to_string(sprint));
    RecordProperty("topKmh", std::to_string(top));
    std::printf("[figures] %s: 0-%.0f km/h %.2f s, top %.1f km/h\n", k.prefab, k.sprintKmh, sprint, top);
}

TEST_P(ClassFigures, EachHigherGearReachesAHigherTopSpeed) {
    float below = 0.0f;
    std::string tops;
    for (int gear = 1; gear <= TopGear(); ++gear) {
        ASSERT_NO_FATAL_FAILURE(SetUp());
        const float top = TopSpeedIn(*this, gear, 120.0f);
        EXPECT_GT(top, below + 3.0f) << "gear " << gear << " tops out at " << top << " km/h, gear "
                                     << gear - 1 << " at " << below;
        below = top;
        tops += std::to_string(static_cast<int>(std::lround(top))) + " ";
    }
    RecordProperty("gearTopKmh", tops);
    std::printf("[figures] %s: top per gear %s\n", GetParam().prefab, tops.c_str());
}

TEST_P(ClassFigures, StopsWithinItsClassDistance) {
    const ClassRow& k = GetParam();
    FirstGear();
    for (int i = 0; i < static_cast<int>(60.0f / kStep) && c.Kmh() < k.brakeFromKmh; ++i)
        FullThrottleStep(TopGear());
    ASSERT_GE(c.Kmh(), k.brakeFromKmh);
    c.input->Apply("Acceleration", 0.0f);
    c.input->Apply("BrakeReverse", 1.0f);
    const glm::vec3 start = c.Position();
    for (int i = 0; i < 1000 && c.car->CurrentSpeed > 0.05f; ++i) c.Steps(1);
    const float distance = glm::length(glm::vec2(c.Position().x - start.x, c.Position().z - start.z));
    EXPECT_LT(c.car->CurrentSpeed, 0.05f);
    EXPECT_GE(distance, k.brakeMin) << k.brakeFromKmh << "-0 km/h";
    EXPECT_LE(distance, k.brakeMax) << k.brakeFromKmh << "-0 km/h";
    RecordProperty("stopMetres", std::to_string(distance));
    std::printf("[figures] %s: %.0f-0 km/h in %.1f m\n", k.prefab, k.brakeFromKmh, distance);
}

// A lane change with the steering keys: left held for `hold` seconds, right for as long, then
// released; the accelerator full on below the speed and off above it, as a driver holds a speed
// with a key. The car ends a lane or so across, within 2 degrees of the heading it started on.
TEST_P(ClassFigures, LaneChangeWithTheKeysReturnsToTheHeading) {
    const ClassRow& k = GetParam();
    FirstGear();
    auto holdSpeed = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            if (c.Kmh() < k.laneChangeKmh) {
                FullThrottleStep(TopGear());
            } else {
                c.input->Apply("Acceleration", 0.0f);
                c.Steps(1);
            }
        }
    };
    holdSpeed(static_cast<int>(25.0f / kStep));
    ASSERT_NEAR(c.Kmh(), k.laneChangeKmh, 5.0f);
    const glm::vec3 side = c.car->transform().right();
    std::string results;
    for (float hold : {0.4f, 0.7f, 1.0f}) {
        SCOPED_TRACE(hold);
        holdSpeed(100);  // straight and steady
        const float heading = Heading();
        const glm::vec3 from = c.Position();
        const int steps = static_cast<int>(std::lround(hold / kStep));
        c.input->Apply("Steer", -1.0f);
        holdSpeed(steps);
        c.input->Apply("Steer", 1.0f);
        holdSpeed(steps);
        c.input->Apply("Steer", 0.0f);
        holdSpeed(static_cast<int>(3.0f / kStep));
        float off = Heading() - heading;
        off = std::remainder(off, 360.0f);
        const float across = std::abs(glm::dot(c.Position() - from, side));
        EXPECT_LE(std::abs(off), 2.0f) << k.prefab << " ends " << off << " degrees off its heading";
        EXPECT_GT(across, 0.5f) << "the car moved across";
        EXPECT_GT(c.car->transform().up().y, 0.9f) << "upright";
        results += std::to_string(hold) + "s: " + std::to_string(off) + " deg, " + std::to_string(across) + " m; ";
    }
    RecordProperty("laneChange", results);
    std::printf("[figures] %s: lane change %s\n", k.prefab, results.c_str());
}

INSTANTIATE_TEST_SUITE_P(Prefabs, ClassFigures, ::testing::ValuesIn(kClasses),
                         [](const ::testing::TestParamInfo<ClassRow>& info) { return info.param.prefab; });

}  // namespace
