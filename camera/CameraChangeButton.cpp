#include "camera/CameraChangeButton.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "camera/CameraController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteRegistry.h"

namespace camera {

namespace {

// Whether a point lies on the camera pictogram (body and viewfinder hump, with the lens ring and
// the flash window cut out) in a 64 x 64 box, y down.
bool Inside(float x, float y) {
    auto roundedBox = [](float px, float py, float x0, float y0, float x1, float y1, float r) {
        const float cx = std::clamp(px, x0 + r, x1 - r);
        const float cy = std::clamp(py, y0 + r, y1 - r);
        return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
    };
    const float lens = std::hypot(x - 32.0f, y - 36.0f);
    if (lens <= 7.0f) return true;                     // the glass
    if (lens <= 11.5f) return false;                   // the ring between glass and body
    if (roundedBox(x, y, 46, 25, 53, 30, 1.5f)) return false;  // the flash window
    return roundedBox(x, y, 6, 20, 58, 54, 6) ||  // body
           roundedBox(x, y, 20, 12, 40, 22, 3);   // viewfinder hump
}

}  // namespace

void CameraChangeButton::RegisterIcon() {
    static bool registered = false;
    if (registered) return;
    constexpr int kSize = 128, kSamples = 4;
    constexpr float kScale = 64.0f / kSize;  // the pictogram is drawn in a 64-unit box
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSize * kSize * 4), 255);
    for (int py = 0; py < kSize; ++py)
        for (int px = 0; px < kSize; ++px) {
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    covered += Inside((static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples) * kScale,
                                      (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples) * kScale);
            rgba[static_cast<std::size_t>((py * kSize + px) * 4 + 3)] =
                static_cast<std::uint8_t>(covered * 255 / (kSamples * kSamples));
        }
    registered = engine::ui::SpriteRegistry::Register(kIconSprite, kSize, kSize, std::move(rgba));
}

void CameraChangeButton::Awake() { RegisterIcon(); }

void CameraChangeButton::Start() {
    engine::ui::Button* button = GetComponent<engine::ui::Button>();
    if (!button) {
        engine::Log::Error("CameraChangeButton on '{}' needs a Button on the same object", name());
        return;
    }
    button_ = button;
    clickToken_ = button->onClick.AddListener([this] { Press(); });
}

void CameraChangeButton::OnDestroy() {
    if (engine::ui::Button* button = button_.Get()) button->onClick.RemoveListener(clickToken_);
    clickToken_ = engine::kNoToken;
}

CameraController* CameraChangeButton::Camera() {
    if (!cameraController) cameraController = gameObject().world().FindObjectOfType<CameraController>(true);
    return cameraController.Get();
}

void CameraChangeButton::Press() {
    CameraController* cam = Camera();
    if (!cam) {
        engine::Log::Warning("CameraChangeButton on '{}': the scene has no CameraController", name());
        return;
    }
    if (CarControllerInput* input = cam->BoundUserControl())
        input->ChangeView();
    else
        cam->SetNextCamera();
}

void CameraChangeButton::Describe(engine::Fields<CameraChangeButton>& f) {
    f("cameraController", &CameraChangeButton::cameraController);
}

ZEN_COMPONENT(CameraChangeButton);

}  // namespace camera
