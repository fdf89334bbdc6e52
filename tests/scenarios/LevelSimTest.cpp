// `zentaro sim` level runs as a user runs them: the level list, clear refusals of bad names, a
// passed level's stored progress seen by the next run, the continue from a checkpoint after a
// broken rule, a refused continue, and runs that repeat exactly. The levels are the small test
// ground of tests/scenarios/content (see its README), driven by input scripts.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ZentaroRun.h"

namespace {

using namespace zentaro_test;
using nlohmann::json;
namespace fs = std::filesystem;

// The Stretch and Lane tests compare this with the whole of `report["violation"]`, not a part of
// it, so a new wording of the rule in the test content has to be made here too.
const char* const kRuleText = "You drove faster than walking pace";
// Loop: driving ahead from the start bay (4.5 s on) until this time stops the car in the far bay.
constexpr double kLoopAhead = 7.7;

// Parses with exceptions off: a missing or malformed file gives a discarded value instead of a
// throw. Code that edits the result should check `is_discarded()` first, as the suite setup does
// for the car.
json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in, nullptr, false);
}
// The stream is a temporary, so the file is flushed and closed when the statement ends, before a
// test starts the program that reads it. It makes no folders: the parent has to exist.
void WriteJson(const fs::path& file, const json& j) {
    std::ofstream(file) << j.dump(1);
}

// The kinds of the report's events, in order.
std::vector<std::string> Kinds(const json& report) {
    // Keeps the report's order and any repeats, so comparing the whole list also proves that no
    // other event took place.
    std::vector<std::string> kinds;
    for (const json& e : report["events"]) kinds.push_back(e["kind"]);
    return kinds;
}
// The pointer leads into `report`, so the caller has to keep that object alive and unchanged; a
// report returned straight from a call must be stored in a variable first. Null when no event has
// this kind.
const json* FirstEvent(const json& report, const std::string& kind) {
    for (const json& e : report["events"])
        if (e["kind"] == kind) return &e;
    return nullptr;
}
int Count(const json& report, const std::string& kind) {
    int n = 0;
    // The comparison is a bool and adds 1 or 0.
    for (const json& e : report["events"]) n += e["kind"] == kind;
    return n;
}
const json& Progress(const json& report, const std::string& level) {
    for (const json& p : report["progress"])
        if (p["levelName"] == level) return p;
    // A level missing from the list gets this shared null, static so that the returned reference
    // stays valid. Indexing a const null by key throws, so a test that asks for a level the report
    // does not list fails there.
    static const json none;
    return none;
}

