/*
 * Runs the result screen: it stores the result of a passed level, shows the matching panel, plays
 * the result sound and leaves through a scene load. Start subscribes to the success, failure and
 * reset events and keeps the outcome handler, from which HandleLevelSuccess copies the play data.
 * A pass stores its result, unlocks the next level and then updates the panels, with the tutorial
 * branching off before the success panel. A failure stores nothing here, and a reset to the
 * checkpoint only undoes the sound and music changes.
 */
#include "progression/GameoverUIHandler.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/GameEvent.h"
#include "core/GameManager.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/audio/MusicPlayer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "progression/LevelSetter.h"
#include "progression/LevelUnlockManager.h"
#include "progression/MenuHandOver.h"
#include "progression/ResultScreenAds.h"
#include "progression/ResultScreenExits.h"
#include "shell/settings/GameSetting.h"

namespace Script::LicenseLevel {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& panel, bool on) {
    if (engine::GameObject* g = panel.Get()) g->SetActive(on);
}
void SetText(const engine::Ref<engine::ui::Text>& text, std::string value) {
    if (engine::ui::Text* t = text.Get()) t->SetText(std::move(value));
}
void PauseMusic(bool pause) {
    if (MusicPlayer* music = MusicPlayer::Instance()) pause ? music->PauseMusic() : music->ResumeMusic();
}
}  // namespace

std::string GameoverUIHandler::BestTimeText(float bestTime) {
    // The prefix is a text key, shown in the current language ("Best: " itself in English).
    std::string prefix = kBestTimePrefix;
    if (LocalizationManager* texts = LocalizationManager::GetInsatance())
        prefix = texts->GetCurrentLanguageText(kBestTimePrefix);
    // A best time of 65.9 s is cut to 65 and formatted as "1:5", which gives "Best: 1:5" in
    // English.
    return prefix + ToTimeFormat(WholeSeconds(bestTime));
}

void GameoverUIHandler::Start() {
    if (GameEvent* events = GameEvent::Instance()) {
        resetLink_ = events->onResetLevelEvent.Subscribe([this] { ResetOperator(); });
    }
    if (GlobalTrafficRuleEventHandler* outcome = GlobalTrafficRuleEventHandler::Instance()) {
        outcome_ = outcome;
        successLink_ = outcome->onLevelSuccessEvent.Subscribe([this] { HandleLevelSuccess(); });
        failedLink_ =
            outcome->onLevelFailedEvent.Subscribe([this](const std::string& m) { HandleLevelFailed(m); });
    }
    GameManager::Pause(false);
    // Undoes what an earlier result may have left behind: HandleLevelSuccess switches to image
    // interstitials, and the result handlers pause the music.
    ResultScreenAds::UseImageInterstitials(false);
    PauseMusic(false);
}

void GameoverUIHandler::OnDestroy() {
    resetLink_.Reset();
    successLink_.Reset();
    failedLink_.Reset();
    outcome_.Reset();
}

void GameoverUIHandler::HandleLevelSuccess() {
    ResultScreenAds::UseImageInterstitials(true);
    ResultScreenAds::CountLevelSuccess();
    engine::Log::Info("level Complete");
    // A copy is taken, so storing and display work from the same values; without an outcome
    // handler they are the defaults of GamePlayData.
    GamePlayData data;
    if (const GlobalTrafficRuleEventHandler* outcome = outcome_.Get()) data = outcome->gamePlayData;
    const int stars = data.NumberOfStars;
    const float time = data.TimeTakenToFinish;

    const auto level = LevelSetter::Playing().level;
    // Starts as this run's own time, so the panel still has a best time to show when no level is
    // selected.
    float bestTime = time;
    if (level) {
        LevelSave save = level->GetSave();
        // Stored stars only go up: with 2 stored, a 3 replaces them and a 1 leaves them alone.
        if (save.totalStars < stars) save.SetStars(stars);
        // A run that broke a rule (and was continued) earns nothing: its time is not a best time.
        const bool clean = data.GameState != EGameState::LevelFailed;
        // The time has to be strictly smaller: with 60 s stored, 58.5 s replaces it, while another
        // 60 s writes nothing.
        if (clean && time < save.fastTime) {
            save.fastTime = time;
            save.Save();
        }
        // Taken from the save, so a continued run of 50 s against a stored 60 s still shows 60 s
        // as the best.
        bestTime = save.fastTime;
    } else {
        engine::Log::Error("GameoverUIHandler on '{}': no level is selected, so the result is not stored",
                           name());
    }
    // Stands before the tutorial's early return, so that passing the tutorial unlocks the next
    // level too.
    if (LevelUnlockManager* manager = LevelUnlockManager::Instance()) manager->UnlockNextLevel();

    if (level && level->levelName == kTutorialLevelName) {
        SetActive(tutorialCompletePanel, true);
        return;
    }
    UpdateGameCompleteUI(data, bestTime);
    PlaySound(gameSuccessClip);
    PauseMusic(true);
}

void GameoverUIHandler::UpdateGameCompleteUI(const GamePlayData& data, float bestTime) {
    SetText(bestTimeTxt, BestTimeText(bestTime));
    SetText(reachedTimeTxt, ToTimeFormat(WholeSeconds(data.TimeTakenToFinish)));
    SetActive(gameSuccessPanel, true);
    if (StarController* row = starController.Get()) row->ShowStars(data.NumberOfStars);
    const auto level = LevelSetter::Playing().level;
    if (level && level->levelName == finalLevelName) StartCoroutine(EShowGameComplete());
}

