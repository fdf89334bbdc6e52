/*
 * Plays a fade and a scale tween each time its object is enabled. OnEnable stops the object's
 * running tweens, sets the starting values and animates towards alpha 1 and scale 1; OnDisable
 * stops them and puts those end values back at once.
 */
#include "rules/NotificationAppear.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace Script::TrafficRuleSystem {

void NotificationAppear::OnEnable() {
    // Adds a CanvasGroup when the object has none, because the fade needs one to act on.
    if (!group_) {
        auto* group = GetComponent<engine::ui::CanvasGroup>();
        group_ = group ? group : gameObject().AddComponent<engine::ui::CanvasGroup>();
    }
    engine::tween::Tweens::Kill(gameObject());
    if (duration <= 0.0f) return;
    engine::ui::CanvasGroup& group = *group_;
    group.alpha = 0.0f;
    // With the default duration of 0.3 the fade ends after 0.18 seconds while the panel is still
    // growing.
    engine::ui::UiTweens::Fade(group, 1.0f, duration * 0.6f).SetUpdate(true);
    transform().SetLocalScale(glm::vec3(startScale));
    engine::tween::Tweens::Scale(transform(), 1.0f, duration).SetEase(ease).SetUpdate(true);
}

void NotificationAppear::OnDisable() {
    engine::tween::Tweens::Kill(gameObject());
    // A panel hidden halfway through would otherwise keep a partial size and opacity.
    transform().SetLocalScale(glm::vec3(1.0f));
    if (engine::ui::CanvasGroup* group = group_.Get()) group->alpha = 1.0f;
}

void NotificationAppear::Describe(engine::Fields<NotificationAppear>& f) {
    f("startScale", &NotificationAppear::startScale);
    f("duration", &NotificationAppear::duration);
    f("ease", &NotificationAppear::ease);
}

ZEN_COMPONENT(NotificationAppear);

}  // namespace Script::TrafficRuleSystem