// The content folder is built once and shared by the whole suite, so a test must not change it;
// one that needs broken content edits a copy of its own. Stored progress lives in the data folder
// each test passes to `Sim`: runs that share a folder build on each other, runs in separate
// folders start apart.
class LevelSimTest : public ::testing::Test {
protected:
    // The test content, with the game's Santro as the test car: the telemetry the rules read and
    // a corner sensor at each corner for the bay markings (added here if the prefab lacks them).
    static void SetUpTestSuite() {
        // Held by pointer so that the folder is made when the suite starts, not during static
        // initialisation of the program.
        content_ = std::make_unique<ScratchDir>("content");
        fs::copy(fs::path(ZEN_SOURCE_DIR) / "tests" / "scenarios" / "content", content_->path(), fs::copy_options::recursive);
        json car = ReadJson(fs::path(ZEN_CONTENT_DIR) / "prefabs" / "Santro.json");
        ASSERT_FALSE(car.is_discarded());
        car["name"] = "TestCar";
        json& root = car["root"];
        bool wired = false;  // the game's cars carry the telemetry and sensors themselves
        // One `PlayerGameManager` stands for the whole set: when it is found, none of the parts
        // below is added, so a prefab that has it must bring the checkers and the corner sensors
        // as well.
        for (const json& c : root["components"])
            if (c.value("type", "") == "PlayerGameManager") wired = true;
        if (!wired) {
            // The ids given to this component and the next are the ones `PlayerGameManager` refers
            // to below, so they have to be renamed together. `car` and `wheelFL` are not made
            // here; the prefab has to have them.
            root["components"].push_back({{"type", "OutOfBoundSetter"}, {"id", "car.outOfBound"}});
            root["components"].push_back({{"type", "VehicleRotationChecker"},
                                          {"id", "car.rotation"},
                                          {"frontWheels", "wheelFL"},
                                          {"tolerant", 5}});
            root["components"].push_back({{"type", "PlayerGameManager"},
                                          {"carController", "car"},
                                          {"carLighting", "car"},
                                          {"_outOfBoundSetter", "car.outOfBound"},
                                          {"vehicleRotationChecker", "car.rotation"}});
            json sensors = json::array();
            // Each pair is x, then z: left is negative x and front is positive z. The four points
            // form a rectangle 1.4 wide and 3.2 long, centred on the car's root.
            const std::pair<const char*, std::array<float, 2>> corners[] = {{"cornerFL", {-0.7f, 1.6f}},
                                                                            {"cornerFR", {0.7f, 1.6f}},
                                                                            {"cornerRL", {-0.7f, -1.6f}},
                                                                            {"cornerRR", {0.7f, -1.6f}}};
            for (const auto& [id, xz] : corners) {
                // The height is fixed and the pair fills x and z, so `cornerFL` lands at (-0.7,
                // 0.1, 1.6). The extra braces round the component make a list with one object in
                // it, not a bare object.
                root["children"].push_back({{"id", id},
                                            {"name", id},
                                            {"position", {xz[0], 0.1f, xz[1]}},
                                            {"components",
                                             {{{"type", "ParkingPlacementTriggerHandler"},
                                               {"checkRadius", 0.25},
                                               {"checkMask", 256}}}}});
                // Gathers the ids in the order FL, FR, RL, RR. The calculator finds its sensors
                // only through this list, so it is added after the loop, once the list is full.
                sensors.push_back(id);
            }
            root["components"].push_back(
                {{"type", "ParkingPlacementCalculator"}, {"parkingPlacementTriggerHandler", sensors}});
        }
        // Has to come before the writes below: neither `WriteJson` nor `fs::copy` makes missing
        // parent folders, and both the car and `prefabs/ads` go under this one. A folder that is
        // already there is no error.
        fs::create_directories(content_->path() / "prefabs");
        WriteJson(content_->path() / "prefabs" / "TestCar.json", car);
        // The game's ad layer and house ads: a continue plays the rewarded ad as in the game.
        fs::copy(fs::path(ZEN_CONTENT_DIR) / "prefabs" / "ads", content_->path() / "prefabs" / "ads", fs::copy_options::recursive);
        fs::copy(fs::path(ZEN_CONTENT_DIR) / "ads", content_->path() / "ads", fs::copy_options::recursive);
    }
    // Lets go of the folder when the suite ends instead of leaving it to static destruction at
    // program exit.
    static void TearDownTestSuite() { content_.reset(); }

    // A level run of the test content; `script` (if any) becomes the --input file.
    Result Sim(const std::string& level, const ScratchDir& data, double seconds, const json& script = nullptr,
               const std::string& extra = "") {
        // The level name and the paths go in without quotes, so this suits the test content's
        // one-word names; the calls that run the game's own levels quote names such as "Ring
        // Road".
        std::string args = "sim --content " + content_->str() + " --data-dir " + data.str() +
                           " --state Testland --level " + level + " --max-seconds " + std::to_string(seconds);
        // The default `nullptr` becomes a JSON null and means a run without an input script. An
        // empty array is not null and would still be written and passed.
        if (!script.is_null()) {
            // The number keeps several runs in one data folder from overwriting each other's
            // script. Each test gets a new fixture object, so the count starts at `script-1.json`
            // again.
            const fs::path file = data.path() / ("script-" + std::to_string(++scripts_) + ".json");
            WriteJson(file, script);
            args += " --input " + file.string();
        }
        return RunZentaro(args + " " + extra);
    }
    // Drives straight ahead in first gear from `from` to `to` seconds, then stops.
    static json DriveAhead(double from, double to) {
        // The brake is released at `from` because an earlier drive in the same script leaves it
        // held: the last entry presses it at `to` and nothing here lets go. With 0.5 and 5.0 the
        // car gets full throttle for 4.5 s, then neutral and full brake. Two drives can therefore
        // be joined as long as the second starts later.
        return json::array({{{"t", from}, {"action", "SetGear"}, {"value", 1}},
                            {{"t", from}, {"action", "Acceleration"}, {"value", 1}},
                            {{"t", from}, {"action", "BrakeReverse"}, {"value", 0}},
                            {{"t", to}, {"action", "Acceleration"}, {"value", 0}},
                            {{"t", to}, {"action", "SetGear"}, {"value", 0}},
                            {{"t", to}, {"action", "BrakeReverse"}, {"value", 1}}});
    }
    // Unlike the driving actions, this one carries no value; both pairs start with a string, so
    // the braces make an object and not an array.
    static json Continue(double t) { return {{"t", t}, {"action", "Continue"}}; }

