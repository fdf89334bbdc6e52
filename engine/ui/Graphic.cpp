/*
 * Shared behaviour of drawable UI objects: finding the outermost canvas and its scale, and fading
 * the tint. CrossFadeAlpha builds a colour target and goes through CrossFadeColor, so both kinds
 * of fade share one tween id per graphic, and starting either one stops the other where it stands.
 */
#include "engine/ui/Graphic.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

// The walk goes on to the top of the hierarchy and keeps overwriting the result, so with nested
// canvases the outermost one wins.
Canvas* Graphic::canvas() const {
    Canvas* root = nullptr;
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

float Graphic::pixelScale() const {
    Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

void Graphic::Awake() { RectTransform::Of(gameObject()); }

void Graphic::CrossFadeColor(glm::vec4 target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Only the previous cross-fade stops; colour tweens made by game code keep running.
    const std::string id = "ui.crossfade." + std::to_string(GetInstanceID());
    // Killing comes before the immediate path below as well; otherwise an older fade would
    // overwrite a tint that was set at once.
    tween::Tweens::Kill(id, false, &gameObject().world());
    // The alpha kept is the one at this moment: target (1, 0, 0, 1) over a tint with alpha 0.3
    // fades to (1, 0, 0, 0.3).
    if (!useAlpha) target.a = tint_.a;
    // A disabled or inactive graphic jumps straight to the end value.
    if (duration <= 0 || !isActiveAndEnabled()) {
        tint_ = target;
        return;
    }
    tween::Tweens::To<glm::vec4>([this] { return tint_; }, [this](glm::vec4 v) { tint_ = v; }, target, duration,
                                 &gameObject().world())
        .SetEase(tween::Ease::Linear)
        .SetUpdate(ignoreTimeScale)
        .SetTarget(this)
        .SetId(id);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    glm::vec4 target = tint_;
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

void Graphic::Describe(Fields<Graphic>& f) {
    f("color", &Graphic::color);
    f("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine::ui
