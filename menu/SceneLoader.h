#pragma once
// SceneLoader: the one way the game changes scenes. It lives on an object kept across scene
// loads (the splash scene creates it), and is what the level screens, the result screens and the
// pause panel ask for a scene by build index.
//
// A request (RequestSceneLoad) may ask for the loading screen. Requests are serialised: while one
// is pending or loading, every further request is dropped (only its log line is written), and
// so is a request for the scene that is already requested — two quick taps on "restart" start
// one load. The pending load starts on the frame after the request:
//   idle -> requested (pending) -> loading -> loaded (idle)
// LoadScene(index) announces OnSceneLoadRequested(index) when the loading screen was asked for,
// tells the pop-up panels that the scene is changing, and starts an asynchronous single-scene
// load. When a scene has loaded, the flags are cleared, currentSceneIndex() becomes its build index
// and onSceneLoaded(index) is raised.
//
// A request that starts a level carries its LevelSelection: the load hands it to the new scene
// (Scene::loadArgument), where the level setter reads it. The loader remembers the selection the
// current scene was loaded with, so RestartGame() plays the same level again.
//
// RestartGame() requests the current scene again; QuitGame() (once until the next load
// completes) announces the quit and requests the main menu — it leaves the level, not the
// application. As the level screens' ISceneFlow it restarts the level and returns to the main
// menu's level list.

#include "core/ISceneFlow.h"
#include "shell/singletons/NewSystem/UsableScript/SingletonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Scene.h"
#include "progression/LevelSelection.h"
#include "engine/core/Services.h"

class SceneLoader : public NewSystem::UsableScript::SingletonBehaviour<SceneLoader>, public ISceneFlow {
public:
    // A QuitGame() is under way (cleared by the next completed load).
    static bool& isQuitting() { return engine::CurrentService<Flags>().isQuitting; }
    // A request is pending or loading.
    static bool& isLoading() { return engine::CurrentService<Flags>().isLoading; }
    // Build index of the scene loaded last.
    static int& currentSceneIndex() { return engine::CurrentService<Flags>().currentSceneIndex; }

    // Keep the loader's object across scene loads (off only for tests that build it bare).
    bool dontDestroyOnLoad = true;

    int previousSceneIndex() const { return previousSceneIndex_; }
    int requestedSceneIndex() const { return requestedSceneIndex_; }
    bool loadPending() const { return loadPending_; }
    bool loadingScreenRequested() const { return loadingScreenRequested_; }
    // The level the requested scene is to play (empty when none is requested or it plays none).
    const Script::LicenseLevel::LevelSelection& requestedSelection() const { return requestedSelection_; }
    // The level the current scene was loaded with (empty for scenes that play none).
    const Script::LicenseLevel::LevelSelection& currentSelection() const { return currentSelection_; }

    engine::Event<> OnGameRestarted;
    engine::Event<int> OnSceneLoadRequested;
    engine::Event<int> onSceneLoaded;
    engine::Event<> OnGameQuitRequested;

    // `selection`: the level the scene is to play, handed to its load (empty: none).
    void RequestSceneLoad(int index, bool loadingPanel, Script::LicenseLevel::LevelSelection selection = {});
    // Starts the load at once (the pending request's second half).
    void LoadScene(int index);
    void RestartGame();
    void QuitGame();

    // ISceneFlow.
    void RestartLevel() override { RestartGame(); }
    void ReturnToLevelSelection() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<SceneLoader>& f);

protected:
    void OnCreated() override;

private:
    void HandleSceneLoaded(engine::Scene& scene);
    void HandleSceneUnloaded(engine::Scene& scene);
    void Unsubscribe();

    int previousSceneIndex_ = -1;
    int requestedSceneIndex_ = -1;
    bool loadPending_ = false;
    std::uint64_t requestFrame_ = 0;
    bool loadingScreenRequested_ = false;
    Script::LicenseLevel::LevelSelection requestedSelection_;
    Script::LicenseLevel::LevelSelection currentSelection_;
    bool subscribed_ = false;
    bool ownsExits_ = false;  // installed itself as the result screens' way to change scenes
    engine::Subscription loadedLink_;
    engine::Subscription unloadedLink_;

    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct Flags {
        bool isQuitting = false;
        bool isLoading = false;
        int currentSceneIndex = 0;
    };
};
