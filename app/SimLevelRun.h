#pragma once
// SimLevelRun: one `zentaro sim --state NAME --level NAME` run — the game scene played headless
// with the level chosen as the level screen chooses it, driven by an input script or the level's
// demo drive, and reported as JSON.
//
//   prepare  finds the state and the level (exit 2 with the names on offer when one is unknown),
//            reads the input script or the route, and asks for the game scene with the level's
//            LevelSelection handed to its load, as the level card does. The garage choice
//            (--vehicle) and the sim's ad controller are put in place before the scene, so the
//            scene's own spawner builds the car.
//   setup    checks that the scene built the level (its progression manager lists the state,
//            the car was built), hands the car to the drive and starts listening to the level.
//   frames   the script's "Continue" entries press the failed panel's continue button; with
//            --continues N it is pressed a second after each of the first N failures. Its
//            "MirrorView" entries tap the mirror view of that id; "ChangeView" switches the camera.
//            In a tutorial level --autopilot does what each hint asks (the hint's demo steps).
//   finished a pass, or a failure with no continue left to press, ends the run.
//
// --route FILE gives the autopilot another route to drive in the level's layout (for drives that
// break a rule on purpose): {"points": [...]} with the points of a DemoRoute, positions in the
// layout's space; a point's "signal" names a traffic light's object of the layout.
// --seed N picks the traffic lights' first lamps (default: a fixed seed), so runs repeat exactly.
//   report   state, level, seed, outcome ("success", "failed", "timeout"), violation, stars, time,
//            events (time-stamped notices, violations, parked bays, checkpoints, continues,
//            resets, the lamps the level's traffic lights turn to, each hint shown and done), the
//            state's stored progress
//            and the car's final state.
//
// The level's end freezes the car as the game's controls do: no more commands from the level's
// end, a kinematic body from its finish, until a continue puts the car back.

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/SimOptions.h"
#include "engine/core/Event.h"
#include "engine/core/Lookup.h"
#include "engine/core/Ref.h"
#include "engine/core/SearchGate.h"
#include "progression/LevelStateData.h"
#include "vehicle/DriveTrace.h"
#include "vehicle/InputScript.h"

class CameraController;
class CarController;
class DemoRoute;
class KeyboardPilot;
class MirrorInputHandler;
class SimLevelControls;
class ScriptedCarControl;
namespace Script::LicenseLevel {
class CheckPointManager;
}
namespace Script::TrafficRuleSystem {
class NotificationHandler;
class TrafficLightVisualController;
}

class SimLevelRun {
public:
    static SimLevelRun& Get();

    bool Prepare(engine::World& world, const SimOptions& opt, std::string& sceneOverride, std::string& error);
    bool Setup(engine::World& world, const SimOptions& opt, std::string& error);
    void AfterFrame(engine::World& world, double t);
    bool Finished() const;
    // The car the run drives (null before Setup).
    CarController* DrivenCar() const { return car_.Get(); }
    // The LevelSelection the game scene is loaded with (empty when this is no level run).
    std::any SceneArgument() const;
    void Report(engine::World& world, nlohmann::ordered_json& report);
    static bool List(const SimOptions& opt, nlohmann::ordered_json& out, std::string& error);

    // An input script for a level run: the driver's actions plus "Continue" entries ({"t": s,
    // "action": "Continue"}, no value needed), which press the failed panel's continue button.
    struct LevelScript {
        InputScript drive;
        std::vector<double> continues;  // times, ascending
        // "MirrorView" entries: taps on the mirror view whose id is the value, in time order.
        std::vector<std::pair<double, int>> mirrorTaps;
    };
    static std::optional<LevelScript> ParseScript(const nlohmann::json& j, std::string& error);
    static std::optional<LevelScript> LoadScript(const std::string& file, std::string& error);
    // The points of a --route file (checked for their form, not yet against the layout).
    static std::optional<nlohmann::json> LoadRoute(const std::string& file, std::string& error);

private:
    enum class Outcome { Running, Success, Failed };

    bool active() const { return static_cast<bool>(state_); }
    void Listen(engine::World& world);
    void Note(nlohmann::ordered_json event);
    // Whether the failed panel's continue button took the press.
    bool PressContinue(engine::World& world);
    // The demonstration of the chosen layout, with the --route points when one was given.
    DemoRoute* LevelRoute(engine::World& world, const SimOptions& opt, std::string& error);
    nlohmann::ordered_json Progress() const;
    // Presses one driver action of a drive (the tutorial autopilot's or a script's): "MirrorView"
    // taps a mirror view, "ChangeView" switches the camera, the rest go to the scripted controls.
    void ApplyAction(const std::string& action, float value);
    void TapMirror(int id);
    void NextCamera();

    std::shared_ptr<Script::LicenseLevel::LevelStateData> state_;
    Script::LicenseLevel::LevelStateData::LevelRef level_;
    LevelScript script_;
    std::size_t nextContinue_ = 0;
    std::size_t nextMirrorTap_ = 0;
    engine::Ref<ScriptedCarControl> scripted_;
    nlohmann::json route_;  // --route points, or null
    int continuesLeft_ = 0;  // --continues still to press
    double failedAt_ = 0.0;
    engine::Ref<CarController> car_;
    engine::Ref<SimLevelControls> controls_;
    Outcome outcome_ = Outcome::Running;
    std::optional<std::string> violation_;
    nlohmann::ordered_json events_ = nlohmann::ordered_json::array();
    std::string lastTimedNotice_;
    std::string lastCheckPoint_;
    engine::Ref<Script::LicenseLevel::CheckPointManager> checkPoints_;  // found once, watched every frame
    engine::SearchGate checkPointsGate_;  // while there is none: searched again only when one came
    // The scene's traffic lights (found once) and the lamp each showed at the last frame.
    struct WatchedLight {
        engine::Ref<Script::TrafficRuleSystem::TrafficLightVisualController> light;
        int lamp = -1;
    };
    std::vector<WatchedLight> lights_;
    void WatchLights();
    // The information notice as the player sees it: "noticeShown" with its text when it appears
    // (or its text changes while up), "noticeHidden" when it goes.
    engine::Ref<Script::TrafficRuleSystem::NotificationHandler> notices_;  // found once
    engine::SearchGate noticesGate_;
    // What a driver's camera and mirror taps act on, learnt in Setup (a tap searches nothing).
    engine::Lookup<CameraController> camera_;
    engine::Lookup<MirrorInputHandler> mirrors_;
    bool noticeUp_ = false;
    std::string noticeUpText_;
    void WatchNotice(engine::World& world);
    bool resetSeen_ = false;
    bool continueWaiting_ = false;     // a pressed continue waits for its rewarded ad
    bool awaitingAd_ = false;          // its ad's outcome is still to come
    std::size_t continueEvent_ = 0;    // the "continue" event it answers
    engine::Subscription rewardSubscription_;
    engine::SubscriptionSet levelLinks_;  // on the level's own events, released with this run
    double now_ = 0.0;  // time stamp of events raised now
    long long frames_ = 0;
    std::uint32_t seed_ = 0;  // of the traffic lights' first lamps

    std::unique_ptr<std::ofstream> trace_;
    engine::Ref<KeyboardPilot> keyboard_;  // --record-keys: the driver at the keys
    std::string recordKeysFile_;
    // --record: the recording written with the report.
    void WriteRecording();
    std::string recordFile_;
    std::string vehicle_;   // the prefab driven
    double seconds_ = 0.0;  // the run's limit
    DriveTrace traceDue_;
};
