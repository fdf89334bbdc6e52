/*
 * Wraps single UI properties as tweens, each made of a getter, a setter, an end value and a
 * duration. The lambdas hold the component by reference, so it has to outlive the tween; SetTarget
 * ties the two together. The tween is created in the world of the component's own object.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

using tween::Tween;
using tween::Tweens;

Tween UiTweens::Fade(CanvasGroup& g, float to, float duration) {
    return Tweens::To<float>([&g] { return g.alpha; }, [&g](float v) { g.alpha = v; }, to, duration,
                             &g.gameObject().world())
        .SetTarget(&g);
}

// Writes only the alpha channel, so red, green and blue can be changed meanwhile.
Tween UiTweens::Fade(Graphic& g, float to, float duration) {
    return Tweens::To<float>([&g] { return g.color.a; }, [&g](float v) { g.color.a = v; }, to, duration,
                             &g.gameObject().world())
        .SetTarget(&g);
}

// Writes all four channels, alpha included, so it competes with a Fade running on the same
// graphic.
Tween UiTweens::Color(Graphic& g, glm::vec4 to, float duration) {
    return Tweens::To<glm::vec4>([&g] { return g.color; }, [&g](glm::vec4 v) { g.color = v; }, to, duration,
                                 &g.gameObject().world())
        .SetTarget(&g);
}

// Goes through SetAnchoredPosition at each step, not a plain field as the fades do.
Tween UiTweens::AnchorPos(RectTransform& r, glm::vec2 to, float duration) {
    return Tweens::To<glm::vec2>([&r] { return r.anchoredPosition(); }, [&r](glm::vec2 v) { r.SetAnchoredPosition(v); },
                                 to, duration, &r.gameObject().world())
        .SetTarget(&r);
}

Tween UiTweens::SizeDelta(RectTransform& r, glm::vec2 to, float duration) {
    return Tweens::To<glm::vec2>([&r] { return r.sizeDelta(); }, [&r](glm::vec2 v) { r.SetSizeDelta(v); }, to,
                                 duration, &r.gameObject().world())
        .SetTarget(&r);
}

}  // namespace engine::ui
