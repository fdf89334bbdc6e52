#pragma once
// NotificationAppear: the appearing animation of a rule notice panel. Each time the panel is shown
// it fades in and grows from startScale to its own size (overshooting a little with the default
// ease), on real time, so a notice shown again right away (a new rule text) visibly replays it.
// When the panel is hidden the animation stops and the panel is back at its own size and opacity.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"

namespace Script::TrafficRuleSystem {

class NotificationAppear : public engine::Component {
public:
    // Size the panel starts at, relative to its own.
    float startScale = 0.85f;
    // Seconds of real time to full size; the fade takes the first 60 % of it.
    float duration = 0.3f;
    engine::tween::Ease ease = engine::tween::Ease::OutBack;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::Fields<NotificationAppear>& f);

private:
    engine::Ref<engine::ui::CanvasGroup> group_;
};

}  // namespace Script::TrafficRuleSystem
