// Every rule is announced before the car can break it: driving each level's demonstration with
// `zentaro sim`, the information notice (as the player sees it: when it appears, with which
// text, when it goes) shows the text of every rule stretch the drive comes to, long enough to be
// read, in time for a driver to act on it. The stretches come from the level's content: each
// rule zone that starts a stretch (its box, its text, the stretch's own pause before each test).
//
//   readable:   every notice stays up at least kReadable seconds, unless the level ends first;
//   in time:    a stretch's text is first shown at least kReact seconds before the car can
//               break the stretch's rules: before the car's centre comes within kReach of the
//               zone's box (its front at the box), plus the stretch's pause before a test; a
//               stretch that only forbids touching obstacles is broken by touching one, so for it
//               the car must also have come within kObstacleReach of a cone, barrier or parked
//               car (the next lane over).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "tests/scenarios/LevelRoutes.h"
#include "tests/support/ZentaroRun.h"

namespace {

using namespace zentaro_test;
using namespace zentaro_test::levels;
using nlohmann::json;

constexpr double kReadable = 2.0;  // s a notice must stay up to be read
constexpr double kReact = 1.5;     // s between reading a rule and having to keep it
constexpr float kReach = 2.0f;     // m from the car's centre to a zone its front is about to enter
constexpr float kObstacleReach = 3.0f;  // m from the car's centre to an obstacle it could touch

// A rule zone that starts a stretch: its box on the ground and what the stretch shows and waits.
struct Zone {
    std::string id, text;
    glm::vec2 centre{0.0f}, half{0.0f};
    float yaw = 0.0f;            // radians
    double firstTestAfter = 0.0;  // the stretch's pause before each test
    bool obstaclesOnly = false;   // the stretch only forbids touching obstacles
    // Horizontal distance from p to the box.
    float Distance(glm::vec2 p) const {
        const glm::vec2 d = p - centre;
        const float c = std::cos(yaw), s = std::sin(yaw);
        const glm::vec2 local(c * d.x - s * d.y, s * d.x + c * d.y);
        const glm::vec2 out = glm::max(glm::abs(local) - half, glm::vec2(0.0f));
        return glm::length(out);
    }
};

// The stretches of a layout: every object with a BoxCollider and a RulesEnterChecker under a
// RulesManager that lists rules; and where its obstacles stand. Positions compose down the tree
// (the layouts turn only about Y).
void CollectZones(const json& o, glm::vec3 origin, float yaw, const json* manager, std::vector<Zone>& zones,
                  std::vector<glm::vec2>& obstacles) {
    glm::vec3 local = o.contains("position") ? Vec(o["position"]) : glm::vec3(0.0f);
    const float c = std::cos(yaw), s = std::sin(yaw);
    const glm::vec3 at = origin + glm::vec3(c * local.x + s * local.z, local.y, -s * local.x + c * local.z);
    const std::string prefab = o.value("prefab", "");
    if (prefab == "Cone" || prefab == "Barrier" || o.value("name", "") == "ParkedCar") obstacles.push_back({at.x, at.z});
    if (!prefab.empty()) return;  // bays, lights, cones: no rule stretches of their own
    const float turn = yaw + (o.contains("rotation") ? glm::radians(o["rotation"][1].get<float>()) : 0.0f);
    if (const json* m = Component(o, "RulesManager"); m && !(*m)["setOfRulesToFollow"].empty()) manager = m;
    const json* enter = Component(o, "RulesEnterChecker");
    const json* box = Component(o, "BoxCollider");
    if (enter && box && manager) {
        Zone z;
        z.id = o.value("id", "");
        z.text = enter->value("rulesToFollow", "");
        const glm::vec3 centre = box->contains("center") ? Vec((*box)["center"]) : glm::vec3(0.0f);
        const float ct = std::cos(turn), st = std::sin(turn);
        z.centre = {at.x + ct * centre.x + st * centre.z, at.z - st * centre.x + ct * centre.z};
        z.half = {(*box)["size"][0].get<float>() * 0.5f, (*box)["size"][2].get<float>() * 0.5f};
        z.yaw = turn;
        z.firstTestAfter = manager->value("waitTimeBeforeCallingRuleViolation", 0.0);
        z.obstaclesOnly = (*manager)["setOfRulesToFollow"] == json::array({"rules/NoObstacleHit"});
        zones.push_back(z);
    }
    if (o.contains("children"))
        for (const json& child : o["children"]) CollectZones(child, at, turn, manager, zones, obstacles);
}

struct Layout {
    std::vector<Zone> zones;
    std::vector<glm::vec2> obstacles;
};
Layout LayoutOf(const std::string& level) {
    const auto levels = LevelsByLayout();
    Layout layout;
    for (const json& o : Scene()["objects"]) {
        const json* group = Component(o, "LevelGroupController");
        if (group && levels.at((*group)["myLevelIndex"].get<int>()) == level)
            CollectZones(o, glm::vec3(0.0f), 0.0f, nullptr, layout.zones, layout.obstacles);
    }
    return layout;
}

// The levels of the state that have a demonstration to drive.
std::vector<std::string> DemoLevels() {
    std::vector<std::string> names;
    const auto levels = LevelsByLayout();
    for (const json& o : Scene()["objects"]) {
        const json* group = Component(o, "LevelGroupController");
        if (group && Component(o, "DemoRoute")) names.push_back(levels.at((*group)["myLevelIndex"].get<int>()));
    }
    return names;
}

struct Sample {
    double t;
    glm::vec2 p;
};
std::vector<Sample> ReadTrace(const fs::path& file) {
    std::vector<Sample> out;
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::istringstream row(line);
        std::string cell;
        std::vector<double> v;
        while (std::getline(row, cell, ',') && v.size() < 4) v.push_back(std::stod(cell));
        if (v.size() == 4) out.push_back({v[0], {static_cast<float>(v[1]), static_cast<float>(v[3])}});
    }
    return out;
}

