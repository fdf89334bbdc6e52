/*
 * Carries the player from one scene to the next. Start takes the chosen scene index, then waits
 * for the bar's completion event; LoadingComplete passes the index to LoadScene, which asks the
 * scene loader for it.
 */
#include "menu/LoadSceneManager.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "menu/SceneConstants.h"
#include "menu/SceneLoader.h"
#include "progression/MenuHandOver.h"
#include "shell/util/KelmoConstants.h"

using Script::LicenseLevel::MenuHandOver;

void LoadSceneManager::Start() {
    SetLevelImage(MenuHandOver::imageLoad());
    sceneToLoad_ = TakeChosenScene(gameObject().world());
    // Subscribed before the bar is started, so a completion raised straight away is not missed.
    completeSubscription_ = ProgressComponent::onLoadingComplete().Subscribe([this] { LoadingComplete(); });
    if (ProgressComponent* bar = progress.Get())
        bar->SetProgressBar(kBarSeconds);
    else
        LoadingComplete();  // nothing to wait for
}

int LoadSceneManager::TakeChosenScene(const engine::World& world) {
    int index = MenuHandOver::scenetLoad();
    std::string& byName = KelmoConstants::SceneNames::SceneToLoad();
    // A build index wins over a name. Otherwise the name's position in the build list becomes the
    // index, so the third entry gives 2; an unknown name leaves it negative.
    if (index < 0 && !byName.empty()) {
        const auto& list = world.buildList();
        const auto it = std::find(list.begin(), list.end(), byName);
        if (it != list.end())
            index = static_cast<int>(it - list.begin());
        else
            engine::Log::Error("LoadSceneManager: the scene '{}' to go on to is not in the build list",
                               byName);
    }
    // Used once: a later transition names its own scene.
    MenuHandOver::scenetLoad() = -1;
    // byName is a reference, so this empties the shared name itself, even when an index was found
    // and the name was ignored.
    byName.clear();
    return index;
}

void LoadSceneManager::OnDestroy() {
    // The callback captures this, so it must not stay subscribed once the component is gone.
    completeSubscription_.Reset();
}

void LoadSceneManager::SetLevelImage(const std::string& picture) {
    if (ProgressComponent* bar = progress.Get()) bar->ShowLevelImage(picture);
}

void LoadSceneManager::LoadingComplete() {
    LoadScene(sceneToLoad_);
}

void LoadSceneManager::LoadScene(int index) {
    if (index < 0) {
        engine::Log::Warning(
            "LoadSceneManager: no scene was chosen for the transition; going to the main menu");
        index = SceneConstants::MainMenu;
    }
    if (SceneLoader* loader = SceneLoader::Instance()) loader->RequestSceneLoad(index, true);
}

void LoadSceneManager::Describe(engine::Fields<LoadSceneManager>& f) {
    f("progress", &LoadSceneManager::progress);
}

ZEN_COMPONENT(LoadSceneManager);
