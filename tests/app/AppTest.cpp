// The `zentaro` command as a user runs it: exit codes, messages, the sim report.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/ZentaroRun.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {
using zentaro_test::ReportOf;
using zentaro_test::Result;
using zentaro_test::RunZentaro;

// Runs the program with prepared arguments and files, then judges it by exit code and by text or
// JSON in its output. TempDir gives a test its scratch folder: the process id keeps parallel test
// processes apart, and the name keeps tests within one process apart. Asking for the same name
// again wipes the folder first, so nothing from an earlier call is left in it. Removing the folder
// afterwards is up to the test, and an ASSERT that returns early leaves it on disk.
fs::path TempDir(const std::string& name) {
    fs::path d = fs::temp_directory_path() / ("zen-app-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

}  // namespace

TEST(App, ValidatePassesOnTheGamesContent) {
    const Result r = RunZentaro("validate " + std::string(ZEN_CONTENT_DIR));
    EXPECT_EQ(r.code, 0) << r.out;
}

TEST(App, ValidateFailsOnABrokenCopyWithAClearList) {
    const fs::path dir = TempDir("broken");
    fs::copy(ZEN_CONTENT_DIR, dir, fs::copy_options::recursive);
    // Replaces the copied scene with valid JSON that names an unknown component, while the next
    // line adds a file that is not JSON at all. Both must be named in one run, so validation may
    // not stop at the first problem. Each temporary stream closes at the end of its statement, so
    // the files are complete before the program reads them.
    std::ofstream(dir / "scenes" / "Sandbox.json") << R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})";
    std::ofstream(dir / "scenes" / "Extra.json") << "{ broken";
    const Result r = RunZentaro("validate " + dir.string());
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("unknown component type 'Nope'"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("scenes/Extra.json"), std::string::npos) << r.out;
    fs::remove_all(dir);
}

TEST(App, SimRunsASceneHeadlessAndReportsJson) {
    const fs::path data = TempDir("sim");
    const fs::path reportFile = data / "report.json";
    const Result r = RunZentaro("sim --scene Sandbox --seconds 5 --data-dir " + data.string() + " --report " + reportFile.string());
    ASSERT_EQ(r.code, 0) << r.out;
    const auto report = ReportOf(r.out);
    ASSERT_FALSE(report.is_discarded()) << r.out;
    EXPECT_EQ(report["scene"], "Sandbox");
    EXPECT_NEAR(report["simulatedSeconds"].get<double>(), 5.0, 1e-6);
    // Five simulated seconds at 60 frames a second make 300 frames, and at 50 fixed steps a second
    // (0.02 s each) they make 250 steps. Changing either rate changes these numbers.
    EXPECT_EQ(report["frames"], 300);
    EXPECT_EQ(report["fixedSteps"], 250);
    std::ifstream in(reportFile);
    // Parsing with exceptions off turns a missing or broken report file into a failed comparison
    // instead of a thrown error.
    EXPECT_EQ(nlohmann::json::parse(in, nullptr, false), report) << "the report file holds the same report";
    EXPECT_TRUE(fs::exists(data / "prefs.sqlite3")) << "the store lives in --data-dir";
    fs::remove_all(data);
}

TEST(App, BadArgumentsGiveUsageAndExitCodeTwo) {
    const std::string cases[] = {"--bogus", "sim", "sim --scene Sandbox --seconds nope",
                                 "sim --scene Sandbox --seconds -1", "frobnicate", "sim --scene NoSuchScene"};
    for (const auto& args : cases) {
        // TempDir is called anew for each case, so a case starts with an empty folder whatever the
        // one before it wrote there.
        const Result r = RunZentaro(args + " --data-dir " + TempDir("args").string());
        EXPECT_EQ(r.code, 2) << args << "\n" << r.out;
        EXPECT_FALSE(r.out.empty()) << args;
    }
}

