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
    ResultScreenExits::SetSceneRequest([self](int index, const Script::LicenseLevel::LevelSelection& selection) {
        SceneLoader* loader = self.Get();
        if (loader) loader->RequestSceneLoad(index, true, selection);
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
    if (const auto* selection = world.activeScene().LoadArgument<Script::LicenseLevel::LevelSelection>())
        currentSelection_ = *selection;
    loadedLink_ = world.sceneLoaded.Subscribe(
        [this](engine::Scene& s, engine::LoadSceneMode) { HandleSceneLoaded(s); });
    unloadedLink_ = world.sceneUnloaded.Subscribe([this](engine::Scene& s) { HandleSceneUnloaded(s); });
    subscribed_ = true;
}

void SceneLoader::OnDestroy() {
    Unsubscribe();
    if (ownsExits_) ResultScreenExits::SetSceneRequest({});
}

void SceneLoader::Unsubscribe() {
    if (!subscribed_) return;
    loadedLink_.Reset();
    unloadedLink_.Reset();
    subscribed_ = false;
}

void SceneLoader::RequestSceneLoad(int index, bool loadingPanel, Script::LicenseLevel::LevelSelection selection) {
    engine::Log::Info("I am loading new scene ......");
    if (index == requestedSceneIndex_ || isLoading()) return;
    requestedSceneIndex_ = index;
    requestedSelection_ = std::move(selection);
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
        if (requestedSceneIndex_ == index) {
            requestedSceneIndex_ = -1;
            requestedSelection_ = {};
        }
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
    // A load of the requested scene hands it the level it is to play; any other (a direct load
    // of the transition scene) plays none.
    std::any selection;
    if (index == requestedSceneIndex_ && requestedSelection_) selection = requestedSelection_;
    world.LoadScene(index, engine::LoadSceneMode::Single, std::move(selection));
}

void SceneLoader::HandleSceneLoaded(engine::Scene& scene) {
    if (scene.buildIndex == requestedSceneIndex_) {
        requestedSceneIndex_ = -1;
        requestedSelection_ = {};
    }
    const auto* selection = scene.LoadArgument<Script::LicenseLevel::LevelSelection>();
    currentSelection_ = selection ? *selection : Script::LicenseLevel::LevelSelection{};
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
    RequestSceneLoad(currentSceneIndex(), true, currentSelection_);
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
    MainMenuCommunicator::LaskUnlockedLevel() = true;
    RequestSceneLoad(SceneConstants::MainMenu, true);
}

void SceneLoader::Describe(engine::Fields<SceneLoader>& f) {
    f("dontDestroyOnLoad", &SceneLoader::dontDestroyOnLoad);
}

ZEN_COMPONENT(SceneLoader);
