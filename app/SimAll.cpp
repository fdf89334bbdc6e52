// `zentaro sim --all [--repeat N]`: every level of every state, in order, played one after the
// other in one process through the game's own scene loads (the game scene is loaded again for
// each level, unloading the previous one), each driven by its demo route. Prints one JSON report:
// a line per level (outcome, stars, time) and, after each round, the resident memory and what is
// left in the world between levels (objects, routines, listeners of the process-wide events), so
// that a leak across level loads shows as a trend.
#include "app/SimAll.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <iostream>

#include "core/GameManager.h"
#include "shell/debug/GlobalDebugger.h"
#include "shell/dialogs/MessagePanelsHandler.h"
#include "shell/panels/PanelsHandlerEvent.h"
#include "economy/Currency.h"
#include "engine/core/Content.h"
#include "engine/core/World.h"
#include "menu/ApplicationExit.h"
#include "menu/ProgressComponent.h"
#include "progression/LevelCatalogue.h"
#include "screens/ReviewAsker.h"
#include "services/FirebaseInit.h"
#include "services/OnlineServicesStarter.h"
#include "shell/lifecycle/ApplicationQuitHandler.h"
#include "shell/lifecycle/ApplicationQuitting.h"
#include "shell/images/Images.h"
#include "shell/debug/PrintLog.h"
#include "shell/lifecycle/ScreenSleep.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kBetweenRounds = "SimAllBetweenRounds";

// The scene builder adds nothing and reports success. Registering it during static initialization
// makes the name loadable before RunSimAll first asks for it.
const bool kEmptyScene = [] {
    engine::Content::RegisterCodeScene(kBetweenRounds, [](engine::World&, engine::Scene&, engine::LoadContext&) { return true; });
    return true;
}();

// The first two fields of statm are total and resident size in pages. With 4096-byte pages, 25600
// resident pages give 100 MB. If the file cannot be read, the result is 0.
double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Listeners still registered on the events that outlive scenes.
std::size_t ProcessListeners() {
    // The list is kept by hand: an event added elsewhere that outlives scenes is counted only once
    // it is added to this sum.
    return Images::OnImagesLoaded().Count() + ApplicationQuitHandler::OnQuitAction().Count() +
           PrintLog::OnLogMessage().Count() + ApplicationQuitting::quitting().Count() +
           ProgressComponent::onLoadingComplete().Count() +
           ProgressComponent::onLoadingPanelDeactivate().Count() +
           MessagePanelsHandler::OnMessageToViewObtained().Count() +
           PanelsHandlerEvent::ExitPanelOpenStatusEvent().Count() +
           PanelsHandlerEvent::InformPanelClose().Count() + PanelsHandlerEvent::RequestPanelClose().Count() +
           PanelsHandlerEvent::SceneIsBeingChangedEvent().Count() +
           PanelsHandlerEvent::OnForceCLoseAllPanels().Count() +
           PanelsHandlerEvent::OnRequestExitPanelOpen().Count() +
           PanelsHandlerEvent::OnFriendsPanelOpen().Count() + GlobalDebugger::onLogCall().Count() +
           GameManager::OnCameraViewChanged().Count() + FirebaseInit::OnRemoteConfigFetched().Count() +
           OnlineServicesStarter::OnAdControllerStart().Count() + Currency::OnCurrencyUpdated().Count() +
           ScreenSleep::changed().Count() + ApplicationExit::requested().Count() +
           ReviewAsker::TestEventForUI().Count();
}

// One level run, as RunSim does it for --state/--level; false with `error` when it cannot start.
bool PlayLevel(engine::World& world, const SimOptions& opt, nlohmann::ordered_json& report, std::string& error) {
    std::string scene;
    // Preparation comes before the load because it names the scene and sets up what
    // SimSceneArgument hands over. If several extensions name a scene, the last one wins.
    for (const SimExtension& ext : SimExtensions()) {
        std::string sceneOverride;
        if (ext.prepare && !ext.prepare(world, opt, sceneOverride, error)) return false;
        if (!sceneOverride.empty()) scene = sceneOverride;
    }
    if (scene.empty() || !world.LoadSceneNow(scene, engine::LoadSceneMode::Single, SimSceneArgument())) {
        error = "scene '" + scene + "' could not be loaded";
        return false;
    }
    // Setup has to follow the load, since it works on the objects the scene has built.
    for (const SimExtension& ext : SimExtensions())
        if (ext.setup && !ext.setup(world, opt, error)) return false;
    const long long frame = StepSimFrames(world, opt.seconds);
    nlohmann::ordered_json full;
    for (const SimExtension& ext : SimExtensions())
        if (ext.report) ext.report(world, full);
    // The full report is cut down to one line. Absent keys fall back to empty text or 0, while the
    // time is copied as it stands because it is null for a level that was not passed. A run of 90
    // frames gives 1.5 simulated seconds.
    report = {{"state", full.value("state", "")},
              {"level", full.value("level", "")},
              {"outcome", full.value("outcome", "")},
              {"stars", full.value("stars", 0)},
              {"time", full.contains("time") ? full["time"] : nlohmann::ordered_json(nullptr)},
              {"simulatedSeconds", static_cast<double>(frame) / 60.0}};
    return true;
}

}  // namespace