// Values the parser takes but that cannot be meant are usage errors that say why.
TEST(App, OddValuesAreUsageErrorsWithTheReason) {
    const fs::path data = TempDir("odd");
    // An ordinary file, used below as a --data-dir that exists but is not a folder.
    std::ofstream(data / "a-file") << "x";
    const std::string dd = " --data-dir " + data.string();
    const struct {
        std::string args;
        std::string reason;
    } cases[] = {
        {"sim --state Delhi --level OpenGround --autopilot --max-seconds -1" + dd, "--max-seconds must be"},
        {"sim --state Delhi --level OpenGround --autopilot --max-seconds nan" + dd, "--max-seconds must be"},
        {"sim --scene Sandbox --data-dir \"\"", "--data-dir needs a folder"},
        {"sim --list --scene Sandbox" + dd, "--list prints the states and levels"},
        {"sim --scene Sandbox --data-dir " + (data / "a-file").string(), "is a file, not a folder"},
        {"sim --all --scene Sandbox" + dd, "--all / --repeat"},
        {"sim --repeat 0" + dd, "--repeat takes a count"},
    };
    for (const auto& c : cases) {
        const Result r = RunZentaro(c.args);
        EXPECT_EQ(r.code, 2) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.reason), std::string::npos) << c.args << "\n" << r.out;
    }
    fs::remove_all(data);
}

// A level's own demo route, given back to --route, drives as the level's demo does: its "signal"
// names the traffic light by the scene file's id.
TEST(App, ALevelsOwnDemoRouteWorksAsARoute) {
    const fs::path data = TempDir("own-route");
    std::ifstream in(std::string(ZEN_CONTENT_DIR) + "/scenes/gameScene.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    nlohmann::json points;
    // Searches an object and its children depth first. The first DemoRoute found wins, because
    // points is no longer null after it. It is a std::function so that the lambda can call itself
    // by name, and absent keys count as empty lists.
    std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& o) {
        for (const auto& c : o.value("components", nlohmann::json::array()))
            if (c.value("type", "") == "DemoRoute" && points.is_null()) points = c["points"];
        for (const auto& child : o.value("children", nlohmann::json::array())) find(child);
    };
    // Only the top-level object with id "rr" is searched, so a route belonging to another layout
    // in the same scene file cannot be picked up.
    for (const auto& o : scene["objects"])
        if (o.value("id", "") == "rr") find(o);
    ASSERT_TRUE(points.is_array()) << "the Ring Road layout has a demo route";
    // Without a signal named by id the run could succeed and prove nothing about that lookup. The
    // text has no space after the colon because dump() writes compact JSON.
    ASSERT_NE(points.dump().find("\"signal\":\"rr.light\""), std::string::npos);
    std::ofstream(data / "route.json") << nlohmann::json{{"points", points}}.dump();
    const Result r = RunZentaro("sim --state Delhi --level \"Ring Road\" --route " + (data / "route.json").string() +
                                " --data-dir " + data.string());
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(ReportOf(r.out)["outcome"], "success") << r.out;
    fs::remove_all(data);
}

// A level file cut short makes its level missing from the game; the game says which file and why.
TEST(App, ATruncatedLevelFileIsToldAtRunTime) {
    const fs::path dir = TempDir("truncated");
    fs::copy(ZEN_CONTENT_DIR, dir / "content", fs::copy_options::recursive);
    const fs::path level = dir / "content" / "assets" / "levels" / "Delhi" / "Final.json";
    // Half the file lacks its closing brackets, so it cannot parse. The cut is made in a copy,
    // which keeps the real content whole for the other tests.
    fs::resize_file(level, fs::file_size(level) / 2);
    const Result r = RunZentaro("sim --list --content " + (dir / "content").string() + " --data-dir " + dir.string());
    // One unreadable level does not fail the listing: the exit code stays 0 and the problem shows
    // only in the output.
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("levels/Delhi/Final"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("not valid JSON"), std::string::npos) << r.out;
    fs::remove_all(dir);
}

// Every level twice in one process: all pass, and what is left between rounds does not grow.
TEST(App, SimAllPlaysEveryLevelAndLeavesNothingBehind) {
    const fs::path data = TempDir("all");
    const Result r = RunZentaro("sim --all --repeat 2 --data-dir " + data.string());
    ASSERT_EQ(r.code, 0) << r.out;
    const auto report = ReportOf(r.out);
    ASSERT_FALSE(report.is_discarded()) << r.out;
    // A lower bound, so adding levels does not break the test.
    EXPECT_GE(report["levels"].get<int>(), 10);
    EXPECT_EQ(report["notPassed"], 0) << r.out;
    const auto& rounds = report["rounds"];
    ASSERT_EQ(rounds.size(), 2u);
    // Whatever the first round creates and keeps for good is in both counts, so equal numbers mean
    // the second round added nothing. A single round could not tell lasting objects from
    // leftovers.
    for (const char* count : {"objects", "routines", "listeners"})
        EXPECT_EQ(rounds[0][count], rounds[1][count]) << count;
    fs::remove_all(data);
}
