#pragma once
// LevelSelectionUI: one card of the level screen: the level's picture, name and best stars, and a
// lock veil while the level is locked. A locked level's card still shows all of that but cannot
// be pressed. Pressing an open card goes through the back-to-levels interstitial chance and then,
// whatever became of the ad, selects the level and asks the scene loader for its scene behind
// the loading screen (which shows the level's picture), handing the load the LevelSelection
// (the current state and this level) that the game scene's level setter reads.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/LevelUnlockManager.h"
#include "progression/StarController.h"

namespace Script::LicenseLevel {

class LevelSelectionUI : public engine::Component {
public:
    engine::Ref<engine::ui::Button> levelSelectionButton;
    engine::Ref<engine::ui::Image> levelImage;
    engine::Ref<engine::ui::Text> levelName;
    engine::Ref<StarController> starController;
    // Shown over the card while the level is locked.
    engine::Ref<engine::GameObject> lockIcon;

    void Init(LevelUnlockManager::LevelRef level);
    // Reads the level's stored record and shows it.
    void UpdateUI();
    // Opens the transition scene, which then loads scene `i` showing `picture` (both are left
    // in the menu hand-over: scenetLoad and imageLoad).
    static void OpenLoadingScene(int i, const std::string& picture);
    const LevelUnlockManager::LevelRef& level() const { return _levelDataScriptable; }
    bool isWaitingForAd() const { return waitingForAd_; }

    // A list shown again shows the records as they are now (stars only light up while shown).
    void OnEnable() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<LevelSelectionUI>& f);

private:
    void OnClick();
    void AfterAd();

    LevelUnlockManager::LevelRef _levelDataScriptable;
    engine::Subscription clickLink_;
    bool waitingForAd_ = false;
};

}  // namespace Script::LicenseLevel
