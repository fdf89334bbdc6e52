#pragma once
// LoadSceneManager: the transition scene's loading screen. On its first frame it shows the
// picture of the level chosen on the level screen, takes the scene chosen there (both left in
// MenuHandOver; failing a build index there, the scene named in KelmoConstants' SceneToLoad) and
// runs its bar for one second; when the bar is full (onLoadingComplete) it asks the scene loader
// for that scene, with the loading screen. The choice is used up, so a later transition cannot
// go to a stale scene; without one it goes to the main menu.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "menu/ProgressComponent.h"

class LoadSceneManager : public engine::Component {
public:
    static constexpr float kBarSeconds = 1.0f;

    engine::Ref<ProgressComponent> progress;  // the transition scene's bar

    int sceneToLoad() const { return sceneToLoad_; }

    void SetLevelImage(const std::string& picture);
    void LoadingComplete();
    void LoadScene(int index);

    // The scene chosen for this transition (a build index, -1 for none), cleared for the next one.
    static int TakeChosenScene(const engine::World& world);

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<LoadSceneManager>& f);

private:
    int sceneToLoad_ = -1;
    engine::Subscription completeSubscription_;
};
