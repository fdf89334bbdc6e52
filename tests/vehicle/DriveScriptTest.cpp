/*
 * Checks the scripted drive from its JSON text to the car's motion. The parser tests cover
 * rejected and reordered entries. The control test then plays one script against a real car,
 * stepping the world to chosen moments and reading gear, lights and steering there. The trace test
 * checks rounding, row timing and row text, and the last test runs the same drive twice in
 * separate worlds and compares the recorded floats bit for bit.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "CourseFixture.h"
#include "shell/util/RoundHalfToEven.h"
#include "engine/vehiclekit/CarLighting.h"
#include "vehicle/DriveTrace.h"

using namespace vehicle_test;

TEST(InputScript, RejectsBadEntriesWithTheirIndex) {
    struct Case {
        const char* text;
        const char* message;  // part of the error
    };
    // Indexes in the messages count from zero: the "Fly" case puts a valid entry first, so its
    // error must name entry 1.
    const Case cases[] = {
        {R"({"t": 0})", "JSON array"},
        {R"([{"t": -1, "action": "Steer", "value": 0}])", "entry 0: \"t\""},
        {R"([{"t": 0, "action": "Steer", "value": 0}, {"t": 1, "action": "Fly", "value": 1}])",
         "entry 1: unknown action"},
        {R"([{"t": 0, "action": "Steer"}])", "\"value\" is missing"},
        {R"([{"t": 0, "action": "Steer", "value": "left"}])", "number or a bool"},
        {R"([{"t": 0, "action": "Acceleration", "value": 1.5}])", "from 0 to 1"},
        {R"([{"t": 0, "action": "Steer", "value": -1.01}])", "from -1 to 1"},
        {R"([{"t": 0, "action": "SetGear", "value": 1.5}])", "whole gear"},
        {R"([5])", "entry 0: must be an object"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(nlohmann::json::parse(c.text), error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
    }
    std::string error;
    EXPECT_FALSE(InputScript::Load("/nonexistent/script.json", error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

// Entries go in at 2, 1, 1, 0 and must come out at 0, 1, 1, 2. The two NextGear entries share a
// time, so only a stable order keeps the press before its release; swapped, the key would end up
// held.
TEST(InputScript, SortsByTimeKeepingFileOrderAtEqualTimes) {
    std::string error;
    auto s = InputScript::Parse(nlohmann::json::parse(R"([
        {"t": 2, "action": "Steer", "value": 1},
        {"t": 1, "action": "NextGear", "value": true},
        {"t": 1, "action": "NextGear", "value": false},
        {"t": 0, "action": "SetGear", "value": -1}])"),
                                error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->entries().size(), 4u);
    EXPECT_EQ(s->entries()[0].action, "SetGear");
    // Bools are stored as floats, true as 1 and false as 0, which also tells the two equal-time
    // entries apart.
    EXPECT_EQ(s->entries()[1].value, 1.0f);
    EXPECT_EQ(s->entries()[2].value, 0.0f);
    EXPECT_EQ(s->entries()[3].kind, InputScript::Kind::Axis);
    EXPECT_DOUBLE_EQ(s->duration(), 2.0);
}

// Each check depends on the running total of 0.02 s steps since the load, so changing one step
// count moves every later check against the script.
TEST(ScriptedCarControl, ActionsMeanWhatTheDriversKeysMean) {
    Course c;
    c.Load("Santro", R"([
        {"t": 0.0, "action": "Acceleration", "value": 0.4},
        {"t": 0.5, "action": "NextGear", "value": true},
        {"t": 0.6, "action": "NextGear", "value": true},
        {"t": 1.0, "action": "NextGear", "value": false},
        {"t": 1.1, "action": "NextGear", "value": true},
        {"t": 1.5, "action": "LeftTurnSignal", "value": true},
        {"t": 2.0, "action": "Steer", "value": -1},
        {"t": 2.5, "action": "Steer", "value": 1},
        {"t": 3.0, "action": "SetGear", "value": 4}])");
    EXPECT_EQ(c.car->CurrentGear(), 0) << "bound like a player: neutral";
    EXPECT_FALSE(c.car->Gearbox.AutomaticGearBox);
    c.Steps(1);
    EXPECT_FLOAT_EQ(c.input->Acceleration(), 0.4f) << "entries at 0 act on the first frame";
    c.Steps(29);  // 0.6 s
    EXPECT_EQ(c.car->CurrentGear(), 1) << "one press, the key is still held at 0.6 s";
    c.Steps(30);  // 1.2 s
    EXPECT_EQ(c.car->CurrentGear(), 2) << "released and pressed again";
    c.Steps(20);  // 1.6 s
    EXPECT_EQ(c.car->GetComponent<engine::CarLighting>()->CurrentTurnsStates(), engine::TurnsStates::Left);
    c.Steps(25);  // 2.1 s: steering eases toward -1 at 10 per second
    EXPECT_NEAR(c.input->Horizontal(), -1.0f, 1e-5f);
    c.Steps(26);  // 2.62 s: 0.12 s after the jump to +1
    // At 10 per second the axis moves 0.2 a step: six steps from -1 give -1 + 1.2 = 0.2. The
    // tolerance of 0.11 is just over half a step, so being one whole step early or late fails.
    EXPECT_NEAR(c.input->Horizontal(), 0.2f, 0.11f);
    c.Steps(10);  // 2.82 s
    EXPECT_FLOAT_EQ(c.input->Horizontal(), 1.0f) << "-1 to +1 takes 0.2 s";
    c.Steps(10);
    EXPECT_EQ(c.car->CurrentGear(), 4);
}

TEST(DriveTrace, RowsAtTenHertzWithSpeedRoundedAsTheRulesReadIt) {
    struct Case {
        float kmh;
        int shown;
    };
    // Ties go to the even neighbour, so 10.5 shows 10 but 11.5 shows 12; rounding halves away from
    // zero would give 11 and -3 for the first and fourth cases.
    for (const Case c : {Case{10.5f, 10}, Case{11.5f, 12}, Case{0.4f, 0}, Case{-2.5f, -2}, Case{49.6f, 50}})
        EXPECT_EQ(RoundHalfToEven(c.kmh), c.shown) << c.kmh;
    DriveTrace trace;
    int rows = 0;
    // Frames come at 60 per second, so a row falls due on every sixth one; both ends count, which
    // makes eleven rows rather than ten.
    for (int frame = 0; frame <= 60; ++frame) rows += trace.Due(frame / 60.0) ? 1 : 0;
    EXPECT_EQ(rows, 11) << "0.0 .. 1.0 s";
    Course c;
    c.Load("Santro");
    c.Steps(10);
    const std::string row = DriveTrace::Row(0.2, *c.car);
    // Nine commas mean ten columns.
    EXPECT_EQ(std::count(row.begin(), row.end(), ','), 9) << row;
    EXPECT_EQ(row.rfind("0.2,0.000,", 0), 0u) << row;
    EXPECT_NE(row.find(",0.0,0,0,"), std::string::npos) << "heading 0, 0 km/h, neutral: " << row;
}

namespace {
// Every step's pose of a scripted drive with gear changes, steering, braking and a reset.
std::vector<float> Drive() {
    Course c;
    c.Load("Santro", R"([
        {"t": 0.2, "action": "NextGear", "value": true},
        {"t": 0.5, "action": "Acceleration", "value": 1},
        {"t": 2.0, "action": "NextGear", "value": false},
        {"t": 2.1, "action": "NextGear", "value": true},
        {"t": 3.0, "action": "Steer", "value": 0.6},
        {"t": 4.0, "action": "Steer", "value": -1},
        {"t": 4.5, "action": "Acceleration", "value": 0},
        {"t": 4.5, "action": "BrakeReverse", "value": 1},
        {"t": 5.5, "action": "HandBrake", "value": true},
        {"t": 6.0, "action": "ResetCar", "value": true}])");
    std::vector<float> poses;
    // 350 steps cover 7 s, so the recording runs on for a second after the reset at 6.0 s.
    for (int i = 0; i < 350; ++i) {
        c.Steps(1);
        const glm::vec3 p = c.Position();
        const glm::quat q = c.car->transform().rotation();
        // Eight floats per step, with z at offset 2; the index arithmetic in the determinism test
        // relies on this layout.
        poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w, c.car->EngineRPM});
    }
    return poses;
}
}  // namespace

TEST(Determinism, TheSameScriptGivesBitIdenticalPoses) {
    const std::vector<float> a = Drive();
    const std::vector<float> b = Drive();
    // Must stop the test on a mismatch, since the byte comparison below reads a's length from both
    // buffers.
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
    // Compares z at the second-to-last step with z at the first: of 2800 floats, index 2786 is
    // step 348, offset 2. Without it, two identical runs of a car that never moved would pass.
    EXPECT_GT(a[a.size() - 8 - 8 + 2] - a[2], 10.0f) << "the drive went somewhere";
}
