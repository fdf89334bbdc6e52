#include "progression/LevelFailedControl.h"

#include "core/GameEvent.h"
#include "shell/localization/LabelText.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "progression/ButtonUniteractable.h"
#include "progression/LevelSetter.h"
#include "progression/MenuHandOver.h"
#include "progression/ResultScreenAds.h"
#include "progression/ResultScreenExits.h"

namespace Script::LicenseLevel {

namespace {
// The continue hint's texts (keys of the text tables).
constexpr const char* kHintWatchAd = "Watch an ad to continue from the last checkpoint";
constexpr const char* kHintNoCheckPointYet = "Continue is not available: no checkpoint reached yet";
constexpr const char* kHintNoCheckPoints = "Continue is not available: this level has no checkpoints";
constexpr const char* kHintNoAd = "Continue is not available: no ad can be shown right now";

bool LevelHasCheckPoints() {
    const auto level = LevelSetter::Playing().level;
    return level && level->hasCheckPoint;
}
}  // namespace

void LevelFailedControl::SetContinueInteractable(bool on) {
    engine::ui::Button* button = contBtn.Get();
    if (!button) return;
    button->SetInteractable(on);
    // A button drawn as a group (face, shadow, icon, label) fades as a whole.
    if (auto* group = button->GetComponent<ButtonUniteractable>()) group->MakeButtonInteractable(on);
}

void LevelFailedControl::ShowHint(const char* key) { LabelText::Show(contHint.Get(), key); }

void LevelFailedControl::Awake() {
    IResultScreenAds* ads = ResultScreenAds::Find();
    auto* owner = dynamic_cast<engine::Component*>(ads);
    if (!ads || !owner) return;  // no ad controller: no rewarded ad is ever watched
    watchedLink_ =
        ads->RewardedAdWatched().Subscribe([this](bool success) { RestartGameToCheckpoint(success); });
}

void LevelFailedControl::OnDestroy() {
    watchedLink_.Reset();
}

void LevelFailedControl::OnEnable() {
    StartCoroutine(ECheckPoint());
    engine::ui::Button* button = contBtn.Get();
    if (!button) {
        engine::Log::Error("LevelFailedControl on '{}' has no contBtn", name());
        return;
    }
    if (!LevelHasCheckPoints() || !_hasCheckPoint) {
        SetContinueInteractable(false);
        ShowHint(LevelHasCheckPoints() ? kHintNoCheckPointYet : kHintNoCheckPoints);
        return;
    }
    const bool adReady = ResultScreenAds::IsRewardedAdAvailable();
    SetContinueInteractable(adReady);
    ShowHint(adReady ? kHintWatchAd : kHintNoAd);
    clickLink_ = button->onClick.Subscribe([this] { ContinueBtnHandle(); });
}

void LevelFailedControl::OnDisable() {
    clickLink_.Reset();
}

engine::Routine LevelFailedControl::ECheckPoint() {
    checkPointManager = engine::FindObjectOfType<CheckPointManager>();
    // The level does not change while its scene is up: asked once, not on every frame.
    const bool levelHasCheckPoints = LevelHasCheckPoints();
    while (levelHasCheckPoints) {
        const CheckPointManager* manager = checkPointManager.Get();
        _hasCheckPoint = manager && manager->HasCheckPoint();
        co_await engine::NextFrame();
    }
}

void LevelFailedControl::ContinueBtnHandle() {
    ResultScreenAds::ShowContinueRewardedAd();
    SetContinueInteractable(false);
}

void LevelFailedControl::RestartGameToCheckpoint(bool success) {
    engine::Log::Info("should restart checkpoint and success is  {}", success ? "True" : "False");
    if (!success) return;
    if (GameEvent* events = GameEvent::Instance())
        events->ResetToCheckPoint();
    else
        engine::Log::Error(
            "LevelFailedControl on '{}': the scene has no GameEvent, so the level cannot continue", name());
    ResultScreenAds::SkipNextInterstitial();
    if (engine::GameObject* panel = panelLevelUI.Get()) panel->SetActive(false);
}

void LevelFailedControl::RestartLevel() {
    // The level is taken now: the interstitial may close after the scene's parts are gone.
    ResultScreenAds::ShowInterstitial(
        [selection = LevelSetter::Playing()] { ResultScreenExits::LoadLevelScene(selection); });
}

void LevelFailedControl::ReturnToLevelSelection() {
    MenuHandOver::LaskUnlockedLevel() = true;
    ResultScreenAds::ShowInterstitial([] { ResultScreenExits::LoadLevelSelection(); });
}

void LevelFailedControl::Describe(engine::Fields<LevelFailedControl>& f) {
    f("contBtn", &LevelFailedControl::contBtn);
    f("contHint", &LevelFailedControl::contHint);
    f("panelLevelUI", &LevelFailedControl::panelLevelUI);
}

ZEN_COMPONENT(LevelFailedControl);

namespace {
// The failed panel's restart and back buttons are bound in content (the continue button is bound
// in code while the panel is shown).
const bool registered = [] {
    engine::MethodRegistry::Register("LevelFailedControl", "RestartLevel", &LevelFailedControl::RestartLevel);
    engine::MethodRegistry::Register("LevelFailedControl", "ReturnToLevelSelection", &LevelFailedControl::ReturnToLevelSelection);
    return true;
}();
}  // namespace

}  // namespace Script::LicenseLevel
