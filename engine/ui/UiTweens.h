#pragma once
// UiTweens: tweens of UI properties, built on the generic tween library. Each tween targets the
// component it animates, so destroying it stops the tween, and Tweens::Kill(component or its
// object) finds it.

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace engine::ui {

class CanvasGroup;
class Graphic;
class RectTransform;

class UiTweens {
public:
    static tween::Tween Fade(CanvasGroup& group, float to, float duration);
    static tween::Tween Fade(Graphic& graphic, float toAlpha, float duration);  // its colour's alpha
    static tween::Tween Color(Graphic& graphic, glm::vec4 to, float duration);
    static tween::Tween AnchorPos(RectTransform& rect, glm::vec2 to, float duration);
    static tween::Tween SizeDelta(RectTransform& rect, glm::vec2 to, float duration);
};

}  // namespace engine::ui
