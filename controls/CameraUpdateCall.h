#pragma once
// CameraUpdateCall: renders a mirror camera at its own, reduced rate instead of every frame.
// While the component is active and enabled, a routine waits waitTime seconds (game time),
// then renders the camera once, and again; it starts on the first frame and again each time the
// component comes back on (switching a mirror off deactivates its camera, which ends the routine).
//
// The driving screen shows the picture as a UI sprite: with mirrorSprite set, every render is
// copied into the sprite of that id (a mirror view's Image names it). Without a renderer
// (headless) nothing is drawn, but the renders are still counted.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"

class CameraUpdateCall : public engine::Component {
public:
    float waitTime = 0.1f;                // seconds between renders
    engine::Ref<engine::Camera> camera;   // the one on this object when unset
    std::string mirrorSprite;             // UI sprite id the picture goes to (optional)

    // Renders the camera once, now (for event wiring too).
    void CustomRenderFrameCall();
    // Renders asked for so far (drawn or not).
    std::uint64_t renderCalls() const { return renderCalls_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::Fields<CameraUpdateCall>& f);

private:
    engine::Routine ERender();
    void Begin();
    void CopyToSprite(engine::Camera& cam);

    engine::CoroutineHandle routine_;
    std::uint64_t renderCalls_ = 0;
    bool started_ = false;
};
