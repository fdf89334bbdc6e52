#pragma once
// GameoverUIHandler: the game scene's result screen.
//
// On a pass (the level-success event, raised after the clock has written time and stars into the
// level's GamePlayData): the level's stored best stars and best time are raised where the new
// result beats them, the next level is unlocked, and the success panel shows the finishing time,
// the best time and the stars — or, for the tutorial level "Open Ground", only the
// tutorial-complete panel. Passing the final level (finalLevelName) turns the success panel into
// the game-complete panel one frame later.
//
// On a failure (the level-failed event): the failed panel shows (its LevelFailedControl offers
// the continue), the failure sound plays and the music pauses. A continue from the checkpoint
// stops the failure sound and resumes the music.
//
// Times are shown as minutes and seconds without leading zeros, truncated to whole seconds:
// 65 s is "1:5"; hours are dropped (3725 s is "2:5"). The result sounds play at the sound volume.
// The buttons (bound in content to LoadNextLevel, RestartLevel, ReturnToLevelSelection) leave
// through a scene load.

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Text.h"
#include "progression/StarController.h"

class GameEvent;
class GlobalTrafficRuleEventHandler;
struct GamePlayData;

namespace Script::LicenseLevel {

class GameoverUIHandler : public engine::Component {
public:
    // The tutorial level, whose pass shows only the tutorial-complete panel.
    static constexpr const char* kTutorialLevelName = "Open Ground";
    // Text key of the best time's prefix.
    static constexpr const char* kBestTimePrefix = "Best: ";

    engine::Ref<engine::ui::Text> bestTimeTxt;
    engine::Ref<engine::ui::Text> reachedTimeTxt;
    engine::Ref<StarController> starController;
    engine::Ref<engine::GameObject> gameFailedPanel;
    engine::Ref<engine::GameObject> gameSuccessPanel;
    engine::Ref<engine::GameObject> gameCompletePanel;
    engine::Ref<engine::GameObject> tutorialCompletePanel;
    engine::audio::AudioClipPtr gameFailedClip;
    engine::audio::AudioClipPtr gameSuccessClip;
    engine::Ref<engine::audio::AudioSource> gameOverSource;
    std::string finalLevelName = "Final";

    void HandleLevelSuccess();
    void HandleLevelFailed(const std::string& message);
    void UpdateGameCompleteUI(const GamePlayData& data, float bestTime);
    // "Best: " (in the current language) followed by the time.
    static std::string BestTimeText(float bestTime);
    // "m:s" of whole seconds (negative times show as 0:0).
    static std::string ToTimeFormat(int seconds);
    // Whole seconds of a time, truncated toward zero and kept within the int range.
    static int WholeSeconds(float seconds);
    void PlaySound(const engine::audio::AudioClipPtr& clip);
    void StopSound(const engine::audio::AudioClipPtr& clip);
    // Continue from the checkpoint: the failure sound stops and the music comes back.
    void ResetOperator();

    // Buttons.
    void LoadNextLevel();
    void RestartLevel();
    void ReturnToLevelSelection();

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<GameoverUIHandler>& f);

private:
    bool nextLevelRequested_ = false;  // Next Level was pressed; the load is under way
    engine::Routine EShowGameComplete();

    engine::Subscription resetLink_;
    engine::Ref<GlobalTrafficRuleEventHandler> outcome_;
    engine::Subscription successLink_;
    engine::Subscription failedLink_;
};

}  // namespace Script::LicenseLevel
