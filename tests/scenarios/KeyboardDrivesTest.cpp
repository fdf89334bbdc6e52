// Every level can be passed with the keyboard alone, and with the on-screen controls alone: an
// input script per level (tests/scenarios/keyboard/<level>.json, tests/scenarios/onscreen/...)
// presses the controls as a person does — pedals and steering full on or full off, the car
// starting in neutral and changing gear with the gear keys (NextGear, PrevGear) on the keyboard,
// with the gear lever on the screen — and `zentaro sim` passes the level with it. The scripts
// were made by driving each level at the controls (`zentaro sim --autopilot --record-keys FILE`,
// `--record-pedals FILE`: the autopilot judges, only the controls reach the car, each held at
// least 0.12 s); made again after a change to the car or the level, they replay exactly (their
// times are the frames' own).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ZentaroRun.h"

namespace {

using namespace zentaro_test;
using nlohmann::json;
namespace fs = std::filesystem;

const fs::path kScenarios = fs::path(ZEN_SOURCE_DIR) / "tests" / "scenarios";
const std::vector<std::string> kLevels = {"Open Ground", "Market Road", "Ring Road", "Old City", "Final"};

// The drive in `folder`/<level>.json uses only `controls`, each full on or full off, and passes
// the level with three stars.
void PassesWith(const std::string& folder, const std::string& level, const std::set<std::string>& controls) {
    const fs::path file = kScenarios / folder / (level + ".json");
    std::ifstream in(file);
    const json script = json::parse(in, nullptr, false);
    ASSERT_TRUE(script.is_array()) << file;
    for (const json& e : script) {
        const std::string action = e.value("action", "");
        EXPECT_TRUE(controls.count(action)) << "not one of the controls: " << e.dump();
        const json& v = e["value"];
        if (v.is_number() && action != "SetGear") {
            const double x = v.get<double>();
            EXPECT_TRUE(x == 0 || x == 1 || (action == "Steer" && x == -1)) << "a key is full on or off: " << e.dump();
        }
    }
    const ScratchDir data(folder + "-" + std::to_string(std::hash<std::string>{}(level)));
    const Result r = RunZentaro("sim --state Delhi --level \"" + level + "\" --input \"" + file.string() +
                                "\" --max-seconds 240 --data-dir " + data.str());
    ASSERT_EQ(r.code, 0) << r.out;
    const json report = ReportOf(r.out);
    EXPECT_EQ(report["outcome"], "success") << report.dump(1);
    EXPECT_EQ(report["stars"], 3) << report.dump(1);
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param)
        if (c != ' ') name += c;
    return name;
}

class KeyboardDrive : public ::testing::TestWithParam<std::string> {};

TEST_P(KeyboardDrive, PassesTheLevelWithKeysAlone) {
    PassesWith("keyboard", GetParam(),
               {"Acceleration", "BrakeReverse", "Steer", "NextGear", "PrevGear", "LeftTurnSignal", "RightTurnSignal",
                "HandBrake"});
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, KeyboardDrive, ::testing::ValuesIn(kLevels), TestName);

// The on-screen controls alone: the pedal and steering buttons give the keys' full-on/full-off
// values, the gears go through the on-screen gear lever (the driving controls have no gear
// buttons), the indicators through their buttons. Made as the keyboard drives are, with
// `--record-pedals`.
class OnScreenDrive : public ::testing::TestWithParam<std::string> {};

TEST_P(OnScreenDrive, PassesTheLevelWithTheOnScreenControlsAlone) {
    PassesWith("onscreen", GetParam(),
               {"Acceleration", "BrakeReverse", "Steer", "SetGear", "LeftTurnSignal", "RightTurnSignal"});
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, OnScreenDrive, ::testing::ValuesIn(kLevels), TestName);

// What the drives above are made with: the demo driven at the keys passes, with keys only, and
// the keys it wrote drive exactly the same run again from the file.
TEST(KeyRecording, TheRecordedKeysReplayTheSameRun) {
    const ScratchDir data("record-keys"), again("record-keys-replay");
    const fs::path keys = data.path() / "keys.json";
    const Result recorded = RunZentaro("sim --state Delhi --level \"Market Road\" --autopilot --record-keys " +
                                       keys.string() + " --max-seconds 120 --data-dir " + data.str());
    ASSERT_EQ(recorded.code, 0) << recorded.out;
    std::ifstream in(keys);
    const json script = json::parse(in, nullptr, false);
    ASSERT_TRUE(script.is_array() && !script.empty()) << keys;
    std::set<std::string> used;
    for (const json& e : script) used.insert(e["action"].get<std::string>());
    EXPECT_EQ(used, (std::set<std::string>{"Acceleration", "BrakeReverse", "Steer", "NextGear", "PrevGear",
                                           "LeftTurnSignal"}));
    const Result replayed = RunZentaro("sim --state Delhi --level \"Market Road\" --input " + keys.string() +
                                       " --max-seconds 120 --data-dir " + again.str());
    ASSERT_EQ(replayed.code, 0) << replayed.out;
    const json a = ReportOf(recorded.out), b = ReportOf(replayed.out);
    EXPECT_EQ(a["outcome"], "success") << a.dump(1);
    EXPECT_EQ(a["stars"], 3);
    EXPECT_EQ(b["outcome"], a["outcome"]);
    EXPECT_EQ(b["time"], a["time"]);
    EXPECT_EQ(b["car"], a["car"]) << "the replay ends where the recorded drive ended";
}

}  // namespace
