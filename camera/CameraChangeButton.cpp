/*
 * Turns a click on a UI button into a change of camera view. Awake registers the icon, Start
 * subscribes Press to the Button on the same object, and OnDestroy drops that link. Press finds
 * the camera through Camera, which keeps what it found for later presses.
 */
#include "camera/CameraChangeButton.h"

#include "camera/CameraController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/SdfPainter.h"
#include "engine/ui/SpriteRegistry.h"

namespace camera {

namespace {

using glm::vec2;
using P = engine::ui::SdfPainter;

// The camera pictogram in a 128 x 128 box, y down: body and viewfinder hump, with the lens ring
// and the flash window cut out, and the glass inside the ring.
float CameraShape(vec2 p) {
    const vec2 lens(64, 72);
    const float body = P::Union({P::Box(p, {64, 74}, {52, 34}, 12), P::Box(p, {60, 34}, {20, 10}, 6)});
    const float cutOut = P::Union({P::Circle(p, lens, 23), P::Box(p, {99, 55}, {7, 5}, 3)});
    // The glass is added after the cut. Joined to the body earlier, it would be removed together
    // with the lens hole.
    return P::Union({P::Subtract(body, cutOut), P::Circle(p, lens, 14)});
}

}  // namespace

void CameraChangeButton::RegisterIcon() {
    // Drawn the first time the button is drawn (never in a headless run).
    static bool registered = false;
    // The flag is shared by all buttons, so several in a scene register the icon once.
    if (registered) return;
    registered = true;
    engine::ui::SpriteRegistry::RegisterOnDemand(kIconSprite, [] {
        constexpr int kSize = 128;
        P painter(kSize, kSize);
        painter.Draw(CameraShape, glm::vec4(1.0f));
        engine::ui::SpriteRegistry::Register(kIconSprite, kSize, kSize, painter.Rgba());
    });
}

void CameraChangeButton::Awake() { RegisterIcon(); }

void CameraChangeButton::Start() {
    engine::ui::Button* button = GetComponent<engine::ui::Button>();
    if (!button) {
        engine::Log::Error("CameraChangeButton on '{}' needs a Button on the same object", name());
        return;
    }
    // The callback captures this, so the link must not outlive the component.
    clickLink_ = button->onClick.Subscribe([this] { Press(); });
}

void CameraChangeButton::OnDestroy() {
    clickLink_.Reset();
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
    // One route or the other, never both: the camera itself listens to its bound input, so a
    // second call could advance two views.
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
