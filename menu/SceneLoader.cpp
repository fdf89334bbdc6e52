#include "menu/SceneLoader.h"

#include "shell/panels/PanelsHandlerEvent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "menu/MainMenuCommunicator.h"
#include "menu/SceneConstants.h"
#include "progression/ResultScreenExits.h"

using Script::LicenseLevel::ResultScreenExits;

void SceneLoader::OnCreated() {
    if (dontDestroyOnLoad) engine::DontDestroyOnLoad(&gameObject());
    // The result screens change scenes through the loader from now on.
    ownsExits_ = true;
    engine::Ref<SceneLoader> self(this);
    ResultScreenExits::SetSceneRequest([self](int index) {
        SceneLoader* loader = self.Get();
        if (loader) loader->RequestSceneLoad(index, true);
        return loader != nullptr;
    });
}

void SceneLoader::Start() {
    isQuitting() = false;
    isLoading() = false;
    engine::World& world = gameObject().world();
    // A run that starts in some other scene than the splash (a level opened from the command
    // line) restarts that scene, not the splash.
    if (const int active = world.activeScene().buildIndex; active >= 0) currentSceneIndex() = active;
    loadedToken_ =
        world.sceneLoaded.Add([this](engine::Scene& s, engine::LoadSceneMode) { HandleSceneLoaded(s); });
    unloadedToken_ = world.sceneUnloaded.Add([this](engine::Scene& s) { HandleSceneUnloaded(s); });
    subscribed_ = true;
}

void SceneLoader::OnDestroy() {
    Unsubscribe();
    if (ownsExits_) ResultScreenExits::SetSceneRequest({});
}

void SceneLoader::Unsubscribe() {
    if (!subscribed_) return;
    engine::World& world = gameObject().world();
    world.sceneLoaded.Remove(loadedToken_);
    world.sceneUnloaded.Remove(unloadedToken_);
    subscribed_ = false;
}

void SceneLoader::RequestSceneLoad(int index, bool loadingPanel) {
    engine::Log::Info("I am loading new scene ......");
    if (index == requestedSceneIndex_ || isLoading()) return;
    requestedSceneIndex_ = index;
    loadingScreenRequested_ = loadingPanel;
    isLoading() = true;
    loadPending_ = true;
    requestFrame_ = gameObject().world().frameCount();
}

void SceneLoader::Update() {
    // The load starts on the frame after the request, whatever ran first in the request's frame.
    if (!loadPending_ || gameObject().world().frameCount() <= requestFrame_) return;
    loadPending_ = false;
    LoadScene(requestedSceneIndex_);
}

void SceneLoader::LoadScene(int index) {
    engine::World& world = gameObject().world();
    if (index < 0 || index >= static_cast<int>(world.buildList().size())) {
        // Nothing will load, so nothing would ever clear the request: give up on it now, or
        // every later request would be dropped as "a load is in progress".
        engine::Log::Error(
            "SceneLoader: there is no scene with build index {} (the build list has {} scenes)", index,
            world.buildList().size());
        if (requestedSceneIndex_ == index) requestedSceneIndex_ = -1;
        isLoading() = false;
        loadingScreenRequested_ = false;
        return;
    }
    if (loadingScreenRequested_) {
        OnSceneLoadRequested.Raise(index);
        loadingScreenRequested_ = false;
    }
    // Pop-up panels closing from now on hide at once instead of animating out of a dying scene.
    PanelsHandlerEvent::SceneIsBeingChangedEvent().Raise();
    world.LoadScene(index, engine::LoadSceneMode::Single);
}

void SceneLoader::HandleSceneLoaded(engine::Scene& scene) {
    if (scene.buildIndex == requestedSceneIndex_) requestedSceneIndex_ = -1;
    isQuitting() = false;
    isLoading() = false;
    currentSceneIndex() = scene.buildIndex;
    onSceneLoaded.Raise(scene.buildIndex);
    engine::Log::Info("scene loaded : {}", scene.name);
}

void SceneLoader::HandleSceneUnloaded(engine::Scene& scene) {
    previousSceneIndex_ = scene.buildIndex;
}

void SceneLoader::RestartGame() {
    RequestSceneLoad(currentSceneIndex(), true);
    OnGameRestarted.Raise();
}

void SceneLoader::QuitGame() {
    if (isQuitting()) return;
    isQuitting() = true;
    OnGameQuitRequested.Raise();
    RequestSceneLoad(SceneConstants::MainMenu, true);
}

void SceneLoader::ReturnToLevelSelection() {
    MainMenuCommunicator::SetPanelToLoad(EUIName::LevelSelection);
    MainMenuCommunicator::LaskUnlockedLevel = true;
    RequestSceneLoad(SceneConstants::MainMenu, true);
}

void SceneLoader::Describe(engine::Fields<SceneLoader>& f) {
    f("dontDestroyOnLoad", &SceneLoader::dontDestroyOnLoad);
}

ZEN_COMPONENT(SceneLoader);