engine::Routine GameoverUIHandler::EShowGameComplete() {
    // By the time this resumes, HandleLevelSuccess has finished, so the success sound and the
    // music pause are already in place when the panels are swapped.
    co_await engine::NextFrame();
    SetActive(gameSuccessPanel, false);
    SetActive(gameCompletePanel, true);
}

void GameoverUIHandler::HandleLevelFailed(const std::string& /*message*/) {
    SetActive(gameFailedPanel, true);
    PlaySound(gameFailedClip);
    PauseMusic(true);
}

int GameoverUIHandler::WholeSeconds(float seconds) {
    // The test is negated so that NaN, which fails every ordered comparison, also ends up here;
    // ToTimeFormat then shows it as "0:0".
    if (!(seconds > static_cast<float>(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    // The largest int has no exact float and would round up to this value. Casting this value or a
    // larger one to int is undefined, hence >= and not >.
    if (seconds >= 2147483648.0f) return std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(seconds));
}

std::string GameoverUIHandler::ToTimeFormat(int seconds) {
    // A finishing time below zero (an allowance larger than the drive) shows as no time at all.
    if (seconds < 0) seconds = 0;
    // Minutes wrap at 60: 3600 s is 60 minutes, 60 % 60 is 0, and the text is "0:0".
    return fmt::format("{}:{}", (seconds / 60) % 60, seconds % 60);
}

void GameoverUIHandler::PlaySound(const engine::audio::AudioClipPtr& clip) {
    if (!GameSetting::SettingsSave().soundOn()) return;
    if (engine::audio::AudioSource* source = gameOverSource.Get()) {
        source->clip = clip;
        source->volume = GameSetting::SettingsSave().soundVolume;
        source->Play();
    }
}

void GameoverUIHandler::StopSound(const engine::audio::AudioClipPtr& clip) {
    if (!GameSetting::SettingsSave().soundOn()) return;
    if (engine::audio::AudioSource* source = gameOverSource.Get()) {
        source->clip = clip;
        source->Stop();
    }
}

void GameoverUIHandler::ResetOperator() {
    StopSound(gameFailedClip);
    PauseMusic(false);
}

void GameoverUIHandler::LoadNextLevel() {
    // The scene load starts a frame later; a second tap before that would switch the selection
    // once more and skip a level. One press per result screen.
    if (nextLevelRequested_) return;
    nextLevelRequested_ = true;
    // Computed before SwitchNextLevel moves the shared record, so the load uses a selection taken
    // from the level just played.
    const LevelSelection next = LevelSetter::Playing().Next();
    // The shared state record follows, so the menu shown later knows the level played last.
    if (LevelUnlockManager* manager = LevelUnlockManager::Instance()) manager->SwitchNextLevel();
    ResultScreenExits::LoadLevelScene(next);
}

void GameoverUIHandler::RestartLevel() { ResultScreenExits::LoadLevelScene(LevelSetter::Playing()); }

void GameoverUIHandler::ReturnToLevelSelection() {
    const auto level = LevelSetter::Playing().level;
    if (level && level->levelName == finalLevelName) {
        // Only the flag is set for the final level; LeveltoLoad keeps whatever value it had.
        MenuHandOver::LaskUnlockedLevel() = true;
    } else {
        MenuHandOver::LaskUnlockedLevel() = false;
        // Hands over the index after the level played: index 4 becomes 5, and no selection becomes
        // 0.
        MenuHandOver::LeveltoLoad() = level ? level->levelIndex + 1 : 0;
    }
    ResultScreenExits::LoadLevelSelection();
}

void GameoverUIHandler::Describe(engine::Fields<GameoverUIHandler>& f) {
    f("bestTimeTxt", &GameoverUIHandler::bestTimeTxt);
    f("reachedTimeTxt", &GameoverUIHandler::reachedTimeTxt);
    f("starController", &GameoverUIHandler::starController);
    f("gameFailedPanel", &GameoverUIHandler::gameFailedPanel);
    f("gameSuccessPanel", &GameoverUIHandler::gameSuccessPanel);
    f("gameCompletePanel", &GameoverUIHandler::gameCompletePanel);
    f("tutorialCompletePanel", &GameoverUIHandler::tutorialCompletePanel);
    f("gameFailedClip", &GameoverUIHandler::gameFailedClip);
    f("gameSuccessClip", &GameoverUIHandler::gameSuccessClip);
    f("gameOverSource", &GameoverUIHandler::gameOverSource);
    f("finalLevelName", &GameoverUIHandler::finalLevelName);
}

ZEN_COMPONENT(GameoverUIHandler);

namespace {
// The result panels' buttons are bound in content.
const bool registered = [] {
    // Registration happens as a side effect of initialising the constant. The strings are what the
    // content bindings refer to, so a renamed C++ method has to keep its string unless the content
    // changes with it.
    engine::MethodRegistry::Register("GameoverUIHandler", "LoadNextLevel", &GameoverUIHandler::LoadNextLevel);
    engine::MethodRegistry::Register("GameoverUIHandler", "RestartLevel", &GameoverUIHandler::RestartLevel);
    engine::MethodRegistry::Register("GameoverUIHandler", "ReturnToLevelSelection", &GameoverUIHandler::ReturnToLevelSelection);
    return true;
}();
}  // namespace

}  // namespace Script::LicenseLevel
