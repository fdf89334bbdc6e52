#pragma once
// ControlsDimmer: fades the on-screen controls while a panel covers the driving screen, so the
// pause panel and the result panels stand out and the controls do not look pressable behind
// them. The controls dim while the game is paused and from the level's end (success or
// failure) until a reset to a checkpoint; they are never hit-tested while dimmed.
//
// `group` is the CanvasGroup over the controls; `manager` re-raises the level-end and reset
// events (MyMobileInputManager.OnlevelComplete / OnLevelReset).

#include "controls/MyMobileInputManager.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/CanvasGroup.h"

class ControlsDimmer : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasGroup> group;
    engine::Ref<MyMobileInputManager> manager;
    float dimmedAlpha = 0.3f;  ///< opacity while dimmed, 0..1

    bool dimmed() const { return paused_ || levelOver_; }

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<ControlsDimmer>& f);

private:
    void Apply();

    bool paused_ = false;
    bool levelOver_ = false;
    engine::SubscriptionSet bindings_;
    engine::Subscription pauseSubscription_;
};
