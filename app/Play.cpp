// `zentaro play`: the game in a window.
//
// The world's systems run in the order they join it, and that order matters:
//   physics first (its fixed step moves the bodies), then the renderer (its fixed step records
//   the poses it interpolates between, and it draws the 3D pass), then input and audio (they add
//   themselves); the UI is drawn over the 3D pass once the world step is done, before the swap.
#include "app/Play.h"

#include "app/SimAds.h"
#include "app/SimLevelRun.h"
#include "app/SimOptions.h"
#include "app/SimReplay.h"

#include <filesystem>
#include <iostream>
#include <optional>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/FlyCamera.h"
#include "engine/render/FrameLoop.h"
#include "engine/render/RenderDemoScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/sdk/ScreenCapture.h"
#include "engine/ui/gl/DrawUi.h"
#include "menu/ApplicationExit.h"
#include "screens/ContentSpriteLoader.h"
#include "services/OnlineServices.h"
#include "shell/lifecycle/ApplicationQuitting.h"
#include "shell/settings/GraphicsSave.h"
#include "camera/CameraController.h"
#include "vehicle/CarController.h"
#include "vehicle/CarControllerInput.h"
#include "vehicle/InputScript.h"
#include "vehicle/InputScriptFeeder.h"

namespace {

// Keeps a system registered exactly as long as it lives.
class SystemScope {
public:
    SystemScope(engine::World& world, engine::EngineSystem& system) : world_(world), system_(system) {
        world_.AddSystem(&system_);
    }
    ~SystemScope() { world_.RemoveSystem(&system_); }
    SystemScope(const SystemScope&) = delete;
    SystemScope& operator=(const SystemScope&) = delete;

private:
    engine::World& world_;
    engine::EngineSystem& system_;
};

// The UI's GL objects go while the context is still current.
struct UiGlRelease {
    ~UiGlRelease() { engine::ui::ReleaseUiGl(); }
};

}  // namespace

