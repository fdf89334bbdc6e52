// `zentaro play`: the game in a window.
//
// The world's systems run in the order they join it, and that order matters:
//   physics first (its fixed step moves the bodies), then the renderer (its fixed step records
//   the poses it interpolates between, and it draws the 3D pass), then input and audio (they add
//   themselves); the UI is drawn over the 3D pass once the world step is done, before the swap.
#include "app/Play.h"

#include "app/SimAds.h"
#include "app/SimOptions.h"

#include <filesystem>
#include <iostream>
#include <optional>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PlayerPrefs.h"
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

    engine::input::InputSystem::Options io;
    io.platformDevices = true;
    io.screenSize = window.drawableSize();
    engine::input::InputSystem input(world, io);
    // The window stops passing events to the input system on every way out.
    struct EventFeed {
        engine::Window& window;
        engine::EventToken token;
        ~EventFeed() { window.eventReceived.Remove(token); }
    } eventFeed{window, window.eventReceived.Add([&](const SDL_Event& e) {
                    input.HandleSdlEvent(e);
                    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                        const glm::ivec2 size = window.drawableSize();
                        input.SetScreenSize(size.x, size.y);
                    }
                })};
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
    if (!options.state.empty() || !options.level.empty()) {
        // The level modules store the selection exactly as the level screen does and name the
        // scene to load (the same preparation as a headless level run).
        SimOptions selection;
        selection.state = options.state;
        selection.level = options.level;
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
    if (!world.LoadSceneNow(scene)) {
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
    struct ScriptStart {
        engine::FrameLoop& loop;
        engine::EventToken token = engine::kNoToken;
        ~ScriptStart() { loop.frameDrawn.Remove(token); }
    } scriptStart{loop};
    if (script)
        scriptStart.token = loop.frameDrawn.Add([&world, &script] {
            if (!script) return;
            CarControllerInput* player = world.FindObjectOfType<CarControllerInput>();
            if (!player || !player->IsInitialized()) return;
            std::string error;
            if (!InputScriptFeeder::Attach(*player, std::move(*script), error))
                std::cerr << "zentaro: the input script cannot drive: " << error << "\n";
            script.reset();
        });

    int code = 0;
    if (!options.frameTimes.empty()) loop.RecordFrameTimes(options.framesGiven ? static_cast<std::size_t>(options.frames) : 1u << 16);
    if (!options.screenshot.empty()) {
        loop.SetFixedFrameTime(1.0f / 60.0f);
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