    static inline std::unique_ptr<ScratchDir> content_;
    int scripts_ = 0;
};

// Checks the assembled copy, with `TestCar` and the ads in it, not the folder in the source tree.
// When this fails, look here before the level tests that use the same content.
TEST_F(LevelSimTest, TheTestContentIsValid) {
    const Result r = RunZentaro("validate " + content_->str());
    EXPECT_EQ(r.code, 0) << r.out;
}

// Breaks three levels in three different ways and expects one run to name them all, so validation
// may not stop at the first problem.
TEST_F(LevelSimTest, ValidateNamesEveryLevelTheGameSceneCannotBuild) {
    ScratchDir broken("broken-content");
    fs::copy(content_->path(), broken.path(), fs::copy_options::recursive);
    json scene = ReadJson(broken.path() / "scenes" / "gameScene.json");
    json kept = json::array();
    for (json& o : scene["objects"]) {
        if (o["id"] == "spawnLane") continue;  // Lane loses its spawn point
        if (o["id"] == "drive") {              // Drive loses its parking
            // Builds a new list without the parking holder, so that nothing is erased from the
            // list being walked.
            json components = json::array();
            for (const json& c : o["components"])
                if (c["type"] != "ParkingHolder") components.push_back(c);
            o["components"] = components;
        }
        kept.push_back(o);
    }
    scene["objects"] = kept;
    WriteJson(broken.path() / "scenes" / "gameScene.json", scene);
    json yard = ReadJson(broken.path() / "assets" / "levels" / "Testland" / "Yard.json");
    yard["levelIndex"] = 9;  // a layout the scene does not have
    WriteJson(broken.path() / "assets" / "levels" / "Testland" / "Yard.json", yard);

    const Result r = RunZentaro("validate " + broken.str());
    // Content with problems exits with 1; arguments or input files that `sim` refuses exit with 2,
    // as the tests below expect.
    EXPECT_EQ(r.code, 1) << r.out;
    for (const char* problem : {"level 'Yard' of state 'Testland' (levelIndex 9) has no level group",
                                "level 'Lane' of state 'Testland' (levelIndex 2) has no spawn point",
                                "layout 'DriveLayout' has no ParkingHolder with a parking group"})
        EXPECT_NE(r.out.find(problem), std::string::npos) << problem << "\n" << r.out;
    // Stretch was left untouched, which shows that the report picks out the broken levels and does
    // not simply name each one.
    EXPECT_EQ(r.out.find("level 'Stretch'"), std::string::npos) << "levels that can be built are not named";
}

TEST_F(LevelSimTest, ListShowsEveryStateWithItsLevelsAsAuthored) {
    // No `--content` here: the run lists the program's default content, which has to match the
    // `ZEN_CONTENT_DIR` files it is compared with.
    const Result r = RunZentaro("sim --list");
    ASSERT_EQ(r.code, 0) << r.out;
    const json list = ReportOf(r.out);
    ASSERT_TRUE(list.contains("states")) << r.out;
    const fs::path assets = fs::path(ZEN_CONTENT_DIR) / "assets";
    const json delhi = ReadJson(assets / "levels" / "Delhi.json");
    const json* listed = nullptr;
    // Looks the state up by name, so its place among the listed states does not matter.
    for (const json& s : list["states"])
        if (s["stateName"] == delhi["stateName"]) listed = &s;
    ASSERT_NE(listed, nullptr) << r.out;
    EXPECT_EQ((*listed)["id"], delhi["id"]);
    // Has to stop the test on a mismatch, since the loop below indexes both lists with the same
    // `i`.
    ASSERT_EQ((*listed)["levels"].size(), delhi["levelInfos"].size());
    for (std::size_t i = 0; i < delhi["levelInfos"].size(); ++i) {
        // The entries of `levelInfos` are paths under `assets` without the extension.
        const json level = ReadJson(assets / (delhi["levelInfos"][i].get<std::string>() + ".json"));
        const json& entry = (*listed)["levels"][i];
        EXPECT_EQ(entry["levelName"], level["levelName"]);
        EXPECT_EQ(entry["levelIndex"], level["levelIndex"]);
        EXPECT_EQ(entry["isTutorialLevel"], level["isTutorialLevel"]);
        EXPECT_EQ(entry["hasCheckPoint"], level["hasCheckPoint"]);
    }
}

