// A fair examiner: the verdicts of the game's own levels, driven through `zentaro sim` as
// candidates drive them — legal drives that hug the limits, one mistake at a time, continues from
// the checkpoint and keyboard-only drives. Each test names what a driving examiner would (or would
// not) say.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/scenarios/LevelRoutes.h"
#include "tests/support/ZentaroRun.h"

namespace {

using namespace zentaro_test;
using namespace zentaro_test::levels;
using nlohmann::json;

// Every point at `kmh` (a "Park" point keeps its 0).
json AtSpeed(json pts, float kmh) {
    for (json& p : pts)
        if (p.value("action", "") != "Park") p["speed"] = kmh;
    return pts;
}

// A car still rolling backwards through a reverse bay is not parked: the bay judges how fast the
// car moves, whichever way. The drive reverses through the bay of Ring Road and of Final at a
// steady 4 km/h and stops only beyond it, outside the markings.
TEST(FairExaminer, AReverseBayDoesNotAcceptACarStillRollingBackwards) {
    struct Case {
        const char* level;
        float beyondX, beyondZ;  // where the drive stops, past the bay
    };
    for (const Case& c : {Case{"Ring Road", 213.5f, 120.0f}, Case{"Final", 187.5f, 112.0f}}) {
        SCOPED_TRACE(c.level);
        const json demo = Demo(c.level);
        json reverse = From(demo, Does("Reverse"));
        reverse.erase(reverse.size() - 1);  // the demo's own stop in the bay
        const json route = Cat({UpToLast(demo, Does("SignalOff")), AtSpeed(reverse, 4.0f),
                                P(c.beyondX, c.beyondZ, 0, "Park")});
        const SimRun run = DriveRoute(c.level, route, 240, 0, std::string("rolling-") + c.level);
        ASSERT_EQ(run.result.code, 0) << run.result.out;
        const json& report = run.report;
        EXPECT_NE(report["outcome"], "success") << report.dump(1);
        for (const json& e : report["events"])
            if (e["kind"] == "parked") {
                EXPECT_NE(e["bay"], "ReverseParkingBay") << "accepted while rolling at " << e["t"];
            }
    }
}

}  // namespace

namespace {

// The lamps a level's traffic lights turned to, with the time each came on, per light.
std::map<std::string, std::vector<std::pair<double, std::string>>> Lamps(const json& report) {
    std::map<std::string, std::vector<std::pair<double, std::string>>> lamps;
    for (const json& e : report["events"])
        if (e["kind"] == "lamp") lamps[e["light"]].emplace_back(e["t"].get<double>(), e["lamp"].get<std::string>());
    return lamps;
}

// Real lights warn before red: green, amber, red, green. Each colour keeps its authored time
// (amber 2 s, red 6 s, green 12 s), a light starts on amber or red, never on green, and the lamps
// keep their places on the pole: red on top, amber in the middle, green at the bottom.
TEST(FairExaminer, TrafficLightsTurnFromGreenToAmberBeforeRed) {
    const json prefab = ReadJson(Content() / "prefabs" / "TrafficLight.json");
    std::map<std::string, float> height;
    for (const json& lamp : prefab["root"]["children"]) height[lamp["name"]] = lamp["position"][1].get<float>();
    EXPECT_GT(height["Red"], height["Amber"]);
    EXPECT_GT(height["Amber"], height["Green"]);

    const std::map<std::string, std::string> before = {{"Amber", "Green"}, {"Red", "Amber"}, {"Green", "Red"}};
    const std::map<std::string, double> seconds = {{"Amber", 2.0}, {"Red", 6.0}, {"Green", 12.0}};
    for (const char* level : {"Ring Road", "Final"}) {
        SCOPED_TRACE(level);
        const ScratchDir data(std::string("lights-") + (level[0] == 'R' ? "rr" : "fn"));
        std::ofstream(data.path() / "stand.json") << "[]";
        const Result r = RunZentaro("sim --state Delhi --level \"" + std::string(level) + "\" --input " +
                                    (data.path() / "stand.json").string() + " --max-seconds 50 --data-dir " +
                                    data.str());
        ASSERT_EQ(r.code, 0) << r.out;
        const auto lamps = Lamps(ReportOf(r.out));
        ASSERT_EQ(lamps.size(), 1u) << "the level's one light";
        const auto& cycle = lamps.begin()->second;
        ASSERT_GE(cycle.size(), 5u);
        EXPECT_NE(cycle.front().second, "Green") << "a light never starts on green";
        for (std::size_t i = 1; i < cycle.size(); ++i) {
            EXPECT_EQ(cycle[i - 1].second, before.at(cycle[i].second)) << "at " << cycle[i].first;
            if (i >= 2) {  // the first lamp may have been lit before the level's first frame was stamped
                EXPECT_NEAR(cycle[i].first - cycle[i - 1].first, seconds.at(cycle[i - 1].second), 0.05)
                    << cycle[i - 1].second << " at " << cycle[i - 1].first;
            }
        }
    }
}

}  // namespace

