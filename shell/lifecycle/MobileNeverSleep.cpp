/*
 * Sets the display's sleep timeout by scene name each time the World reports a loaded scene.
 * Destroying the component stops the updates but leaves the last timeout in force.
 */
#include "shell/lifecycle/MobileNeverSleep.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "shell/util/KelmoConstants.h"
#include "shell/lifecycle/ScreenSleep.h"

void MobileNeverSleep::Awake() {
    // The load mode is ignored, so the scene loaded last decides.
    token_ = gameObject().world().sceneLoaded.Add(
        [](engine::Scene& scene, engine::LoadSceneMode) { ApplyFor(scene); });
}

void MobileNeverSleep::OnDestroy() {
    gameObject().world().sceneLoaded.Remove(token_);
    token_ = engine::kNoToken;
}

void MobileNeverSleep::ApplyFor(const engine::Scene& scene) {
    const bool gameScene = scene.name == KelmoConstants::SceneNames::GameScene;
    ScreenSleep::SetSleepTimeout(gameScene ? ScreenSleep::Timeout::NeverSleep : ScreenSleep::Timeout::SystemSetting);
}

ZEN_COMPONENT(MobileNeverSleep);