TEST_F(LevelSimTest, BadNamesAndScriptsExitWithTwoAndSayWhatIsOnOffer) {
    ScratchDir data("bad");
    // The script is well formed and only its time is wrong, so the refusal has to come from the
    // check on `t`, not from the JSON parser.
    WriteJson(data.path() / "late.json", json::array({{{"t", -1}, {"action", "Continue"}}}));
    const std::string route = (data.path() / "route.json").string();
    auto writeRoute = [&](const std::string& name, const json& points) {
        WriteJson(data.path() / name, {{"points", points}});
        return (data.path() / name).string();
    };
    WriteJson(route, json::array());  // not an object with points
    // Both points are well formed, but the last has no "Park" action. The message counts from
    // zero, so the second point is `points[1]`.
    const std::string noPark = writeRoute("nopark.json", json::array({{{"position", {158, 0, 94}}, {"speed", 10}},
                                                                     {{"position", {158, 0, 99}}, {"speed", 5}}}));
    // Ends with "Park" so that the unknown signal is the route's fault to be reported, not its
    // ending.
    const std::string noLight =
        writeRoute("nolight.json",
                   json::array({{{"position", {158, 0, 94}}, {"speed", 10}, {"action", "WaitForGreen"}, {"signal", "Nowhere"}},
                                {{"position", {158, 0, 99}}, {"action", "Park"}}}));
    // Each row holds the arguments and a piece of the expected message, searched for anywhere in
    // the output. In the row with both `--route` and `--input` each file is also bad by itself,
    // yet the message must be about giving both. 101 is the first count above the limit.
    const std::pair<std::string, std::string> cases[] = {
        {"--state Goa --level Final", "there is no state named 'Goa'; the states are 'Delhi'"},
        {"--state Delhi --level Nowhere",
         "has no level named 'Nowhere'; its levels are 'Open Ground', 'Market Road'"},
        {"--state Delhi", "needs both --state NAME and --level NAME"},
        {"--state Delhi --level Final --vehicle Tractor", "no vehicle prefab named 'Tractor'"},
        {"--state Delhi --level Final --input " + (data.path() / "late.json").string(),
         "\"t\" must be a number of seconds, 0 or more"},
        {"--state Delhi --level Final --route " + route + " --input " + (data.path() / "late.json").string(),
         "--route gives the autopilot a route to drive, --input a script to drive by: give one of them"},
        {"--state Delhi --level Final --route " + route, "is not a JSON object with a \"points\" list"},
        {"--state Delhi --level Final --route " + noPark, "cannot be driven: points[1]: the last point must be \"Park\""},
        {"--state Delhi --level \"Ring Road\" --route " + noLight,
         "reference 'Nowhere' (from " + noLight + " > points[0].signal)"},
        {"--state Delhi --level Final --continues 101", "--continues must be between 0 and 100"},
    };
    for (const auto& [args, message] : cases) {
        const Result r = RunZentaro("sim --data-dir " + data.str() + " " + args);
        EXPECT_EQ(r.code, 2) << args << "\n" << r.out;
        EXPECT_NE(r.out.find(message), std::string::npos) << args << "\n" << r.out;
    }
}

