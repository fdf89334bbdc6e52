#pragma once
// Level drives for the scenario tests that run `zentaro sim` on the game's own levels: the game
// scene's content as JSON, the routes the demo-drive autopilot drives (`--route`, the points of a
// DemoRoute in the layout's space) and the run of one such drive.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "tests/support/ZentaroRun.h"

namespace zentaro_test::levels {

using nlohmann::json;
namespace fs = std::filesystem;

inline json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in, nullptr, false);
}
inline const fs::path& Content() {
    static const fs::path root(ZEN_CONTENT_DIR);
    return root;
}
inline const json& Scene() {
    static const json scene = ReadJson(Content() / "scenes" / "gameScene.json");
    return scene;
}
inline const json* Component(const json& object, const std::string& type) {
    if (!object.contains("components")) return nullptr;
    for (const json& c : object["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}
inline glm::vec3 Vec(const json& j) {
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

// The level names by layout number (levelIndex) of the state "Delhi".
inline std::map<int, std::string> LevelsByLayout() {
    std::map<int, std::string> names;
    const json state = ReadJson(Content() / "assets" / "levels" / "Delhi.json");
    for (const json& id : state["levelInfos"]) {
        const json level = ReadJson(Content() / "assets" / (id.get<std::string>() + ".json"));
        names[level["levelIndex"].get<int>()] = level["levelName"].get<std::string>();
    }
    return names;
}

// An object's name in the running game: its own, else its prefab's root name, else its id.
inline std::string RuntimeName(const json& object) {
    if (object.contains("name")) return object["name"].get<std::string>();
    if (object.contains("prefab")) {
        const json prefab = ReadJson(Content() / "prefabs" / (object["prefab"].get<std::string>() + ".json"));
        if (prefab.contains("root") && prefab["root"].contains("name"))
            return prefab["root"]["name"].get<std::string>();
    }
    return object.value("id", "");
}

inline const json* FindById(const json& object, const std::string& id) {
    if (object.value("id", "") == id) return &object;
    if (object.contains("children"))
        for (const json& child : object["children"])
            if (const json* found = FindById(child, id)) return found;
    return nullptr;
}

// Routes (the points of a DemoRoute, in the layout's space).

inline json P(float x, float z, float speed, const char* action = nullptr, json more = json::object()) {
    json p = {{"position", {x, 0, z}}, {"speed", speed}};
    if (action) p["action"] = action;
    for (auto& [k, v] : more.items()) p[k] = v;
    return p;
}
// Points on a circle round (cx, cz), from angle `from` to `to` (degrees, 0 along +X, 90 along +Z;
// the start itself not included), as a turn is authored.
inline json Arc(float cx, float cz, float r, float from, float to, float speed, int steps = 8) {
    json pts = json::array();
    for (int i = 1; i <= steps; ++i) {
        const float a = glm::radians(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
        pts.push_back(P(std::round((cx + r * std::cos(a)) * 1000) / 1000,
                        std::round((cz + r * std::sin(a)) * 1000) / 1000, speed));
    }
    return pts;
}
inline json Cat(std::initializer_list<json> parts) {
    json all = json::array();
    for (const json& part : parts) {
        if (part.is_array())
            for (const json& p : part) all.push_back(p);
        else
            all.push_back(part);
    }
    return all;
}

using Pick = std::function<bool(const json& point)>;
inline Pick Does(const std::string& action) {
    return [action](const json& p) { return p.value("action", "") == action; };
}
inline Pick At(float x, float z) {
    return [x, z](const json& p) {
        return std::abs(p["position"][0].get<float>() - x) < 0.01f &&
               std::abs(p["position"][2].get<float>() - z) < 0.01f;
    };
}
// The points before the first that `pick` picks (`andIt`: that point too).
inline json Before(const json& pts, const Pick& pick, bool andIt = false) {
    json out = json::array();
    for (const json& p : pts) {
        if (pick(p)) {
            if (andIt) out.push_back(p);
            return out;
        }
        out.push_back(p);
    }
    ADD_FAILURE() << "the route has no such point: " << pts.dump();
    return out;
}
// The points before the last that `pick` picks, that point included.
inline json UpToLast(const json& pts, const Pick& pick) {
    std::size_t last = pts.size();
    for (std::size_t i = 0; i < pts.size(); ++i)
        if (pick(pts[i])) last = i;
    if (last == pts.size()) ADD_FAILURE() << "the route has no such point: " << pts.dump();
    json out = json::array();
    for (std::size_t i = 0; i <= last && i < pts.size(); ++i) out.push_back(pts[i]);
    return out;
}
// The points from the first that `pick` picks on.
inline json From(const json& pts, const Pick& pick) {
    json out = json::array();
    for (const json& p : pts)
        if (!out.empty() || pick(p)) out.push_back(p);
    if (out.empty()) ADD_FAILURE() << "the route has no such point: " << pts.dump();
    return out;
}
// Every point's action `from` replaced by `to` ("" drops it).
inline json Swap(json pts, const std::string& from, const std::string& to, json more = json::object()) {
    bool any = false;
    for (json& p : pts) {
        if (p.value("action", "") != from) continue;
        any = true;
        if (to.empty())
            p.erase("action");
        else
            p["action"] = to;
        for (auto& [k, v] : more.items()) p[k] = v;
    }
    if (!any) ADD_FAILURE() << "the route has no '" << from << "' point";
    return pts;
}
inline json Without(const json& pts, const std::string& action) {
    return Swap(pts, action, "");
}
// Every speed raised to at least `kmh` (the parking point keeps its 0).
inline json AtLeast(json pts, float kmh) {
    for (json& p : pts)
        if (p.value("action", "") != "Park") p["speed"] = std::max(p["speed"].get<float>(), kmh);
    return pts;
}

// The level's own demonstration, with its traffic light named as the running game names it.
inline json Demo(const std::string& level) {
    const auto levels = LevelsByLayout();
    for (const json& o : Scene()["objects"]) {
        const json* group = Component(o, "LevelGroupController");
        if (!group || levels.at((*group)["myLevelIndex"].get<int>()) != level) continue;
        json pts = (*Component(o, "DemoRoute"))["points"];
        for (json& p : pts)
            if (p.contains("signal")) {
                const json* light = FindById(o, p["signal"].get<std::string>());
                EXPECT_NE(light, nullptr) << p.dump();
                if (light) p["signal"] = RuntimeName(*light);
            }
        return pts;
    }
    ADD_FAILURE() << "no layout plays '" << level << "'";
    return json::array();
}
inline json Light() {
    return {{"signal", "TrafficLight"}, {"seconds", 4}};
}

struct SimRun {
    Result result;
    json report;
    std::vector<std::string> gameOvers;  // the trigger volumes' game-over lines, in order
};

// The level driven along `route` by the autopilot, as `zentaro sim` runs it.
// `extra`: further options of the run.
inline SimRun DriveRoute(const std::string& level, const json& route, double seconds, int continues,
                         const std::string& tag, const std::string& extra = "") {
    std::string folder = "drive-" + tag;
    for (char& ch : folder)
        if (ch == ' ') ch = '-';
    const ScratchDir data(folder);
    const fs::path file = data.path() / "route.json";
    std::ofstream(file) << json{{"points", route}}.dump(1);
    SimRun run;
    run.result = RunZentaro("sim --state Delhi --level \"" + level + "\" --route " + file.string() +
                            " --max-seconds " + std::to_string(seconds) + " --continues " +
                            std::to_string(continues) + " --data-dir " + data.str() + " " + extra);
    run.report = ReportOf(run.result.out);
    std::istringstream lines(run.result.out);
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find("[error] ");
        if (at == std::string::npos) continue;
        const std::string text = line.substr(at + 8);
        for (const char* start : {"Game Over", "game over in: ", "Game Failed :"})
            if (text.rfind(start, 0) == 0) run.gameOvers.push_back(text);
    }
    return run;
}

inline std::vector<std::string> Violations(const json& report) {
    std::vector<std::string> texts;
    for (const json& e : report["events"])
        if (e["kind"] == "violation") texts.push_back(e["text"]);
    return texts;
}

}  // namespace zentaro_test::levels
