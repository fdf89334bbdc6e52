/*
 * Carries one level run from checking its options to its JSON report, through hooks called in a
 * fixed order. Prepare resets the single shared instance, checks the options and names the scene;
 * SceneArgument passes the chosen level to the load; Setup finds the built car, attaches a drive
 * and subscribes to the game's events. AfterFrame makes the scripted presses and polls what has no
 * event, Finished says when to stop, and Report gathers the result. Callbacks and polling both
 * append to events_ through Note, which stamps them with now_, while outcome_ follows the level's
 * failure, reset and success events.
 */
#include "app/SimLevelRun.h"

#include "camera/CameraController.h"
#include "controls/MirrorInputHandler.h"
#include "hints/GamePlayHelperBase.h"
#include "hints/TutorialAutopilot.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/SimGarage.h"
#include "app/SimReplay.h"
#include "replay/Recording.h"
#include "garage/VehicleSelectionManager.h"
#include "ads/AdsController.h"
#include "app/SimLevelControls.h"
#include "core/GameEvent.h"
#include "core/GamePlayManager.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "shell/util/RoundHalfToEven.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progression/CheckPointManager.h"
#include "progression/GameoverUIHandler.h"
#include "progression/LevelCatalogue.h"
#include "progression/LevelFailedControl.h"
#include "progression/LevelSelection.h"
#include "progression/LevelGroupController.h"
#include "progression/LevelUnlockManager.h"
#include "progression/VehicleSpawner.h"
#include "rules/NotificationHandler.h"
#include "rules/ParkingPoints.h"
#include "rules/TrafficLightVisualController.h"
#include "shell/util/KelmoConstants.h"
#include "shell/save/SaveKeys.h"
#include "vehicle/Autopilot.h"
#include "vehicle/CarController.h"
#include "vehicle/KeyboardPilot.h"
#include "vehicle/ScriptedCarControl.h"

namespace fs = std::filesystem;
using nlohmann::ordered_json;
using Script::LicenseLevel::LevelCatalogue;