TEST_F(LevelSimTest, APassedLevelsProgressIsStoredAndTheNextRunSeesIt) {
    ScratchDir data("progress");
    const fs::path reportFile = data.path() / "report.json";
    // No script: Yard is passed without touching a control, and the 3 s are only an upper limit
    // that the run must not need.
    const Result pass = Sim("Yard", data, 3, nullptr, "--report " + reportFile.string());
    ASSERT_EQ(pass.code, 0) << pass.out;
    const json report = ReportOf(pass.out);
    EXPECT_EQ(ReadJson(reportFile), report) << "the report file holds the printed report";
    EXPECT_EQ(report["state"], "Testland");
    EXPECT_EQ(report["level"], "Yard");
    EXPECT_EQ(report["outcome"], "success");
    EXPECT_TRUE(report["violation"].is_null());
    EXPECT_EQ(report["stars"], 3);
    ASSERT_TRUE(report["time"].is_number());
    EXPECT_LT(report["time"].get<double>(), report["simulatedSeconds"].get<double>());
    // A time under one second reads "0:0": the seconds are not padded to two digits.
    EXPECT_EQ(report["timeText"], "0:0");
    EXPECT_LT(report["simulatedSeconds"].get<double>(), 1.0) << "a pass ends the run";
    EXPECT_EQ(Kinds(report), (std::vector<std::string>{"parkingNotice", "parked", "success"}));
    EXPECT_EQ((*FirstEvent(report, "parked"))["bay"], "YardBay");
    EXPECT_EQ(Progress(report, "Yard")["totalStars"], 3);
    EXPECT_EQ(Progress(report, "Yard")["fastTime"], report["time"]);
    EXPECT_EQ(Progress(report, "Lane")["levelUnlocked"], true) << "the level after Yard opens";

    // The next run with the same data folder finds that progress; a fresh folder does not.
    const json next = ReportOf(Sim("Lane", data, 0.5).out);
    // Nothing drives the car in this run; it is there only to load the stored progress and print
    // it in its report.
    EXPECT_EQ(next["outcome"], "timeout");
    EXPECT_EQ(Progress(next, "Yard")["totalStars"], 3);
    EXPECT_EQ(Progress(next, "Yard")["fastTime"], report["time"]);
    EXPECT_EQ(Progress(next, "Lane")["levelUnlocked"], true);
    // The counter-check: with an empty folder Yard and Lane are locked, so the unlocked Lane above
    // can only come from the stored pass.
    ScratchDir fresh("fresh");
    const json first = ReportOf(Sim("Lane", fresh, 0.5).out);
    EXPECT_EQ(Progress(first, "Stretch")["levelUnlocked"], true) << "open by default";
    EXPECT_EQ(Progress(first, "Yard")["levelUnlocked"], false);
    EXPECT_EQ(Progress(first, "Lane")["levelUnlocked"], false) << "a run plays locked levels too";
}

TEST_F(LevelSimTest, AContinueFromTheCheckpointPutsTheCarBackAndTheStretchChecksItAgain) {
    ScratchDir data("continue");
    json script = DriveAhead(0.5, 5.0);
    // Half a second after the first drive has stopped, so the failure is already on record when
    // the continue is pressed.
    script.push_back(Continue(5.5));
    // Added one by one, because pushing the array itself would nest it as a single entry.
    for (const json& e : DriveAhead(6.0, 12.0)) script.push_back(e);
    const fs::path trace = data.path() / "trace.csv";
    const Result r = Sim("Stretch", data, 12, script, "--trace " + trace.string());
    // The exit code says that the run worked, not that the level was passed: a failed level also
    // gives 0, and the verdict is in the report.
    ASSERT_EQ(r.code, 0) << r.out;
    const json report = ReportOf(r.out);

    EXPECT_EQ(report["outcome"], "failed");
    EXPECT_EQ(report["violation"], kRuleText);
    EXPECT_EQ(report["stars"], 0);
    EXPECT_TRUE(report["time"].is_null());
    const std::vector<std::string> kinds = Kinds(report);
    // Guards `begin() + 3` below, which would run past the end of a shorter list.
    ASSERT_GE(kinds.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(kinds.begin(), kinds.begin() + 3),
              (std::vector<std::string>{"parkingNotice", "parked", "checkpoint"}));
    EXPECT_EQ((*FirstEvent(report, "checkpoint"))["bay"], "StretchStart");
    EXPECT_EQ(Count(report, "violation"), 2) << "the stretch fails the car again after the continue";
    const json* cont = FirstEvent(report, "continue");
    ASSERT_NE(cont, nullptr);
    EXPECT_EQ((*cont)["accepted"], true) << cont->dump();
    EXPECT_DOUBLE_EQ((*cont)["t"].get<double>(), 5.5);
    const json* reset = FirstEvent(report, "reset");
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ((*reset)["checkpoint"], "StretchStart");
    EXPECT_LT(FirstEvent(report, "violation")->at("t").get<double>(), 5.5);
    EXPECT_GT(report["events"].back()["t"].get<double>(), 6.0);
    EXPECT_EQ(report["events"].back()["kind"], "violation");

    // The trace: the car stood well inside the stretch when it failed, and half a second after
    // the continue it stands in the checkpoint bay again.
    std::ifstream in(trace);
    std::string line;
    // Skips the header row, which `std::stod` could not read.
    std::getline(in, line);
    // Start values that fail the checks below if the wanted rows are missing: 0 is not above 8,
    // and -1 is not within 0.2 of 0.
    double zAtFailure = 0, zAfterContinue = -1;
    while (std::getline(in, line)) {
        std::istringstream row(line);
        std::string t, x, y, z;
        std::getline(row, t, ',');
        std::getline(row, x, ',');
        std::getline(row, y, ',');
        std::getline(row, z, ',');
        // An exact comparison, so the trace needs a row whose time reads as exactly 5, and for the
        // next line one at 6. The second is also the moment the second drive begins, before the
        // car has gone far.
        if (std::stod(t) == 5.0) zAtFailure = std::stod(z);
        if (std::stod(t) == 6.0) zAfterContinue = std::stod(z);
    }
    EXPECT_GT(zAtFailure, 8.0);
    EXPECT_NEAR(zAfterContinue, 0.0, 0.2);
}