long long StepSimFrames(engine::World& world, double seconds) {
    // Rounding matters because kFrame is a float slightly above 1/60: 2 s divided by it is just
    // under 120, and cutting off the fraction would lose a frame.
    const auto frames = static_cast<long long>(std::llround(seconds / kFrame));
    long long frame = 0;
    bool finished = false;
    while (frame < frames && !finished) {
        world.Step(kFrame);
        ++frame;
        // The time comes from the frame count, not from a running sum, so no rounding error builds
        // up: frame 90 is 1.5 s.
        const double t = static_cast<double>(frame) / 60.0;
        // The frame hooks run for all extensions before any is asked whether the run is finished,
        // so the last frame is still seen by each of them.
        for (const SimExtension& ext : SimExtensions())
            if (ext.afterFrame) ext.afterFrame(world, t);
        for (const SimExtension& ext : SimExtensions())
            if (ext.finished && ext.finished(world)) finished = true;
    }
    return frame;
}

int PrintSimReport(const nlohmann::ordered_json& report, const std::string& file) {
    const std::string text = report.dump(2);
    // Standard output comes first, so the report is still printed when the file cannot be written
    // and the exit code is 1.
    std::cout << text << "\n";
    if (!file.empty()) {
        std::ofstream out(file);
        if (!out || !(out << text << "\n")) {
            std::cerr << "zentaro sim: cannot write the report to " << file << "\n";
            return 1;
        }
    }
    return 0;
}

int RunSimAll(engine::World& world, SimOptions opt) {
    using Script::LicenseLevel::LevelCatalogue;
    std::vector<std::pair<std::string, std::string>> levels;
    // The names are copied up front, so the list does not depend on what the level loads do. Empty
    // level references are skipped.
    for (const auto& state : LevelCatalogue::States())
        for (const auto& level : state->levelInfos)
            if (level) levels.emplace_back(state->stateName, level->levelName);
    if (levels.empty()) {
        std::cerr << "zentaro sim: --all found no levels in the content\n";
        return 2;
    }
    opt.autopilot = true;
    nlohmann::ordered_json runs = nlohmann::ordered_json::array();
    nlohmann::ordered_json rounds = nlohmann::ordered_json::array();
    int failures = 0;
    // A repeat count below 1 plays nothing and gives a report with empty lists.
    for (int round = 1; round <= opt.repeat; ++round) {
        for (const auto& [state, level] : levels) {
            SimOptions one = opt;
            one.state = state;
            one.level = level;
            nlohmann::ordered_json line;
            std::string error;
            // A level that cannot start ends the whole command without a report, whereas a level
            // that is played and not passed is counted and the next one follows.
            if (!PlayLevel(world, one, line, error)) {
                std::cerr << "zentaro sim: " << state << " / " << level << ": " << error << "\n";
                return 2;
            }
            // Anything but a success counts, so a level that ran out of time is included.
            if (line["outcome"] != "success") ++failures;
            line["round"] = round;
            runs.push_back(std::move(line));
        }
        // Between rounds: an empty scene, so that only what outlives scenes is counted.
        world.LoadSceneNow(kBetweenRounds);
        world.Step(kFrame);
        // The level count is cumulative: with 40 levels it reads 40 after round 1 and 80 after
        // round 2. Memory is rounded to a tenth, so 123.456 becomes 1235 tenths, or 123.5.
        rounds.push_back({{"round", round},
                          {"levels", runs.size()},
                          {"residentMb", static_cast<double>(static_cast<long long>(ResidentMb() * 10 + 0.5)) / 10},
                          {"objects", world.ObjectCount()},
                          {"routines", world.scheduler().Count()},
                          {"listeners", ProcessListeners()}});
    }
    // This comes after the last round has been measured, so whatever the quit listeners do cannot
    // change the figures.
    ApplicationQuitting::NotifyQuitting();
    nlohmann::ordered_json report = {{"levels", runs.size()}, {"notPassed", failures}, {"rounds", rounds}, {"runs", runs}};
    return PrintSimReport(report, opt.reportFile);
}