namespace {

// Unless --seed says otherwise, every level run starts the traffic lights from the same lamps.
constexpr std::uint32_t kTrafficLightSeed = 20240611u;
// This must equal the step used by StepSimFrames, because now_ is set one frame ahead with it.
constexpr double kFrame = 1.0 / 60.0;
// --continues: how long after a failure the continue is pressed (the notice is read first).
constexpr double kContinueDelay = 1.0;
constexpr int kMostContinues = 100;

// Every object under `root` by its name, for the references of a --route file (the first of a
// name wins, searching the layout depth first).
void RegisterNames(engine::GameObject& root, engine::LoadContext& ctx) {
    if (!ctx.FindObject(root.name())) ctx.RegisterId(root.name(), &root);
    for (engine::Transform* child : root.transform().children()) RegisterNames(child->gameObject(), ctx);
}

// The content ids of a scene file's objects, for a --route that is a level's own demo route (its
// "signal" names a light by id, as the scene file does). The built objects follow the file's
// order, so the file and the tree are walked side by side; an object whose name does not match
// its entry is skipped with its subtree (objects the game moved or added).
void RegisterIds(const nlohmann::json& entries, const std::vector<engine::GameObject*>& built,
                 engine::LoadContext& ctx) {
    if (!entries.is_array()) return;
    std::size_t next = 0;
    for (const nlohmann::json& e : entries) {
        if (!e.is_object()) continue;
        // An absent key and a value that is not text both read as empty, so the name and id rules
        // below need only one test.
        const auto str = [&](const char* key) {
            const auto it = e.find(key);
            return it != e.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        const bool instance = e.contains("prefab");
        // The expected name is the entry's own name, else its id, else "GameObject". A prefab
        // entry without a name gives no name to check, so it takes the next built object as it is.
        const std::string name = !str("name").empty() ? str("name") : instance ? std::string() : !str("id").empty() ? str("id") : "GameObject";
        // The search only moves forward. With file entries A, B, C and built objects A, X, C,
        // entry B finds nothing and leaves next at 1, so C is still found at index 2.
        std::size_t at = next;
        while (at < built.size() && !name.empty() && built[at]->name() != name) ++at;
        if (at >= built.size()) continue;
        next = at + 1;
        engine::GameObject* g = built[at];
        // The first registration stays. Object names were registered before this walk, so an id
        // equal to one of those names keeps pointing to the named object.
        if (const std::string id = str("id"); !id.empty() && !ctx.FindObject(id)) ctx.RegisterId(id, g);
        if (instance) continue;  // inner ids of a prefab are not the scene's
        if (const auto children = e.find("children"); children != e.end()) {
            std::vector<engine::GameObject*> kids;
            for (engine::Transform* t : g->transform().children()) kids.push_back(&t->gameObject());
            RegisterIds(*children, kids, ctx);
        }
    }
}

// Simulated seconds to the tenth of a millisecond (frame times are k/60 s).
double Stamp(double t) {
    // Frame 7 is at 0.11666... s and becomes 0.1167. A tiny negative value rounds to minus zero,
    // which the next line turns into plain 0.
    const double r = std::round(t * 1e4) / 1e4;
    return r == 0.0 ? 0.0 : r;  // no "-0.0" in reports
}

// The JSON in `file`, or nothing with `error` set when it cannot be read or parsed; `what` names
// the file in the message.
std::optional<nlohmann::json> ReadJson(const std::string& file, const char* what, std::string& error) {
    nlohmann::json j;
    if (!engine::ReadJsonFile(file, std::string(what) + " '" + file + "'", j, error)) return std::nullopt;
    return j;
}

const char* StateText(ETrafficRuleState s) {
    return s == ETrafficRuleState::TrafficRuleSuccess ? "success" : "failed";
}

}  // namespace

SimLevelRun& SimLevelRun::Get() {
    // One instance serves the whole process, so the extension's hooks share state between calls.
    // Prepare replaces that state at the start of each run.
    static SimLevelRun run;
    return run;
}

std::optional<SimLevelRun::LevelScript> SimLevelRun::ParseScript(const nlohmann::json& j,
                                                                 std::string& error) {
    if (!j.is_array()) {
        error = "an input script is a JSON array of {\"t\", \"action\", \"value\"} entries";
        return std::nullopt;
    }
    LevelScript script;
    // The script is split in two: the run itself carries out "Continue" and "MirrorView", and
    // everything else is collected here for the car's input parser.
    nlohmann::json drive = nlohmann::json::array();
    for (std::size_t i = 0; i < j.size(); ++i) {
        const nlohmann::json& e = j[i];
        // The contains test has to come first, since operator[] on a const JSON object requires
        // the key to exist.
        const bool mirror = e.is_object() && e.contains("action") && e["action"] == "MirrorView";
        if (!e.is_object() || !e.contains("action") || (e["action"] != "Continue" && !mirror)) {
            // Malformed entries are passed on too, so that the input parser is the one to report
            // them.
            drive.push_back(e);
            continue;
        }
        const nlohmann::json* t = e.contains("t") ? &e["t"] : nullptr;
        if (!t || !t->is_number() || !std::isfinite(t->get<double>()) || t->get<double>() < 0) {
            error = "entry " + std::to_string(i) + ": \"t\" must be a number of seconds, 0 or more";
            return std::nullopt;
        }
        if (mirror) {
            const nlohmann::json* v = e.contains("value") ? &e["value"] : nullptr;
            // Only a JSON integer is accepted: 2 is a valid view, 2.0 is not.
            if (!v || !v->is_number_integer() || v->get<long long>() < 0 || v->get<long long>() > 1000) {
                error = "entry " + std::to_string(i) + ": \"MirrorView\" takes the id of a mirror view (0 to 1000) as \"value\"";
                return std::nullopt;
            }
            script.mirrorTaps.emplace_back(t->get<double>(), static_cast<int>(v->get<long long>()));
            continue;
        }
        script.continues.push_back(t->get<double>());
    }
    // AfterFrame walks the taps with a cursor, which needs them in time order. The stable sort
    // keeps taps of equal time in the order of the script.
    std::stable_sort(script.mirrorTaps.begin(), script.mirrorTaps.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    auto parsed = InputScript::Parse(drive, error);
    if (!parsed) {
        error += " (entry numbers count the entries other than \"Continue\" and \"MirrorView\")";
        return std::nullopt;
    }
    script.drive = std::move(*parsed);
    // These are read with a cursor as well. They are bare times, so the order of equal ones makes
    // no difference.
    std::sort(script.continues.begin(), script.continues.end());
    return script;
}

std::optional<SimLevelRun::LevelScript> SimLevelRun::LoadScript(const std::string& file, std::string& error) {
    const auto read = ReadJson(file, "input script", error);
    if (!read) return std::nullopt;
    const nlohmann::json& j = *read;
    auto script = ParseScript(j, error);
    if (!script) error = "input script '" + file + "': " + error;
    return script;
}

std::optional<nlohmann::json> SimLevelRun::LoadRoute(const std::string& file, std::string& error) {
    const auto read = ReadJson(file, "the route", error);
    if (!read) return std::nullopt;
    const nlohmann::json& j = *read;
    // Only the outer shape is checked here. The points themselves are read in LevelRoute, once the
    // scene exists and a signal can be matched to an object.
    if (!j.is_object() || !j.contains("points") || !j["points"].is_array()) {
        error = "the route '" + file +
                "' is not a JSON object with a \"points\" list (the points of a DemoRoute: position, speed, "
                "action, seconds, signal)";
        return std::nullopt;
    }
    return j["points"];
}

bool SimLevelRun::List(const SimOptions&, ordered_json& out, std::string& error) {
    const auto states = LevelCatalogue::States();
    if (states.empty()) {
        error = "the content has no states (no LevelStateData asset under assets/)";
        return false;
    }
    ordered_json list = ordered_json::array();
    for (const auto& state : states) {
        ordered_json levels = ordered_json::array();
        for (const auto& level : state->levelInfos) {
            // An empty reference in the state's list is left out instead of ending the listing.
            if (!level) continue;
            levels.push_back({{"levelName", level->levelName},
                              {"asset", level.id()},
                              {"levelIndex", level->levelIndex},
                              {"isTutorialLevel", level->isTutorialLevel},
                              {"hasCheckPoint", level->hasCheckPoint}});
        }
        list.push_back({{"stateName", state->stateName}, {"id", state->id}, {"levels", levels}});
    }
    out = {{"states", list}};
    return true;
}

// Clears everything the previous run left, then checks the options before touching the world.
// state_ and level_ are set only after every check has passed, so a refused run leaves them empty.
bool SimLevelRun::Prepare(engine::World& world, const SimOptions& opt, std::string& sceneOverride,
                          std::string& error) {
    *this = SimLevelRun{};
    if (opt.state.empty()) return true;  // not a level run

    auto state = LevelCatalogue::FindState(opt.state);
    if (!state) {
        error = "there is no state named '" + opt.state + "'; the states are " +
                LevelCatalogue::StateNames() + " (zentaro sim --list shows them with their levels)";
        return false;
    }
    auto level = LevelCatalogue::FindLevel(*state, opt.level);
    if (!level) {
        error = "state '" + state->stateName + "' has no level named '" + opt.level + "'; its levels are " +
                LevelCatalogue::LevelNames(*state);
        return false;
    }
    if (!opt.routeFile.empty() && !opt.inputFile.empty()) {
        error = "--route gives the autopilot a route to drive, --input a script to drive by: give one of them";
        return false;
    }
    if (opt.continues < 0 || opt.continues > kMostContinues) {
        error = "--continues must be between 0 and " + std::to_string(kMostContinues);
        return false;
    }
    if (!opt.inputFile.empty()) {
        auto script = LoadScript(opt.inputFile, error);
        if (!script) return false;
        script_ = std::move(*script);
    }
    if (!opt.replayFile.empty()) {
        // A level renamed or rebuilt since the recording would be driven differently.
        if (opt.replayLevelKey != level.id()) {
            error = "replay '" + opt.replayFile + "' was recorded on another level (asset '" + opt.replayLevelKey +
                    "'); level '" + level->levelName + "' of state '" + state->stateName + "' is now asset '" +
                    level.id() + "'";
            return false;
        }
        // With exceptions turned off, unreadable text gives a discarded value. That is not an
        // array, so ParseScript refuses it with an ordinary error.
        auto script = ParseScript(nlohmann::json::parse(opt.replayScript, nullptr, false), error);
        if (!script) {
            error = "replay '" + opt.replayFile + "': " + error;
            return false;
        }
        // A replay's script replaces one read from an input file, should both be given.
        script_ = std::move(*script);
    }
    if (!opt.recordFile.empty() && opt.autopilot && opt.routeFile.empty() && level->isTutorialLevel) {
        error = "--record keeps a drive at the controls; a tutorial's autopilot follows its hints directly: record "
                "a tutorial from an input script (--input)";
        return false;
    }
    if (!opt.routeFile.empty()) {
        auto route = LoadRoute(opt.routeFile, error);
        if (!route) return false;
        route_ = std::move(*route);
    }
    // Checking for the prefab file here gives a clear message before any scene is loaded.
    if (!opt.vehicle.empty() &&
        !fs::exists(fs::path(engine::AssetDatabase::ContentRoot()) / "prefabs" / (opt.vehicle + ".json"))) {
        error = "there is no vehicle prefab named '" + opt.vehicle + "' (prefabs/" + opt.vehicle + ".json)";
        return false;
    }

    // A level run repeats exactly: the lights start from the fixed seed, or from --seed N.
    Script::TrafficRuleSystem::TrafficLightVisualController::SeedRandom(
        opt.seed >= 0 ? static_cast<std::uint32_t>(opt.seed) : kTrafficLightSeed);

    // What the menus leave behind for the game scene: the garage's choice (the ad layer comes
    // from the "ads" extension). One set per run: a run after another in the same world
    // (--all) replaces the last one's.
    struct LastSimServices {
        // The handle lives in the world's services and not in SimLevelRun, because the reset at
        // the top of Prepare would forget the object while the world still held it.
        engine::Ref<engine::GameObject> object;
    };
    engine::Ref<engine::GameObject>& lastServices = world.services().Get<LastSimServices>().object;
    if (engine::GameObject* old = lastServices.Get()) world.Destroy(old);
    engine::GameObject* services = world.CreateObject("SimLevelServices");
    // The scene load that follows would otherwise remove this object before the game could read
    // the vehicle from it.
    world.DontDestroyOnLoad(services);
    lastServices = services;
    const std::string vehicle = opt.vehicle.empty() ? VehicleSelectionManager::StoredChoicePrefab() : opt.vehicle;
    // With no choice made there is no SimGarage at all, which leaves the vehicle to the level's
    // default.
    if (!vehicle.empty()) services->AddComponent<SimGarage>()->prefab = vehicle;

    state_ = std::move(state);
    level_ = std::move(level);
    seed_ = opt.seed >= 0 ? static_cast<std::uint32_t>(opt.seed) : kTrafficLightSeed;
    recordFile_ = opt.recordFile;
    vehicle_ = vehicle;
    seconds_ = opt.seconds;
    // Events raised while a frame is being stepped come before AfterFrame has set its time.
    // Starting one frame ahead stamps those of the first frame with its end, 0.0167 s.
    now_ = kFrame;
    sceneOverride = KelmoConstants::SceneNames::GameScene;
    return true;
}

std::any SimLevelRun::SceneArgument() const {
    // The level card's pick: the state and the level, handed to the game scene's load; the
    // scene's level setter makes the state current (and stores it) as the state screen would.
    if (!active()) return {};
    return Script::LicenseLevel::LevelSelection{engine::AssetRef<Script::LicenseLevel::LevelStateData>(state_), level_};
}

bool SimLevelRun::Setup(engine::World& world, const SimOptions& opt, std::string& error) {
    if (!active()) return true;
    using Script::LicenseLevel::LevelUnlockManager;
    const LevelUnlockManager* manager = world.FindObjectOfType<LevelUnlockManager>(true);
    // The state's id doubles as its index in the manager's list. A negative id converts to a huge
    // number and fails the range test, and the pointer comparison catches a list in another order.
    const auto position = static_cast<std::size_t>(state_->id);
    if (!manager || position >= manager->levelInfos.size() ||
        manager->levelInfos[position].Get() != state_.get()) {
        error = "the game scene's LevelUnlockManager does not list state '" + state_->stateName +
                "' at position " + std::to_string(state_->id) +
                " (its id), so the scene would not play the chosen level";
        return false;
    }
    if (!world.FindObjectOfType<Script::LicenseLevel::GameoverUIHandler>(true)) {
        error =
            "the game scene has no GameoverUIHandler (the result screen), so a pass would store no progress";
        return false;
    }
    // The failed panel is required only when the run means to press continue. Other runs can do
    // without it.
    if ((!script_.continues.empty() || opt.continues > 0) &&
        !world.FindObjectOfType<Script::LicenseLevel::LevelFailedControl>(true)) {
        error = "the run is to continue after a failure, but the game scene's failed panel has no "
                "LevelFailedControl to continue with";
        return false;
    }
    continuesLeft_ = opt.continues;
    const auto* spawner = world.FindObjectOfType<Script::LicenseLevel::VehicleSpawner>(true);
    // The spawner has already built the car during the scene load; a missing spawner and a missing
    // car give different messages below.
    engine::GameObject* vehicle = spawner ? spawner->instantiatedSelectedVehicle.Get() : nullptr;
    CarController* car = vehicle ? vehicle->GetComponent<CarController>() : nullptr;
    if (!car) {
        error = spawner ? "the game scene built no car for level '" + level_->levelName +
                              "' (see the messages above)"
                        : "the game scene has no VehicleSpawner, so no car is built";
        return false;
    }
    car_ = car;
    camera_.Get(world);
    mirrors_.Get(world);

    ICarControl* drive = nullptr;
    // Three kinds of drive are possible: a tutorial's hints, the route autopilot, or a script.
    // Each branch leaves its command source in `drive`, so the wiring after them is the same.
    if (opt.autopilot && opt.routeFile.empty() && level_->isTutorialLevel) {
        // A tutorial has no route: the autopilot does what each hint asks, with the controls a
        // script would press.
        auto* scripted = vehicle->AddComponent<ScriptedCarControl>();
        // The script is empty because the actions arrive one by one from the hints. They pass
        // through ApplyAction, so a mirror tap asked for by a hint goes to the mirrors and not to
        // the car.
        scripted->Bind(*car, InputScript{});
        vehicle->AddComponent<TutorialAutopilot>()->SetApply(
            [this](const std::string& action, float value) { ApplyAction(action, value); });
        scripted_ = scripted;
        drive = scripted;
    } else if (opt.autopilot || !opt.routeFile.empty()) {
        // The returned pointer serves only as a yes or no. Points from a route file are written
        // into the scene's own DemoRoute, which is where the autopilot later finds them.
        if (!LevelRoute(world, opt, error)) return false;
        // The demonstration reads the traffic lights as the stop lines do: green while the green
        // lamp is lit.
        Autopilot::SetSignalReader([](const engine::GameObject& light) {
            using Script::TrafficRuleSystem::TrafficLightVisualController;
            const auto* lamp = light.GetComponentInChildren<TrafficLightVisualController>(true);
            return lamp && lamp->isGreen;
        });
        // It sets itself up on its first frame with the scene's active route and relays through
        // the sim's controls below.
        auto* pilot = vehicle->AddComponent<Autopilot>();
        // The route autopilot drives directly unless a recording is wanted, in which case the
        // lines below replace it as the car's source.
        drive = pilot;
        if (!opt.recordKeysFile.empty() || !opt.recordFile.empty()) {
            // The autopilot judges, a driver at the keys drives: only the keys reach the car.
            auto* scripted = vehicle->AddComponent<ScriptedCarControl>();
            scripted->Bind(*car, {});
            auto* keys = vehicle->AddComponent<KeyboardPilot>();
            // The keyboard driver reads the pilot and presses keys on the scripted control.
            // Commands then run from pilot to keys to scripted control to SimLevelControls and on
            // to the car.
            keys->Drive(*scripted, *pilot);
            keys->UseLever(opt.recordWithLever);
            keyboard_ = keys;
            recordKeysFile_ = opt.recordKeysFile;
            drive = scripted;
        }
    } else {
        auto* scripted = vehicle->AddComponent<ScriptedCarControl>();
        scripted->Bind(*car, script_.drive);
        scripted_ = scripted;
        drive = scripted;
    }
    // The game's camera follows the player's input; a scripted drive switches it here.
    if (ScriptedCarControl* scripted = scripted_.Get())
        levelLinks_ += scripted->OnChangeViewAction.Subscribe([this] { NextCamera(); });
    // Every kind of drive goes through this one relay, so freezing it stops the car's commands
    // whichever source is behind it.
    auto* controls = vehicle->AddComponent<SimLevelControls>();
    controls->SetSource(drive);
    car->SetCarControl(controls);
    controls_ = controls;

    if (!opt.traceFile.empty()) {
        trace_ = std::make_unique<std::ofstream>(opt.traceFile);
        if (!*trace_) {
            error = "cannot write the trace to " + opt.traceFile;
            return false;
        }
        *trace_ << DriveTrace::Header() << "\n";
        // The row for time 0 is written before any frame has been stepped, so the trace begins
        // with the car's starting position.
        if (traceDue_.Due(0.0)) *trace_ << DriveTrace::Row(0.0, *car) << "\n";
    }
    // The subscriptions are made after the last check that can fail, and before the first frame is
    // stepped.
    Listen(world);
    // Each light starts with lamp -1, meaning none seen yet, so the first lit lamp counts as a
    // change and is noted.
    for (auto* light : world.FindObjectsOfType<Script::TrafficRuleSystem::TrafficLightVisualController>(true))
        lights_.push_back({light, -1});
    return true;
}

DemoRoute* SimLevelRun::LevelRoute(engine::World& world, const SimOptions& opt, std::string& error) {
    // The demonstration of the chosen layout (still inactive: it is activated on the first frame).
    DemoRoute* route = nullptr;
    engine::GameObject* layout = nullptr;
    // A group with the right index but no DemoRoute is passed over, so another group of the same
    // layout index can still supply one. The search includes inactive objects because the layout
    // has not been activated yet.
    for (auto* group : world.FindObjectsOfType<Script::LicenseLevel::LevelGroupController>(true))
        if (group->MyLevelIndex() == level_->levelIndex)
            if ((route = group->GetComponentInChildren<DemoRoute>(true))) {
                layout = &group->gameObject();
                break;
            }
    if (!route && level_->isTutorialLevel) {
        error = "level '" + level_->levelName + "' is a tutorial: it has no route to drive (--autopilot alone "
                "follows its hints)";
        return nullptr;
    }
    if (!route) {
        error = "level '" + level_->levelName + "' (layout " + std::to_string(level_->levelIndex) +
                ") has no DemoRoute, so the autopilot has nothing to drive";
        return nullptr;
    }
    std::string whose = "the DemoRoute of level '" + level_->levelName + "'";
    // route_ is null unless a route file was given; without one the level's own points stay
    // untouched.
    if (!route_.is_null()) {
        // The route's own object keeps its place, so the points are in the layout's space.
        engine::LoadContext ctx(opt.routeFile);
        // Layout names go in first and scene ids second. As neither pass replaces an entry, a name
        // takes precedence over an equal id.
        RegisterNames(*layout, ctx);
        // Then the scene file's ids (a level's own route names objects by id).
        nlohmann::json sceneDoc;
        std::string readError;
        const engine::Scene& scene = world.activeScene();
        if (engine::ReadJsonFile(
                (fs::path(engine::AssetDatabase::ContentRoot()) / "scenes" / (scene.name + ".json")).string(), "",
                sceneDoc, readError) &&
            sceneDoc.is_object() && sceneDoc.contains("objects"))
            RegisterIds(sceneDoc["objects"], world.RootObjects(scene), ctx);
        // The new points overwrite those of the built route in this scene only. References such as
        // a signal are settled by RunDeferred, so errors have to be checked after it as well as
        // after Apply.
        const bool applied = engine::Fields<DemoRoute>::Apply(*route, {{"points", route_}}, ctx, true);
        if (applied) ctx.RunDeferred();
        if (!applied || !ctx.ok()) {
            const std::string why = ctx.errors().empty() ? "its points cannot be read" : ctx.errors().front();
            error = "the route '" + opt.routeFile + "': " + why;
            if (why.find("reference") != std::string::npos)
                error += " (a \"signal\" names an object of the layout '" + layout->name() + "')";
            return nullptr;
        }
        whose = "the route '" + opt.routeFile + "'";
    }
    // The level's own route is checked too, not only one from a file. Only the first problem is
    // reported.
    if (const auto problems = route->Problems(); !problems.empty()) {
        error = whose + " cannot be driven: " + problems.front();
        return nullptr;
    }
    return route;
}

void SimLevelRun::Note(ordered_json event) {
    // The object keeps insertion order, so the time comes first: a success at 1.5 s becomes {"t":
    // 1.5, "kind": "success"}.
    ordered_json stamped = {{"t", Stamp(now_)}};
    for (auto& [key, value] : event.items()) stamped[key] = value;
    events_.push_back(std::move(stamped));
}

// Turns the game's events into report entries and run state. A hub that the scene does not have is
// skipped, and its events are then absent from the report.
void SimLevelRun::Listen(engine::World& world) {
    if (GamePlayManager* hub = GamePlayManager::Instance()) {
        levelLinks_ += hub->OnTrafficRule().Subscribe([this](const std::string& text, ETrafficRuleState s) {
            Note({{"kind", "notice"}, {"text", text}, {"state", StateText(s)}});
        });
        levelLinks_ +=
            hub->OnParked().Subscribe([this](const std::string& text, ETrafficRuleState s, bool show) {
                Note({{"kind", "parkingNotice"}, {"text", text}, {"state", StateText(s)}, {"show", show}});
            });
        levelLinks_ += hub->OnNotificationCall().Subscribe(
            [this](const std::string& text, ETrafficRuleState s, bool show) {
                Note({{"kind", "notice"}, {"text", text}, {"state", StateText(s)}, {"show", show}});
            });
        // A countdown repeats its notice every frame: only changes of text are events.
        levelLinks_ += hub->OnStop().Subscribe([this](const std::string& text, ETrafficRuleState s, float) {
            // A countdown that shows "Wait" for 180 frames gives one entry. An empty text is
            // remembered without being noted, so the same notice appearing again later is a new
            // event.
            if (text == lastTimedNotice_) return;
            lastTimedNotice_ = text;
            if (!text.empty()) Note({{"kind", "timedNotice"}, {"text", text}, {"state", StateText(s)}});
        });
    }
    if (GlobalTrafficRuleEventHandler* outcome = GlobalTrafficRuleEventHandler::Instance()) {
        levelLinks_ += outcome->onLevelCompleteInstant.Subscribe([this](EGameState) {
            // The relay is frozen as soon as the level is decided, before the outcome itself is
            // recorded, so the drive has no further effect on the car.
            if (SimLevelControls* c = controls_.Get()) c->SetFrozen(true);
        });
        levelLinks_ += outcome->onLevelFailedEvent.Subscribe([this](const std::string& text) {
            outcome_ = Outcome::Failed;
            violation_ = text;
            // The time of failure starts the delay for the automatic continue. With a failure at
            // 10 s, the press comes at 11 s.
            failedAt_ = now_;
            Note({{"kind", "violation"}, {"text", text}});
        });
        levelLinks_ += outcome->onLevelSuccessEvent.Subscribe([this] {
            outcome_ = Outcome::Success;
            Note({{"kind", "success"}});
        });
        levelLinks_ += outcome->onLevelFinish.Subscribe([this](EGameState) {
            if (CarController* car = car_.Get())
                if (engine::Rigidbody* body = car->RB.Get()) body->SetIsKinematic(true);
        });
    }
    // The ad event belongs to the process and not to the scene, so this subscription is held apart
    // from the others and the old one is dropped before a new one is made.
    rewardSubscription_.Reset();
    rewardSubscription_ =
        GamePackages::Ads::AdsController::OnRewardAdsViewedSuccessfully().Subscribe([this](bool watched) {
            // Rewarded ads that were not started by PressContinue are ignored.
            if (!awaitingAd_) return;
            awaitingAd_ = false;            // (the report's "ads" section counts the ads)
            if (!continueWaiting_) return;  // the reset came with it
            continueWaiting_ = false;
            // If the reset has not arrived by the time this handler runs, the press is marked as
            // refused. Giving up the remaining continues lets Finished end the run.
            continuesLeft_ = 0;
            // The entry is found by index, because events_ keeps growing and a pointer into it
            // could be left dangling.
            events_[continueEvent_]["accepted"] = false;
            events_[continueEvent_]["reason"] = watched ? "the continue did not reset the level"
                                                        : "the rewarded ad was not watched to the end";
        });
    if (GameEvent* events = GameEvent::Instance()) {
        levelLinks_ += events->onResetLevelEvent.Subscribe([this, &world] {
            resetSeen_ = true;
            if (continueWaiting_) {
                // The reset is the proof that a press worked, so this is the only place where a
                // continue is marked as accepted.
                continueWaiting_ = false;
                events_[continueEvent_]["accepted"] = true;
            }
            outcome_ = Outcome::Running;
            // The earlier failure no longer describes the run. If the level is passed after this,
            // the report carries no violation, although the event list still shows it.
            violation_.reset();
            const auto* manager = world.FindObjectOfType<Script::LicenseLevel::CheckPointManager>();
            const auto* point = manager ? manager->currentCheckPoint.Get() : nullptr;
            Note({{"kind", "reset"}, {"checkpoint", point ? point->name() : std::string()}});
            // The drive gets the car back only now, after the freeze made when the level ended.
            if (SimLevelControls* c = controls_.Get()) c->SetFrozen(false);
        });
    }
    for (GamePlayHelperBase* hint : world.FindObjectsOfType<GamePlayHelperBase>(true)) {
        levelLinks_ += hint->onShown.Subscribe([this](GamePlayHelperBase& h) {
            Note({{"kind", "hintShown"}, {"hint", h.id}, {"text", h.notificationField}, {"hand", h.childName}});
        });
        levelLinks_ += hint->onFulfilled.Subscribe([this](GamePlayHelperBase& h) {
            Note({{"kind", "hintDone"}, {"hint", h.id}, {"text", h.notificationField}});
        });
    }
    for (auto* bay : world.FindObjectsOfType<Script::TrafficRuleSystem::ParkingPoints>(true)) {
        // The callback holds a handle and not a pointer, so a bay that has been destroyed by then
        // gives an empty name.
        engine::Ref<Script::TrafficRuleSystem::ParkingPoints> ref(bay);
        levelLinks_ += bay->onParked.Subscribe([this, ref](int id) {
            const auto* b = ref.Get();
            Note({{"kind", "parked"}, {"bay", b ? b->name() : std::string()}, {"parkingID", id}});
        });
    }
}

void SimLevelRun::ApplyAction(const std::string& action, float value) {
    // Mirror views are not a control of the car, so they are handled here and everything else goes
    // to the scripted control, if the run has one.
    if (action == "MirrorView") {
        TapMirror(static_cast<int>(value));
        return;
    }
    if (ScriptedCarControl* scripted = scripted_.Get()) scripted->Apply(action, value);
}

void SimLevelRun::TapMirror(int id) {
    MirrorInputHandler* mirrors = mirrors_.Get(engine::World::Get());
    // The tap is noted before it is carried out, so anything it sets off comes after it in the
    // list. "accepted" means only that a handler was there to take the tap.
    Note({{"kind", "mirrorView"}, {"view", id}, {"accepted", mirrors != nullptr}});
    if (mirrors) mirrors->OnStateChange(id);
}

void SimLevelRun::NextCamera() {
    if (CameraController* camera = camera_.Get(engine::World::Get())) camera->SetNextCamera();
}

// Returns true once the button has been pressed, which does not yet mean that the level goes on:
// the ad and reset callbacks decide that later and complete the same event entry.
bool SimLevelRun::PressContinue(engine::World& world) {
    using Script::LicenseLevel::LevelFailedControl;
    Note({{"kind", "continue"}});
    // The index is taken straight after the note, while the press is still the last entry.
    const std::size_t at = events_.size() - 1;
    // The reasons are tried from the outside in: no panel, no button, then a disabled button. For
    // the last, a level without checkpoints is named first, then a checkpoint not reached, and the
    // ad only when neither applies.
    std::string refused;
    LevelFailedControl* panel = world.FindObjectOfType<LevelFailedControl>();
    engine::ui::Button* button = panel ? panel->contBtn.Get() : nullptr;
    if (!panel)
        refused = "the failed panel is not shown";
    else if (!button)
        refused = "the failed panel has no continue button";
    else if (!button->IsInteractable())
        refused = !level_->hasCheckPoint   ? "level '" + level_->levelName + "' has no checkpoints"
                  : !panel->_hasCheckPoint ? "no checkpoint has been reached"
                                           : "no rewarded ad is available";
    if (refused.empty()) {
        // The rewarded ad plays now (in sim time); the reset comes when it was watched to the end.
        resetSeen_ = false;
        // The flags have to be set before the press, since the ad and the reset may answer inside
        // Press(). Their callbacks would otherwise find no continue waiting and leave the entry
        // undecided.
        continueWaiting_ = true;
        awaitingAd_ = true;
        continueEvent_ = at;
        button->Press();
        return true;
    }
    events_[at]["accepted"] = false;
    events_[at]["reason"] = refused;
    return false;
}

// Runs once after each world step. The order matters: polling comes first, then mirror taps, then
// continue presses, so what the frame itself did is noted ahead of what the run does in reply.
void SimLevelRun::AfterFrame(engine::World& world, double t) {
    if (!active()) return;
    ++frames_;
    now_ = t;
    // The scene is searched again only while it has no manager (or after the one found went), and
    // then only once one came.
    if (!checkPoints_ && checkPointsGate_.Due(world.typeGeneration<Script::LicenseLevel::CheckPointManager>()))
        checkPoints_ = world.FindObjectOfType<Script::LicenseLevel::CheckPointManager>(true);
    if (const auto* manager = checkPoints_.Get()) {
        const auto* point = manager->currentCheckPoint.Get();
        if (!point) {
            // Forgetting the name when there is no current checkpoint means that reaching the same
            // one again is noted as a new event.
            lastCheckPoint_.clear();
        } else if (point->name() != lastCheckPoint_) {
            lastCheckPoint_ = point->name();
            if (!lastCheckPoint_.empty()) Note({{"kind", "checkpoint"}, {"bay", lastCheckPoint_}});
        }
    }
    WatchLights();
    WatchNotice(world);
    // Presses fall on the first frame at or after their time: a tap at 1.01 s happens on frame 61,
    // at 1.0167 s. The small tolerance keeps a rounding error from pushing an exact match one
    // frame later.
    while (nextMirrorTap_ < script_.mirrorTaps.size() && script_.mirrorTaps[nextMirrorTap_].first <= t + 1e-9)
        TapMirror(script_.mirrorTaps[nextMirrorTap_++].second);
    while (nextContinue_ < script_.continues.size() && script_.continues[nextContinue_] <= t + 1e-9) {
        // The cursor moves before the press, so a refused press is used up and not tried again on
        // the next frame.
        ++nextContinue_;
        PressContinue(world);
    }
    // A script's presses have had their turn by now. If one has just reset the level, the outcome
    // is no longer a failure and no automatic continue is spent.
    if (outcome_ == Outcome::Failed && continuesLeft_ > 0 && t + 1e-9 >= failedAt_ + kContinueDelay) {
        --continuesLeft_;
        // A refused continue will not be taken later either: the run ends.
        if (!PressContinue(world)) continuesLeft_ = 0;
    }
    // The loop writes as many rows as have come due, since one frame can cover more than one.
    if (trace_ && car_)
        while (traceDue_.Due(t)) *trace_ << DriveTrace::Row(t, *car_.Get()) << "\n";
    // From here until the next AfterFrame, events belong to the coming frame and are stamped with
    // its end.
    now_ = t + kFrame;
}

void SimLevelRun::WatchLights() {
    using Script::TrafficRuleSystem::TrafficLightVisualController;
    for (WatchedLight& watched : lights_) {
        const TrafficLightVisualController* light = watched.light.Get();
        // A light that has been destroyed reads as -1, like one with no lamp lit.
        const int lamp = light ? light->CurrentLamp() : -1;
        if (lamp == watched.lamp) continue;
        // The change is remembered even when it is not noted. Going from lamp 2 to none adds no
        // entry, but lamp 2 lighting again does. The range test also stops before `light` is used
        // when it is null.
        watched.lamp = lamp;
        if (lamp < 0 || static_cast<std::size_t>(lamp) >= light->trafficLight.size()) continue;
        const engine::MeshRenderer* renderer = light->trafficLight[static_cast<std::size_t>(lamp)].Get();
        Note({{"kind", "lamp"}, {"light", light->name()}, {"lamp", renderer ? renderer->name() : std::string()}});
    }
}

// Compares the notice panel with the previous frame, so the report shows what was on screen as
// well as what was announced.
void SimLevelRun::WatchNotice(engine::World& world) {
    using Script::TrafficRuleSystem::NotificationHandler;
    if (!notices_ && noticesGate_.Due(world.typeGeneration<NotificationHandler>()))
        notices_ = world.FindObjectOfType<NotificationHandler>(true);
    const NotificationHandler* handler = notices_.Get();
    const engine::GameObject* panel = handler ? handler->notificationObject.Get() : nullptr;
    const bool up = panel && panel->activeInHierarchy();
    // With no handler the stored text stands in to give the reference a target. The panel then
    // counts as hidden, so that text is not reported.
    const std::string& text = handler ? handler->InformationText() : noticeUpText_;
    // A text that changes while the panel stays up gives a second noticeShown with no noticeHidden
    // between them.
    if (up && (!noticeUp_ || text != noticeUpText_)) Note({{"kind", "noticeShown"}, {"text", text}});
    if (!up && noticeUp_) Note({{"kind", "noticeHidden"}});
    noticeUp_ = up;
    noticeUpText_ = up ? text : std::string();
}

// A failure ends the run only when nothing can still revive it. If the level fails at 10 s and the
// script has a Continue at 12 s, the run goes on until that press has been made and answered.
bool SimLevelRun::Finished() const {
    if (!active()) return false;
    if (continueWaiting_) return false;  // a continue's rewarded ad is still playing
    if (outcome_ == Outcome::Success) return true;
    return outcome_ == Outcome::Failed && nextContinue_ >= script_.continues.size() && continuesLeft_ == 0;
}

void SimLevelRun::WriteRecording() {
    // What reached the car: the keys the keyboard driver pressed, or the script's entries, with
    // the continue presses and mirror taps, in time order.
    std::vector<replay::Action> all;
    // The keyboard driver's keys are used when there is one, because they are what reached the
    // car; the script is used otherwise.
    if (const KeyboardPilot* keys = keyboard_.Get())
        for (const InputScript::Entry& e : keys->pressed()) all.push_back({e.t, e.action, e.value});
    else
        for (const InputScript::Entry& e : script_.drive.entries()) all.push_back({e.t, e.action, e.value});
    for (double t : script_.continues) all.push_back({t, "Continue", 0.0});
    for (const auto& [t, id] : script_.mirrorTaps) all.push_back({t, "MirrorView", static_cast<double>(id)});
    // Actions at the same time keep the order in which they were added: drive entries, then
    // continues, then mirror taps.
    std::stable_sort(all.begin(), all.end(), [](const replay::Action& a, const replay::Action& b) { return a.t < b.t; });
    replay::Recorder recorder;
    for (const replay::Action& a : all) recorder.Add(a.t, a.action, a.value);

    replay::Recording recording;
    recording.game = GameVersion();
    recording.state = state_->stateName;
    recording.level = level_->levelName;
    recording.levelKey = level_.id();
    // The car that was driven: the garage's choice, else the scene's own car (by its prefab).
    recording.vehicle = vehicle_;
    // The built car's name is used only if a prefab of that name exists, since a replay loads the
    // vehicle by it. Otherwise the field stays empty.
    if (recording.vehicle.empty())
        if (const CarController* car = car_.Get();
            car && fs::exists(fs::path(engine::AssetDatabase::ContentRoot()) / "prefabs" / (car->name() + ".json")))
            recording.vehicle = car->name();
    recording.seed = seed_;
    recording.seconds = seconds_;
    recording.settings = DriveSettings();
    recording.actions = recorder.actions();
    std::string error;
    // A recording that cannot be saved is logged, and the report is still produced.
    if (!recording.Save(recordFile_, error)) engine::Log::Error("sim: {}", error);
}

// Reads back what is stored for the whole state, so the report also shows levels that this run
// unlocked. A level without a best time has null there in place of the large marker value.
ordered_json SimLevelRun::Progress() const {
    ordered_json levels = ordered_json::array();
    for (const auto& level : state_->levelInfos) {
        if (!level) continue;
        const Script::LicenseLevel::LevelSave save = level->GetSave();
        levels.push_back({{"levelName", level->levelName},
                          {"levelUnlocked", save.levelUnlocked},
                          {"totalStars", save.totalStars},
                          {"fastTime", save.fastTime >= Script::LicenseLevel::LevelSave::kNoTime
                                           ? ordered_json(nullptr)
                                           : ordered_json(Stamp(save.fastTime))}});
    }
    return levels;
}

void SimLevelRun::Report(engine::World&, ordered_json& report) {
    if (!active()) return;
    // The stream stays open in the shared instance until the next Prepare, so flushing is what
    // puts the last rows in the file by the time the report is out.
    if (trace_) trace_->flush();
    if (const KeyboardPilot* keys = keyboard_.Get()) {
        std::ofstream out(recordKeysFile_);
        out << keys->ScriptJson();
        // Testing after the write covers a file that could not be opened as well as one that could
        // not be written.
        if (!out) engine::Log::Error("sim: cannot write the keys to {}", recordKeysFile_);
    }
    if (!recordFile_.empty()) WriteRecording();
    using Script::LicenseLevel::GameoverUIHandler;
    // If the outcome handler is gone, the default data stands in.
    GamePlayData data;
    if (const GlobalTrafficRuleEventHandler* outcome = GlobalTrafficRuleEventHandler::Instance())
        data = outcome->gamePlayData;
    const bool passed = outcome_ == Outcome::Success;
    report["state"] = state_->stateName;
    report["level"] = level_->levelName;
    report["levelIndex"] = level_->levelIndex;
    // The seed in effect is reported even when none was given, so the run can be repeated with
    // --seed.
    report["seed"] = seed_;
    // A run still undecided when its seconds are used up is reported as a timeout.
    report["outcome"] = passed ? "success" : outcome_ == Outcome::Failed ? "failed" : "timeout";
    report["violation"] = violation_ ? ordered_json(*violation_) : ordered_json(nullptr);
    // Stars and time count only for a pass. For other outcomes they are set to 0 and null whatever
    // the game data holds.
    report["stars"] = passed ? data.NumberOfStars : 0;
    report["time"] = passed ? ordered_json(Stamp(data.TimeTakenToFinish)) : ordered_json(nullptr);
    report["timeText"] = passed ? ordered_json(GameoverUIHandler::ToTimeFormat(
                                      GameoverUIHandler::WholeSeconds(data.TimeTakenToFinish)))
                                : ordered_json(nullptr);
    report["events"] = events_;
    report["progress"] = Progress();
    // The car section is left out when the car no longer exists.
    if (const CarController* car = car_.Get()) {
        const glm::vec3 p = car->transform().position();
        report["car"] = {{"name", car->name()},
                         {"position", {Stamp(p.x), Stamp(p.y), Stamp(p.z)}},
                         {"speedKmh", RoundHalfToEven(car->SpeedInHour())},
                         {"gear", car->CurrentGear()}};
    }
}