TEST_F(LevelSimTest, AContinueInALevelWithoutCheckpointsIsRefusedAndTheRunEnds) {
    ScratchDir data("refused");
    json script = DriveAhead(0.5, 5.0);
    // Pressed at the moment the car is told to stop; the rule was broken earlier, while it was
    // still driving.
    script.push_back(Continue(5.0));
    const json report = ReportOf(Sim("Lane", data, 10, script).out);
    EXPECT_EQ(report["outcome"], "failed");
    EXPECT_EQ(report["violation"], kRuleText);
    const json* cont = FirstEvent(report, "continue");
    ASSERT_NE(cont, nullptr) << report.dump(1);
    EXPECT_EQ((*cont)["accepted"], false);
    EXPECT_EQ((*cont)["reason"], "level 'Lane' has no checkpoints");
    EXPECT_EQ(Count(report, "reset"), 0);
    EXPECT_DOUBLE_EQ(report["simulatedSeconds"].get<double>(), 5.0) << "nothing is left to wait for";

    // --continues presses it a second after the failure; refused, it is not pressed again.
    const json automatic = ReportOf(Sim("Lane", data, 10, DriveAhead(0.5, 5.0), "--continues 2").out);
    // Two continues are allowed but one is counted, so a refusal ends the attempts and does not
    // merely use one up.
    ASSERT_EQ(Count(automatic, "continue"), 1) << automatic.dump(1);
    const double failedAt = FirstEvent(automatic, "violation")->at("t").get<double>();
    EXPECT_NEAR(FirstEvent(automatic, "continue")->at("t").get<double>(), failedAt + 1.0, 1e-3);
    EXPECT_EQ(FirstEvent(automatic, "continue")->at("accepted"), false);
    // For a failure at 3.0 s the press comes at 4.0 s and the run ends there, not at its 10 s
    // limit.
    EXPECT_NEAR(automatic["simulatedSeconds"].get<double>(), failedAt + 1.0, 0.02);
}

TEST_F(LevelSimTest, TheDemoDriveParksTheCarAndALevelWithoutOneIsRefused) {
    ScratchDir data("autopilot");
    const Result demo = Sim("Drive", data, 20, nullptr, "--autopilot");
    ASSERT_EQ(demo.code, 0) << demo.out;
    const json report = ReportOf(demo.out);
    EXPECT_EQ(report["outcome"], "success") << report.dump(1);
    // The full list, so the demo drive may not break a rule on its way to the bay.
    EXPECT_EQ(Kinds(report), (std::vector<std::string>{"parkingNotice", "parked", "success"}));
    EXPECT_EQ((*FirstEvent(report, "parked"))["bay"], "DriveBay");

    const Result none = Sim("Lane", data, 5, nullptr, "--autopilot");
    // A missing demo is treated like a bad argument: exit code 2 before anything is driven. The
    // layout number in the message is Lane's `levelIndex`.
    EXPECT_EQ(none.code, 2);
    EXPECT_NE(none.out.find("level 'Lane' (layout 2) has no DemoRoute"), std::string::npos) << none.out;
}

