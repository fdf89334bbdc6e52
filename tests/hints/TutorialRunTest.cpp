// The tutorial level played headless from the command line, as a new player meets it: "Open
// Ground" is the first level of Delhi and the only one open; the autopilot does what each hint
// asks, every hint is shown and done in the order of the chain, the last one completes the level,
// and the next level is then open. A keyboard script passes it too, and doing nothing leaves it
// unfinished at its first hint.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ZentaroRun.h"

namespace {

using namespace zentaro_test;
using nlohmann::json;
namespace fs = std::filesystem;

const std::vector<int> kChain = {1, 2, 3, 4, 5, 6, 7, 8, 9};

// The hint ids of the events of `kind`, in report order.
std::vector<int> HintIds(const json& report, const std::string& kind) {
    std::vector<int> ids;
    for (const json& e : report["events"])
        if (e["kind"] == kind) ids.push_back(e["hint"].get<int>());
    return ids;
}

bool Unlocked(const json& report, const std::string& level) {
    for (const json& l : report["progress"])
        if (l["levelName"] == level) return l["levelUnlocked"].get<bool>();
    return false;
}

TEST(TutorialRun, ANewPlayerIsTakenThroughEveryHintAndTheNextLevelOpens) {
    const ScratchDir data("tutorial-autopilot");
    const Result list = RunZentaro("sim --list --data-dir " + data.str());
    ASSERT_EQ(list.code, 0) << list.out;
    const json states = ReportOf(list.out)["states"];
    ASSERT_FALSE(states.empty());
    const json& first = states[0]["levels"][0];
    EXPECT_EQ(first["levelName"], "Open Ground");
    EXPECT_EQ(first["isTutorialLevel"], true);
    EXPECT_EQ(states[0]["levels"][1]["levelName"], "Practice Ground");

    const Result r = RunZentaro("sim --state Delhi --level \"Open Ground\" --autopilot --max-seconds 120 --data-dir " +
                                data.str());
    ASSERT_EQ(r.code, 0) << r.out;
    const json report = ReportOf(r.out);
    EXPECT_EQ(report["outcome"], "success") << report.dump(1);
    EXPECT_EQ(report["violation"], nullptr);
    EXPECT_EQ(HintIds(report, "hintShown"), kChain) << report["events"].dump(1);
    EXPECT_EQ(HintIds(report, "hintDone"), kChain);
    // Each hint is done after it shows, the next one shows after that, and success is last.
    double last = -1;
    std::string lastKind;
    for (const json& e : report["events"]) {
        const std::string kind = e["kind"];
        if (kind != "hintShown" && kind != "hintDone" && kind != "success") continue;
        EXPECT_GE(e["t"].get<double>(), last) << e.dump();
        if (kind == "hintShown") {
            EXPECT_NE(lastKind, "hintShown") << "a hint shows only once the one before is done: " << e.dump();
            EXPECT_FALSE(e["text"].get<std::string>().empty()) << e.dump();
        }
        if (kind == "success") {
            EXPECT_EQ(lastKind, "hintDone");
            EXPECT_GE(e["t"].get<double>() - last, 2.0 - 0.05) << "hand gone 1 s after, level complete 1 s later";
        }
        last = e["t"].get<double>();
        lastKind = kind;
    }
    EXPECT_EQ(lastKind, "success");
    EXPECT_TRUE(Unlocked(report, "Practice Ground")) << report["progress"].dump(1);
    EXPECT_FALSE(Unlocked(report, "Market Road"));
}

TEST(TutorialRun, AKeyboardScriptPassesItAndIdleDrivingDoesNot) {
    const fs::path script = fs::path(ZEN_SOURCE_DIR) / "tests" / "hints" / "tutorial-keys.json";
    const ScratchDir data("tutorial-keys");
    const Result r = RunZentaro("sim --state Delhi --level \"Open Ground\" --input \"" + script.string() +
                                "\" --max-seconds 120 --data-dir " + data.str());
    ASSERT_EQ(r.code, 0) << r.out;
    const json report = ReportOf(r.out);
    EXPECT_EQ(report["outcome"], "success") << report.dump(1);
    EXPECT_EQ(HintIds(report, "hintDone"), kChain);

    const ScratchDir idle("tutorial-idle");
    const fs::path empty = fs::path(idle.str()) / "empty.json";
    {
        std::FILE* f = std::fopen(empty.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("[]", f);
        std::fclose(f);
    }
    const Result waited = RunZentaro("sim --state Delhi --level \"Open Ground\" --input \"" + empty.string() +
                                     "\" --max-seconds 20 --data-dir " + idle.str());
    ASSERT_EQ(waited.code, 0) << waited.out;
    const json stuck = ReportOf(waited.out);
    EXPECT_EQ(stuck["outcome"], "timeout");
    EXPECT_EQ(HintIds(stuck, "hintShown"), std::vector<int>{1}) << "the first hint waits for the gear";
    EXPECT_TRUE(HintIds(stuck, "hintDone").empty());
    EXPECT_FALSE(Unlocked(stuck, "Practice Ground"));
}

}  // namespace

namespace {

using namespace zentaro_test;
using nlohmann::json;
namespace fs = std::filesystem;

json Read(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in, nullptr, false);
}

// Validation names a tutorial whose chain can never finish: a hint without a condition, a speed
// condition that cannot judge, and a chain that ends without its last hint.
TEST(TutorialRun, ValidateNamesAChainThatCannotCompleteTheTutorial) {
    const ScratchDir broken("broken-tutorial");
    fs::copy(ZEN_CONTENT_DIR, broken.path(), fs::copy_options::recursive);
    const fs::path file = broken.path() / "scenes" / "gameScene.json";
    json scene = Read(file);
    ASSERT_TRUE(scene.is_object());
    std::function<void(json&)> walk = [&](json& o) {
        if (o.contains("components"))
            for (json& c : o["components"]) {
                if (c.value("isLastTutorial", false)) c["isLastTutorial"] = false;
                if (c.value("type", "") == "AccelerationHelper" && o.value("id", "") == "tut.accelerate")
                    c["valueCompareType"] = 3;  // NotEqualsTo
                if (o.value("id", "") == "tut.brake") c.erase("gamePlayHelperConditions");
            }
        if (o.contains("children"))
            for (json& child : o["children"]) walk(child);
    };
    for (json& o : scene["objects"]) walk(o);
    std::ofstream(file) << scene.dump(1);

    const Result r = RunZentaro("validate " + broken.str());
    EXPECT_EQ(r.code, 1) << r.out;
    for (const char* problem : {"tutorial level 'Open Ground' of state 'Delhi': hint 3 ('Hint3') names no condition",
                                "the speed condition on 'Hint2' uses NotEqualsTo",
                                "without a hint with isLastTutorial, so the level is never completed"})
        EXPECT_NE(r.out.find(problem), std::string::npos) << problem << "\n" << r.out;
}

}  // namespace
