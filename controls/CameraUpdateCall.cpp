/*
 * Runs a coroutine that waits, renders a mirror camera and copies the picture into a UI sprite.
 * Start and OnEnable both go through Begin, which stops a running routine before it starts the
 * next, so a component has one loop at most. OnDisable stops the loop through the stored handle.
 */
#include "controls/CameraUpdateCall.h"

#include <algorithm>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/SpriteRegistry.h"

void CameraUpdateCall::Start() {
    if (!camera) camera = GetComponent<engine::Camera>();
    started_ = true;
    Begin();
}

void CameraUpdateCall::OnEnable() {
    if (started_) Begin();  // the first start waits for the first frame
}

void CameraUpdateCall::OnDisable() {
    if (routine_) StopCoroutine(routine_);
    routine_ = {};
}

void CameraUpdateCall::Begin() {
    if (routine_) StopCoroutine(routine_);
    routine_ = StartCoroutine(ERender());
}

engine::Routine CameraUpdateCall::ERender() {
    while (isActiveAndEnabled()) {
        // A negative wait counts as 0.
        co_await engine::Seconds(std::max(waitTime, 0.0f));
        // The component may have been switched off during the wait, so the state is asked again
        // before rendering.
        if (!isActiveAndEnabled()) break;
        CustomRenderFrameCall();
    }
    routine_ = {};
}

void CameraUpdateCall::CustomRenderFrameCall() {
    ++renderCalls_;
    engine::Camera* cam = camera.Get();
    if (!cam) return;
    if (!gameObject().world().presenting()) return;  // a mirror picture nobody sees
    if (cam->Render() && !mirrorSprite.empty()) CopyToSprite(*cam);
}

void CameraUpdateCall::CopyToSprite(engine::Camera& cam) {
    const std::shared_ptr<engine::RenderTexture>& target = cam.targetTexture();
    if (!target) return;
    engine::Image picture = target->ReadPixels();
    if (picture.empty()) return;
    // Four bytes per pixel: a picture of 64 by 32 takes 8192 bytes, with alpha at 3, 7, 11 and so
    // on.
    const std::size_t bytes = static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()) * 4;
    std::vector<std::uint8_t> rgba(picture.data(), picture.data() + bytes);
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the view is opaque whatever the clear alpha
    // Registers under the same id after each copied render, which replaces the previous picture.
    engine::ui::SpriteRegistry::Register(mirrorSprite, picture.width(), picture.height(), std::move(rgba));
}

void CameraUpdateCall::Describe(engine::Fields<CameraUpdateCall>& f) {
    f("waitTime", &CameraUpdateCall::waitTime);
    f("camera", &CameraUpdateCall::camera);
    f("mirrorSprite", &CameraUpdateCall::mirrorSprite);
}

ZEN_COMPONENT(CameraUpdateCall);

namespace {
const bool registered = [] {
    // Makes the method available by name, for event wiring.
    engine::MethodRegistry::Register("CameraUpdateCall", "CustomRenderFrameCall", &CameraUpdateCall::CustomRenderFrameCall);
    return true;
}();
}  // namespace