// A pass after a continue from the checkpoint follows a broken rule: it earns no stars, whatever
// the time, and the stored best stays as it was (a continued run never lowers it, nor sets a best
// time). The clock runs on through the failure and the continue.
TEST_F(LevelSimTest, APassAfterAContinueEarnsNoStarsAndLeavesTheStoredBest) {
    // Backwards into the closed yard behind the start, a continue, then ahead into the far bay.
    json continued = json::array({{{"t", 0.5}, {"action", "SetGear"}, {"value", -1}},
                                  {{"t", 0.5}, {"action", "Acceleration"}, {"value", 1}},
                                  {{"t", 2.5}, {"action", "Acceleration"}, {"value", 0}},
                                  {{"t", 2.5}, {"action", "BrakeReverse"}, {"value", 1}},
                                  Continue(4.0)});
    // The brake pressed at 2.5 s is still held and the car is still in reverse; the first entries
    // of this drive undo both.
    for (const json& e : DriveAhead(4.5, kLoopAhead)) continued.push_back(e);
    // The same 3.2 s of driving (7.7 - 4.5) without the detour, so it runs from 0.5 to 3.7 s and
    // ends in the same bay.
    const json clean = DriveAhead(0.5, 0.5 + (kLoopAhead - 4.5));

    // All three runs share this folder and their order matters: the continued pass first meets an
    // empty store, the clean pass then sets the best, and the second continued pass has to leave
    // it alone.
    ScratchDir data("continued-pass");
    const json first = ReportOf(Sim("Loop", data, 20, continued).out);
    ASSERT_EQ(first["outcome"], "success") << first.dump(1);
    EXPECT_EQ(Count(first, "violation"), 1);
    EXPECT_EQ((*FirstEvent(first, "continue"))["accepted"], true);
    EXPECT_EQ(first["stars"], 0) << "a broken rule, even one continued past, gives 0 stars";
    // The drive to the bay starts at 4.5 s, so a larger time shows that the clock kept counting;
    // restarted at the continue, it would read about 4 s less.
    EXPECT_GT(first["time"].get<double>(), 4.5) << "the clock ran on through the failure and the continue";
    EXPECT_EQ(Progress(first, "Loop")["totalStars"], 0);
    EXPECT_TRUE(Progress(first, "Loop")["fastTime"].is_null()) << "no best time from a continued run";

    const json best = ReportOf(Sim("Loop", data, 20, clean).out);
    ASSERT_EQ(best["outcome"], "success") << best.dump(1);
    EXPECT_EQ(best["stars"], 3);
    EXPECT_EQ(Progress(best, "Loop")["totalStars"], 3);
    EXPECT_EQ(Progress(best, "Loop")["fastTime"], best["time"]);

    const json again = ReportOf(Sim("Loop", data, 20, continued).out);
    ASSERT_EQ(again["outcome"], "success") << again.dump(1);
    EXPECT_EQ(again["stars"], 0);
    EXPECT_EQ(Progress(again, "Loop")["totalStars"], 3) << "the stored best is never lowered";
    // Checked against the clean run's time, so the slower continued pass has neither replaced nor
    // cleared it.
    EXPECT_EQ(Progress(again, "Loop")["fastTime"], best["time"]);
}

TEST_F(LevelSimTest, TheSameRunGivesTheSameReport) {
    ScratchDir a("repeatA"), b("repeatB");
    const json script = DriveAhead(0.5, 6.0);
    // Separate data folders, because the report includes stored progress and the first run could
    // otherwise show up in the second.
    const Result first = Sim("Lane", a, 6, script);
    const Result second = Sim("Lane", b, 6, script);
    ASSERT_EQ(first.code, 0) << first.out;
    const json one = ReportOf(first.out), two = ReportOf(second.out);
    EXPECT_EQ(one["outcome"], "failed");
    // Compares the whole reports, event times included, so nothing that differs between runs, such
    // as the data folder's path, may be put in the report.
    EXPECT_EQ(one, two);
}

}  // namespace