namespace {

// A script's first commands, at t = 0, take effect in a level run: the level binds its player
// components (the camera among them), which put the car in neutral, before the script's opening
// gear is selected, so the car drives off at once.
TEST(FairExaminer, AnInputScriptsCommandsAtTimeZeroTakeEffect) {
    const ScratchDir data("time-zero");
    const auto script = data.path() / "go.json";
    std::ofstream(script) << R"([{"t": 0, "action": "SetGear", "value": 1}, {"t": 0, "action": "Acceleration", "value": 1},
        {"t": 2, "action": "Acceleration", "value": 0}, {"t": 2, "action": "BrakeReverse", "value": 1}])";
    const Result r = RunZentaro("sim --state Delhi --level \"Open Ground\" --input " + script.string() +
                                " --max-seconds 4 --data-dir " + data.str());
    ASSERT_EQ(r.code, 0) << r.out;
    const json report = ReportOf(r.out);
    EXPECT_EQ(report["car"]["gear"], 1) << report["car"].dump();
    EXPECT_GT(report["car"]["position"][2].get<double>(), 19.0) << "the car left the start at z = 16";
}

}  // namespace

namespace {

// After a continue from the checkpoint the car is judged by exactly the rules that apply where it
// stands. The checkpoints of these levels lie on a rule stretch, past the zone that starts it:
// the drive parks at the checkpoint, then puts the car in reverse on the road; after the continue
// it does the same from the checkpoint, and the stretch fails it again with its own text. (The
// demo-drive autopilot accelerates gently, too gently to pass a limit in the few metres before
// the next zone; every rule of the stretch is armed again alike.)
TEST(FairExaminer, AfterAContinueTheStretchOfTheCheckpointStillJudgesTheCar) {
    const char* const text = "Do not drive in reverse gear on the road";
    struct Case {
        const char* level;
        float x, z;  // the checkpoint
        float dx, dz;  // the way ahead
    };
    for (const Case& c : {Case{"Ring Road", 157.7f, 115, 0, 1}, Case{"Old City", 237.7f, 58, 0, 1},
                          Case{"Final", 110, 82.3f, 1, 0}}) {
        SCOPED_TRACE(c.level);
        const json route = Cat({Before(Demo(c.level), At(c.x, c.z), true),
                                P(c.x + 4 * c.dx, c.z + 4 * c.dz, 8, "Reverse"), P(c.x + 2.5f * c.dx, c.z + 2.5f * c.dz, 4),
                                P(c.x + 2 * c.dx, c.z + 2 * c.dz, 0, "Park")});
        const SimRun run = DriveRoute(c.level, route, 120, 1, std::string("rearm-") + c.level);
        ASSERT_EQ(run.result.code, 0) << run.result.out;
        const json& report = run.report;
        EXPECT_EQ(report["outcome"], "failed") << report.dump(1);
        EXPECT_EQ(Violations(report), (std::vector<std::string>{text, text})) << report.dump(1);
        std::vector<std::string> kinds;
        for (const json& e : report["events"])
            if (e["kind"] != "notice" && e["kind"] != "parkingNotice" && e["kind"] != "lamp" &&
                e["kind"] != "timedNotice" && e["kind"] != "noticeShown" && e["kind"] != "noticeHidden")
                kinds.push_back(e["kind"]);
        EXPECT_EQ(std::vector<std::string>(kinds.end() - 4, kinds.end()),
                  (std::vector<std::string>{"violation", "continue", "reset", "violation"}))
            << report.dump(1);
        for (const json& e : report["events"])
            if (e["kind"] == "reset") {
                EXPECT_EQ(e["checkpoint"], "CheckpointBay");
            }
    }
}

}  // namespace

namespace {

// A level run repeats exactly: the traffic lights start from a fixed seed unless --seed N picks
// another (the game itself seeds them afresh at each start). Different seeds start the light on
// different lamps, the same seed on the same one.
TEST(FairExaminer, TheSimStartsTheLightsFromAFixedSeedOrFromSeed) {
    const ScratchDir data("seeds");
    std::ofstream(data.path() / "stand.json") << "[]";
    auto firstLamp = [&](const std::string& extra, json* report = nullptr) {
        const Result r = RunZentaro("sim --state Delhi --level \"Ring Road\" --input " +
                                    (data.path() / "stand.json").string() + " --max-seconds 0.5 --data-dir " +
                                    data.str() + " " + extra);
        const json rep = ReportOf(r.out);
        if (report) *report = rep;
        const auto lamps = Lamps(rep);
        return lamps.empty() ? std::string() : lamps.begin()->second.front().second;
    };
    json fixed;
    const std::string byDefault = firstLamp("", &fixed);
    EXPECT_FALSE(byDefault.empty()) << fixed.dump(1);
    EXPECT_EQ(firstLamp(""), byDefault) << "the same run twice";
    EXPECT_TRUE(fixed["seed"].is_number()) << fixed.dump(1);
    std::set<std::string> seen;
    for (int seed = 1; seed <= 8; ++seed) {
        const std::string lamp = firstLamp("--seed " + std::to_string(seed));
        EXPECT_EQ(firstLamp("--seed " + std::to_string(seed)), lamp) << seed;
        seen.insert(lamp);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Amber", "Red"})) << "a light starts on amber or red, never green";
    const Result bad = RunZentaro("sim --state Delhi --level \"Ring Road\" --seed -3 --data-dir " + data.str());
    EXPECT_EQ(bad.code, 2) << bad.out;
}

}  // namespace
