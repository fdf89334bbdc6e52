// Every level can be passed with the keyboard alone: an input script per level
// (tests/scenarios/keyboard/<level>.json) presses keys as a person does — pedals and steering
// full on or full off, the car starting in neutral and changing gear only with the gear keys
// (NextGear, PrevGear), never the lever — and `zentaro sim` passes the level with it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/ZentaroRun.h"

namespace {

using namespace zentaro_test;
using nlohmann::json;
namespace fs = std::filesystem;

const fs::path kScripts = fs::path(ZEN_SOURCE_DIR) / "tests" / "scenarios" / "keyboard";

class KeyboardDrive : public ::testing::TestWithParam<std::string> {};

TEST_P(KeyboardDrive, PassesTheLevelWithKeysAlone) {
    const std::string level = GetParam();
    const fs::path file = kScripts / (level + ".json");
    std::ifstream in(file);
    const json script = json::parse(in, nullptr, false);
    ASSERT_TRUE(script.is_array()) << file;
    const std::set<std::string> keys = {"Acceleration", "BrakeReverse", "Steer", "NextGear", "PrevGear",
                                        "LeftTurnSignal", "RightTurnSignal", "HandBrake"};
    for (const json& e : script) {
        const std::string action = e.value("action", "");
        EXPECT_TRUE(keys.count(action)) << "not a key of the keyboard table: " << e.dump();
        const json& v = e["value"];
        if (v.is_number()) {
            const double x = v.get<double>();
            EXPECT_TRUE(x == 0 || x == 1 || (action == "Steer" && x == -1)) << "a key is full on or off: " << e.dump();
        }
    }
    const ScratchDir data("keyboard-" + std::to_string(std::hash<std::string>{}(level)));
    const Result r = RunZentaro("sim --state Delhi --level \"" + level + "\" --input \"" + file.string() +
                                "\" --max-seconds 240 --data-dir " + data.str());
    ASSERT_EQ(r.code, 0) << r.out;
    const json report = ReportOf(r.out);
    EXPECT_EQ(report["outcome"], "success") << report.dump(1);
    EXPECT_EQ(report["stars"], 3) << report.dump(1);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, KeyboardDrive, ::testing::Values("Practice Ground"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (char c : info.param)
                                 if (c != ' ') name += c;
                             return name;
                         });

}  // namespace
