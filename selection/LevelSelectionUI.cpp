/*
 * Binds a card to one level and turns a press into a scene load. Init stores the level, hooks the
 * button and draws the card; OnClick then raises waitingForAd_ and passes AfterAd on as the
 * continuation, which lowers the flag, selects the level and requests its scene. Until Init has
 * supplied a level, drawing and clicking do nothing. OpenLoadingScene is a separate static route
 * that uses no card state.
 */
#include "selection/LevelSelectionUI.h"

#include "shell/localization/LabelText.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "menu/MainMenuCommunicator.h"
#include "menu/SceneConstants.h"
#include "menu/SceneLoader.h"
#include "selection/LevelSelectionAds.h"

namespace Script::LicenseLevel {

void LevelSelectionUI::Init(LevelUnlockManager::LevelRef level) {
    _levelDataScriptable = std::move(level);
    // Testing clickLink_ keeps a second Init from subscribing again, which would run OnClick twice
    // per press. The lambda reads the member level, so the first subscription also serves a level
    // set later.
    if (levelSelectionButton && !clickLink_)
        clickLink_ = levelSelectionButton->onClick.Subscribe([this] { OnClick(); });
    UpdateUI();
}

void LevelSelectionUI::UpdateUI() {
    if (!_levelDataScriptable) return;
    const LevelSave save = _levelDataScriptable->GetSave();
    if (levelImage) levelImage->sprite = _levelDataScriptable->levelImage;
    LabelText::Show(levelName.Get(), _levelDataScriptable->levelName);
    if (starController) starController->ShowStars(save.totalStars);
    if (levelSelectionButton) levelSelectionButton->SetInteractable(save.levelUnlocked);
    if (lockIcon) lockIcon->SetActive(!save.levelUnlocked);
}

void LevelSelectionUI::OnClick() {
    // One ad request per pick: a second tap while the first one is being served does nothing.
    if (!_levelDataScriptable || waitingForAd_) return;
    // Raised before the request because without an ad controller the continuation runs inside the
    // call; raising it afterwards would leave the flag set and the card deaf to later clicks.
    waitingForAd_ = true;
    // The continuation may run when this card is already gone, so it carries a Ref to check
    // instead of a bare this.
    const engine::Ref<LevelSelectionUI> self(this);
    LevelSelectionAds::BackToLevelsAd([self] {
        if (LevelSelectionUI* card = self.Get()) card->AfterAd();
    });
}

void LevelSelectionUI::AfterAd() {
    waitingForAd_ = false;
    const LevelUnlockManager::LevelRef& level = _levelDataScriptable;
    if (!level) return;
    // The level screen lists the current state's levels: the pick is that state and this level.
    LevelSelection selection{{}, level};
    // Without a manager the load still goes ahead, with selection.state left at its default.
    if (LevelUnlockManager* manager = LevelUnlockManager::Instance()) {
        manager->SelectCurrentLevel(level);
        selection.state = manager->_currentSelectedStateData;
    }
    MainMenuCommunicator::imageLoad() = level->levelImage;
    if (SceneLoader* loader = SceneLoader::Instance())
        loader->RequestSceneLoad(level->sceneToLoad, true, std::move(selection));
    else
        engine::Log::Error("No scene loader: level '{}' cannot be loaded", level->levelName);
}

void LevelSelectionUI::OpenLoadingScene(int i, const std::string& picture) {
    MainMenuCommunicator::scenetLoad() = i;
    MainMenuCommunicator::imageLoad() = picture;
    if (SceneLoader* loader = SceneLoader::Instance()) loader->LoadScene(SceneConstants::TransitionScene);
}

void LevelSelectionUI::OnEnable() {
    if (_levelDataScriptable) UpdateUI();
}

void LevelSelectionUI::OnDestroy() {
    clickLink_.Reset();
}

void LevelSelectionUI::Describe(engine::Fields<LevelSelectionUI>& f) {
    f("levelSelectionButton", &LevelSelectionUI::levelSelectionButton);
    f("levelImage", &LevelSelectionUI::levelImage);
    f("levelName", &LevelSelectionUI::levelName);
    f("starController", &LevelSelectionUI::starController);
    f("lockIcon", &LevelSelectionUI::lockIcon);
}

ZEN_COMPONENT(LevelSelectionUI);

}  // namespace Script::LicenseLevel
