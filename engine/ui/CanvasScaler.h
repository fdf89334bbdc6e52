#pragma once
// CanvasScaler: how a root canvas's layout units map to screen pixels.
//   ConstantPixelSize:   scale = scaleFactor.
//   ScaleWithScreenSize: the layout is designed at referenceResolution; the scale blends the
//     width ratio and the height ratio in log space, so that a screen twice as wide and half as
//     high as the reference gives 1 at match 0.5:
//       scale = 2 ^ lerp(log2(w / refW), log2(h / refH), matchWidthOrHeight)
//     (match 0 follows the width, 1 the height).

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

class CanvasScaler final : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    glm::vec2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;  // 0..1

    // The scale for a screen of this size (always > 0).
    float ComputeScale(glm::vec2 screen) const;

    static void Describe(Fields<CanvasScaler>& f);
};

}  // namespace engine::ui
