#pragma once
// LevelFailedControl: the failed panel's buttons — restart, back to the level list, and, in a
// level with checkpoints once a checkpoint has been reached, a continue paid for by a rewarded ad.
//
// While the panel is shown it watches whether a checkpoint has been reached. When it is shown,
// the continue button is interactable only for a level with checkpoints that has reached one,
// and then only while a rewarded ad is available; pressing it asks for the ad and greys the
// button (the whole button fades when it carries a ButtonUniteractable). A watched ad resets the
// level to its checkpoint (GameEvent.ResetToCheckPoint), skips the next interstitial once and
// hides panelLevelUI.
//
// `contHint` (optional) says what the continue button does, or, while it is greyed out, why:
// the level has no checkpoint, none has been reached yet, or no ad can be shown now.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/CheckPointManager.h"

namespace Script::LicenseLevel {

class LevelFailedControl : public engine::Component {
public:
    engine::Ref<engine::ui::Button> contBtn;
    engine::Ref<engine::ui::Text> contHint;
    // Hidden by a continue.
    engine::Ref<engine::GameObject> panelLevelUI;
    // Found while the panel is shown.
    engine::Ref<CheckPointManager> checkPointManager;
    bool _hasCheckPoint = false;

    void RestartLevel();
    void ReturnToLevelSelection();
    void ContinueBtnHandle();
    // The continue rewarded ad ended; `success`: it was watched.
    void RestartGameToCheckpoint(bool success);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<LevelFailedControl>& f);

private:
    engine::Routine ECheckPoint();
    void SetContinueInteractable(bool on);
    void ShowHint(const char* key);

    engine::Subscription watchedLink_;
    engine::Subscription clickLink_;
};

}  // namespace Script::LicenseLevel