int RunPlay(const PlayOptions& options) {
    engine::Window window;
    engine::WindowOptions wo;
    wo.title = "Zentaro";
    wo.fullscreen = options.fullscreen;
    wo.msaaSamples = options.msaa;
    if (!window.Open(wo)) {
        std::cerr << "zentaro: cannot open the game window: " << window.error() << ".\n"
                  << "On a machine without a display, run the game headless with `zentaro sim` "
                     "(see `zentaro sim --help`).\n";
        return 1;
    }

    const std::filesystem::path dataDir = options.dataDir.empty() ? engine::PlayerPrefs::DefaultDataDir()
                                                                  : std::filesystem::path(options.dataDir);
    if (!engine::PlayerPrefs::Open(dataDir))
        std::cerr << "zentaro: continuing with a temporary preference store (progress will not be kept)\n";

    // --replay: the recording names the level, the vehicle, the seed and the drive; its driving
    // settings hold for this run only.
    SimOptions selection;
    selection.state = options.state;
    selection.level = options.level;
    selection.replayFile = options.replayFile;
    if (!options.replayFile.empty()) {
        std::string error;
        if (!options.inputFile.empty()) error = "--replay drives the recorded actions: it takes no --input";
        if (!error.empty() || !LoadSimReplay(selection, error)) {
            std::cerr << "zentaro: " << error << "\n";
            return 2;
        }
    }
    const ReplaySettingsScope replaySettings(selection.replaySettings);

    engine::World world;
    if (!engine::Content::Install(world, options.contentDir))
        engine::Log::Warning("Content in '{}' did not install cleanly; see the messages above",
                             options.contentDir);
    ContentSpriteLoader::Install();  // UI pictures from content/images
    services::OnlineServices::InstallForGame(world, options.servicesFile);
    InstallAdSettings(world, options.servicesFile, "");
    engine::RenderDemoScene::Register();

    engine::physics::PhysicsWorld::For(world);  // before the renderer: see the order above
    engine::Renderer renderer(window, world);
    if (!renderer.ok()) {
        std::cerr << "zentaro: the renderer could not start: " << renderer.error() << "\n";
        return 1;
    }
    renderer.SetRenderScale(options.renderScale > 0 ? options.renderScale : engine::Renderer::DefaultRenderScale(window));
    SystemScope rendering(world, renderer);
    // Shadows follow the stored graphics setting, also when the settings screen changes it;
    // --shadows fixes them for the run.
    const auto applyShadows = [&renderer, &window, &options] {
        renderer.SetShadowQuality(engine::ShadowQualityFromSetting(
            options.shadows.empty() ? GraphicsSave::Shared().shadowQuality : options.shadows, window.softwareRenderer()));
    };
    applyShadows();
    const engine::Subscription graphicsFeed = GraphicsSave::Shared().onValueChanged.Subscribe(applyShadows);

    engine::input::InputSystem::Options io;
    io.platformDevices = true;
    io.screenSize = window.drawableSize();
    engine::input::InputSystem input(world, io);
    // The window stops passing events to the input system on every way out.
    const engine::Subscription eventFeed = window.eventReceived.Subscribe([&](const SDL_Event& e) {
        input.HandleSdlEvent(e);
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            const glm::ivec2 size = window.drawableSize();
            input.SetScreenSize(size.x, size.y);
        }
    });
    engine::audio::AudioSystem audio(world);

    UiGlRelease uiRelease;
    engine::FrameLoop loop(window, world);
    // The main menu's "Quit" ends the frame loop; the game then stores what it keeps and closes.
    const engine::Subscription quitRequest =
        ApplicationExit::requested().Subscribe([&loop] { loop.RequestQuit(); });
    loop.frameDrawn.Add([&] {
        const glm::ivec2 size = window.drawableSize();
        engine::ui::DrawUi(world, size.x, size.y);
        // A share asked for the screen: the frame is complete now, UI included.
        if (engine::sdk::ScreenCapture::Pending())
            engine::sdk::ScreenCapture::Deliver(engine::FrameLoop::CaptureScreen(window));
    });

    std::string scene = options.scene;
    std::any sceneArgument;  // the level the scene plays, with --state/--level
    if (!selection.state.empty() || !selection.level.empty()) {
        // The level modules find the level, name the scene to load and give the LevelSelection
        // that its load is handed, as the level card does (the same preparation as a headless
        // level run).
        selection.contentDir = options.contentDir;
        selection.dataDir = options.dataDir;
        selection.headless = false;
        bool prepared = false;
        for (const SimExtension& ext : SimExtensions()) {
            if (!ext.prepare) continue;
            std::string error, sceneOverride;
            if (!ext.prepare(world, selection, sceneOverride, error)) {
                std::cerr << "zentaro: " << error << "\n";
                return 2;
            }
            if (!sceneOverride.empty()) {
                scene = sceneOverride;
                prepared = true;
            }
            if (ext.sceneArgument && !sceneArgument.has_value()) sceneArgument = ext.sceneArgument();
        }
        if (!prepared) {
            std::cerr << "zentaro: --state/--level need the level module, which is not part of this build\n";
            return 2;
        }
    }
    // Without a scene or a level the game starts where a player starts: the first scene of the
    // build list (the splash, which goes on to the main menu).
    if (scene.empty() && !world.buildList().empty()) scene = world.buildList().front();
    if (scene.empty()) scene = engine::RenderDemoScene::kName;
    if (!world.LoadSceneNow(scene, engine::LoadSceneMode::Single, std::move(sceneArgument))) {
        // A scene with some bad parts still plays (the problems are logged); one that built
        // nothing at all (an unknown name, an unreadable file) does not.
        if (world.RootObjects(world.activeScene()).empty()) {
            std::cerr << "zentaro: scene '" << scene << "' could not be loaded (see the messages above)\n";
            return 2;
        }
        std::cerr << "zentaro: scene '" << scene
                  << "' has errors (see the messages above); playing what loaded\n";
    }

    // --input: the script starts on the first frame after the level bound the player's controls.
    std::optional<InputScript> script;
    if (!options.inputFile.empty()) {
        std::string error;
        script = InputScript::Load(options.inputFile, error);
        if (!script) {
            std::cerr << "zentaro: " << options.inputFile << ": " << error << "\n";
            return 2;
        }
    }
    engine::Subscription scriptStart;
    if (script)
        // The driver's input is searched again only when one came, went or changed, not every frame.
        scriptStart = loop.frameDrawn.Subscribe([&world, &script, input = engine::Lookup<CarControllerInput>()]() mutable {
            if (!script) return;
            CarControllerInput* player = input.Get(world);
            if (!player || !player->IsInitialized()) return;
            std::string error;
            if (!InputScriptFeeder::Attach(*player, std::move(*script), error))
                std::cerr << "zentaro: the input script cannot drive: " << error << "\n";
            script.reset();
        });

    // --replay: the level run drives the car from the recording, frame by frame at the sim's
    // 1/60 s, so the rules see the drive they saw when it was recorded; the report is printed when
    // the run ends, and the result screen stays up.
    engine::Subscription replayFrames;
    long long replayFrame = 0;
    bool replayReported = false;
    if (!options.replayFile.empty()) {
        std::string error;
        if (!SimLevelRun::Get().Setup(world, selection, error)) {
            std::cerr << "zentaro: the replay cannot drive: " << error << "\n";
            return 2;
        }
        // The player's components are bound to the replayed car as the driver's seat binds them
        // (the HUD and the camera follow the car through them), then the car goes back to the
        // replay's commands. Binding changes nothing the drive sees: both put the car in neutral
        // before its first step. The player's own keys stay off (they would change gear or
        // indicators), so the free camera's keys are the only ones that act.
        if (CarController* car = SimLevelRun::Get().DrivenCar()) {
            ICarControl* replayed = car->CarControl();
            for (InitializePlayer* player : world.FindObjectsOfType<InitializePlayer>(true))
                if (!player->IsInitialized()) player->Initialize(car);
            car->SetCarControl(replayed);
            for (CarControllerInput* player : world.FindObjectsOfType<CarControllerInput>(true)) player->OnSetPause(true);
        }
        if (options.replayCamera == "free") {
            if (engine::Camera* camera = engine::Camera::main()) {
                if (auto* chase = world.FindObjectOfType<CameraController>()) chase->SetEnabled(false);
                camera->gameObject().AddComponent<engine::FlyCamera>();
            }
        }
        loop.SetFixedFrameTime(1.0f / 60.0f);
        replayFrames = loop.frameDrawn.Subscribe([&] {
            ++replayFrame;
            SimLevelRun& run = SimLevelRun::Get();
            run.AfterFrame(world, static_cast<double>(replayFrame) / 60.0);
            if (replayReported || (!run.Finished() && replayFrame < std::llround(selection.seconds * 60.0))) return;
            replayReported = true;
            nlohmann::ordered_json report;
            run.Report(world, report);
            std::cout << report.dump(2) << std::endl;
        });
    }

    int code = 0;
    if (!options.frameTimes.empty()) loop.RecordFrameTimes(options.framesGiven ? static_cast<std::size_t>(options.frames) : 1u << 16);
    if (!options.screenshot.empty()) {
        loop.SetFixedFrameTime(1.0f / 60.0f);  // (a replay has set it already)
        // The capture happens on the frame after the request: ask before the last frame so the
        // picture shows the scene after `frames` frames, not the first one.
        if (options.frames > 1) loop.Run(options.frames - 1);
        loop.RequestScreenshot(options.screenshot);
        loop.Run(1);
        if (!loop.screenshotSaved()) {
            std::cerr << "zentaro: the screenshot could not be saved to " << options.screenshot << "\n";
            code = 1;
        } else {
            std::cout << "Screenshot saved to " << options.screenshot << "\n";  // what the command was for
        }
    } else if (options.framesGiven) {
        loop.Run(options.frames);
    } else {
        loop.Run();
    }
    if (!options.frameTimes.empty() && !loop.WriteFrameTimes(options.frameTimes)) code = 1;
    ApplicationQuitting::NotifyQuitting();  // listeners store what they keep in memory
    return code;
}
