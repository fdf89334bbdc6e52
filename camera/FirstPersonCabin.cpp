#include "camera/FirstPersonCabin.h"

#include "camera/CameraController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "vehicle/CarController.h"

namespace {
constexpr glm::vec4 kDash{0.11f, 0.115f, 0.13f, 1.0f};
constexpr glm::vec4 kTrim{0.06f, 0.06f, 0.07f, 1.0f};
constexpr glm::vec4 kDial{0.75f, 0.78f, 0.82f, 1.0f};
}  // namespace

engine::GameObject* FirstPersonCabin::Part(const char* name, const glm::vec3& at, const glm::vec3& size,
                                           const glm::vec4& colour, const glm::vec3& euler, const char* mesh) {
    engine::GameObject* g = gameObject().world().CreateObject(name);
    g->transform().SetParent(&cabin_->transform(), false);
    g->transform().SetLocalPosition(at);
    g->transform().SetLocalEulerAngles(euler);
    auto* r = g->AddComponent<engine::MeshRenderer>();
    r->mesh = mesh;
    r->size = size;
    r->color = colour;
    return g;
}

void FirstPersonCabin::Build() {
    const engine::Transform* seat = nullptr;
    for (const engine::Transform* child : transform().children())
        if (child->gameObject().name() == CameraController::kFirstPersonPointName) seat = child;
    if (!seat) return;  // no first-person view for this vehicle
    const engine::MeshRenderer* shell = body.Get();
    const glm::vec3 size = shell && shell->size != glm::vec3(0.0f) ? shell->size : glm::vec3(1.7f, 1.5f, 3.8f);
    const glm::vec3 eye = seat->localPosition();
    engine::GameObject* root = gameObject().world().CreateObject("Cabin");
    root->transform().SetParent(&transform(), false);
    cabin_ = root;
    const float w = size.x;
    // The dashboard across the car, its top a little below the eye, and the instrument hood and
    // dials in front of the driver.
    Part("Dashboard", {0.0f, eye.y - 0.4f, eye.z + 0.72f}, {w * 0.92f, 0.3f, 0.42f}, kDash);
    Part("InstrumentHood", {eye.x, eye.y - 0.23f, eye.z + 0.62f}, {0.42f, 0.08f, 0.2f}, kTrim);
    Part("Dials", {eye.x, eye.y - 0.27f, eye.z + 0.52f}, {0.32f, 0.06f, 0.02f}, kDial);
    // The steering wheel, tilted towards the driver.
    Part("SteeringRim", {eye.x, eye.y - 0.36f, eye.z + 0.5f}, {0.04f, 0.3f, 0.3f}, kTrim, {-25.0f, 90.0f, 0.0f},
         "wheel");
    Part("SteeringColumn", {eye.x, eye.y - 0.42f, eye.z + 0.6f}, {0.05f, 0.05f, 0.2f}, kTrim, {-25.0f, 0.0f, 0.0f});
    // The bonnet ahead, low and in the body's colour.
    engine::GameObject* bonnet = Part("Bonnet", {0.0f, eye.y - 0.36f, eye.z + 1.45f}, {w * 0.94f, 0.06f, size.z * 0.3f},
                                      shell ? shell->color : kDash, {-4.0f, 0.0f, 0.0f});
    bonnet_ = bonnet->GetComponent<engine::MeshRenderer>();
    // Windscreen pillars and the roof edge frame the view.
    for (float side : {-1.0f, 1.0f})
        Part("Pillar", {side * w * 0.47f, eye.y + 0.02f, eye.z + 0.85f}, {0.05f, 0.7f, 0.05f}, kTrim, {-38.0f, 0.0f, 0.0f});
    Part("RoofEdge", {0.0f, eye.y + 0.3f, eye.z + 0.28f}, {w * 0.92f, 0.05f, 0.22f}, kTrim);
    root->SetActive(false);
    // The car's own meshes, except the wheels, go while inside.
    for (engine::MeshRenderer* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        if (r->mesh != "wheel" && !r->transform().IsChildOf(root->transform())) hidden_.push_back(r);
}

void FirstPersonCabin::SetInside(bool inside) {
    if (!buildCabin || !cabin_) return;
    inside_ = inside;
    for (const auto& ref : hidden_)
        if (engine::MeshRenderer* r = ref.Get()) r->SetEnabled(!inside);
    if (inside)
        if (const engine::MeshRenderer* shell = body.Get())
            if (engine::MeshRenderer* b = bonnet_.Get()) b->color = shell->color;  // a colour chosen since
    cabin_->SetActive(inside);
}

void FirstPersonCabin::Start() {
    if (!buildCabin) return;
    Build();
    if (!cabin_) return;
    CameraController* camera = gameObject().world().FindObjectOfType<CameraController>(true);
    if (!camera) return;  // a preview without a driving camera
    camera_ = camera;
    // Only the view of the camera that drives this vehicle counts (a scene may hold other cars).
    const auto drivesThis = [this] {
        const CameraController* c = camera_.Get();
        return c && c->Car() && &c->Car()->gameObject() == &gameObject();
    };
    cameraLink_ = camera->onFirstPersonCamActive.Subscribe(
        [this, drivesThis](bool firstPerson) { SetInside(firstPerson && drivesThis()); });
    const CameraPreset* preset = camera->ActivePreset();
    SetInside(preset && preset->isThisFirstPersonCamera && drivesThis());
}

void FirstPersonCabin::OnDestroy() {
    cameraLink_.Reset();
}

void FirstPersonCabin::Describe(engine::Fields<FirstPersonCabin>& f) {
    f("body", &FirstPersonCabin::body);
    f("buildCabin", &FirstPersonCabin::buildCabin);
}

ZEN_COMPONENT(FirstPersonCabin);
