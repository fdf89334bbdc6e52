#pragma once
// UIScaler: fits a canvas designed for one screen shape to the screen it runs on. On its first
// frame it sets the canvas scaler's width/height match from the screen's shape: the height/width
// ratio, with very wide screens (ratio below 0.5) raised to 0.55 so the UI does not shrink to
// fit the width alone, and portrait screens (ratio above 1) matched fully by height. It also
// classifies the main camera's aspect (16:9, 3:2 or 4:3) for screens that lay out per shape.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/CanvasScaler.h"
#include "screens/EAspectRatio.h"

class UIScaler : public engine::Component {
public:
    // Pixels to inches at the reference density of 96 dots per inch.
    static constexpr float kInchFactor = 0.010417f;

    // The canvas scaler to set; the one on this object when not set.
    engine::Ref<engine::ui::CanvasScaler> canvas;

    // Run-time state: the classified screen, the camera's aspect, the screen size read (pixels),
    // the match value given to the canvas and the screen's diagonal in reference inches.
    EAspectRatio screenRatio = EAspectRatio::SixteenNine;
    float cameraAspectRatio = 0.0f;
    glm::vec2 resolution{0.0f};
    float matchValue = 0.0f;
    float screenInches = 0.0f;

    void Start() override;

    // The width/height match for a screen of `width` x `height` pixels.
    static float MatchFor(float width, float height);
    // The screen shape of a width/height aspect.
    static EAspectRatio Classify(float aspect);

    static void Describe(engine::Fields<UIScaler>& f);
};