// The information notice's appearances: text, from, to (to = the end of the run while still up).
struct Shown {
    std::string text;
    double from, to;
};
std::vector<Shown> Appearances(const json& report, double end) {
    std::vector<Shown> shown;
    for (const json& e : report["events"]) {
        const std::string kind = e["kind"];
        const double t = e["t"].get<double>();
        if ((kind == "noticeShown" || kind == "noticeHidden") && !shown.empty() && shown.back().to > t)
            shown.back().to = t;
        if (kind == "noticeShown") shown.push_back({e["text"], t, end});
    }
    return shown;
}

class Announcements : public ::testing::TestWithParam<std::string> {};

TEST_P(Announcements, EveryRuleIsShownReadablyBeforeTheCarCanBreakIt) {
    const std::string level = GetParam();
    const ScratchDir data("announce-" + std::to_string(std::hash<std::string>{}(level)));
    const fs::path trace = data.path() / "trace.csv";
    const Result r = RunZentaro("sim --state Delhi --level \"" + level + "\" --autopilot --max-seconds 240 --trace " +
                                trace.string() + " --data-dir " + data.str());
    ASSERT_EQ(r.code, 0) << r.out;
    const json report = ReportOf(r.out);
    ASSERT_EQ(report["outcome"], "success") << report.dump(1);
    const double end = report["simulatedSeconds"].get<double>();
    const std::vector<Shown> shown = Appearances(report, end);
    const std::vector<Sample> path = ReadTrace(trace);
    ASSERT_FALSE(path.empty());
    ASSERT_FALSE(shown.empty()) << "no notice at all";

    std::ostringstream story;  // what the player saw, for the failure messages
    for (const Shown& s : shown) story << "  " << s.from << "-" << s.to << " s: " << s.text << "\n";

    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Shown& s = shown[i];
        const bool lastBeforeTheEnd = s.to >= end - 1e-6 || i + 1 == shown.size();
        if (!lastBeforeTheEnd) {
            EXPECT_GE(s.to - s.from, kReadable - 1e-6)
                << "\"" << s.text << "\" is up only " << s.to - s.from << " s\n" << story.str();
        }
    }
    const Layout layout = LayoutOf(level);
    for (const Zone& z : layout.zones) {
        SCOPED_TRACE(z.id);
        double near = -1.0;
        for (const Sample& s : path) {
            if (near < 0 && z.Distance(s.p) > kReach) continue;
            if (near < 0) near = s.t;
            const bool byAnObstacle =
                std::any_of(layout.obstacles.begin(), layout.obstacles.end(),
                            [&](const glm::vec2& o) { return glm::distance(o, s.p) <= kObstacleReach; });
            if (!z.obstaclesOnly || byAnObstacle) {
                near = s.t;
                break;
            }
        }
        if (near < 0) continue;  // the drive never comes to this stretch
        const double canBreak = near + z.firstTestAfter;
        double first = -1.0;
        for (const Shown& s : shown)
            if (s.text == z.text) {
                first = s.from;
                break;
            }
        ASSERT_GE(first, 0.0) << "\"" << z.text << "\" is never shown\n" << story.str();
        EXPECT_LE(first, canBreak - kReact) << "\"" << z.text << "\" shows at " << first
                                            << " s, the car can break it from " << canBreak << " s\n"
                                            << story.str();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Announcements, ::testing::ValuesIn(DemoLevels()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (char c : info.param)
                                 if (c != ' ') name += c;
                             return name;
                         });

}  // namespace
