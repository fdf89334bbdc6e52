/*
 * Reads the screen once, in Start(), for two separate results: the canvas match from the pixel
 * size and the shape class from the main camera's aspect. A missing scaler is logged and the rest
 * still runs; a missing camera ends Start() with screenRatio unchanged.
 */
#include "screens/UIScaler.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

float UIScaler::MatchFor(float width, float height) {
    // Guards the division. For real sizes, 1920 x 1080 gives 0.5625, 2400 x 1080 (ratio 0.45)
    // gives 0.55 and 1080 x 1920 gives 1.
    if (width <= 0 || height <= 0) return 0.0f;
    const float ratio = height / width;
    if (ratio < 0.5f) return 0.55f;
    if (ratio > 1.0f) return 1.0f;
    return ratio;
}

// Lower bounds tested from the widest down: 1.78 is 16:9, 1.6 is 3:2, and anything below 1.5,
// portrait included, counts as 4:3.
EAspectRatio UIScaler::Classify(float aspect) {
    if (aspect >= 1.7f) return EAspectRatio::SixteenNine;
    if (aspect >= 1.5f) return EAspectRatio::ThreeTwo;
    return EAspectRatio::FourThree;
}

void UIScaler::Start() {
    resolution = glm::vec2(engine::ui::Canvas::ScreenSize());
    screenInches = std::hypot(resolution.x, resolution.y) * kInchFactor;
    matchValue = MatchFor(resolution.x, resolution.y);
    engine::ui::CanvasScaler* scaler = canvas ? canvas.Get() : GetComponent<engine::ui::CanvasScaler>();
    if (scaler)
        scaler->matchWidthOrHeight = matchValue;
    else
        engine::Log::Warning("UIScaler on '{}' has no canvas scaler to set", name());

    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Log::Error("No Camera Found");
        return;
    }
    cameraAspectRatio = camera->aspect();
    screenRatio = Classify(cameraAspectRatio);
    switch (screenRatio) {
        case EAspectRatio::SixteenNine: engine::Log::Info("16:9"); break;
        case EAspectRatio::ThreeTwo: engine::Log::Info("3:2"); break;
        case EAspectRatio::FourThree: engine::Log::Info("4:3"); break;
    }
}

void UIScaler::Describe(engine::Fields<UIScaler>& f) {
    f("canvas", &UIScaler::canvas);
    f("screenRatio", &UIScaler::screenRatio);
}

ZEN_COMPONENT(UIScaler);
