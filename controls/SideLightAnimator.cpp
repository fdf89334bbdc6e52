/*
 * Turns a drag into a lever movement and an indicator state. OnBeginDrag only picks the target
 * rotation and the state; OnEndDrag starts ETurn, which moves the lever, announces the state and
 * may chain into ESpringBack, which reuses ETurn without an announcement. The handles turn_ and
 * springBack_ let a new drag cancel what is still pending.
 */
#include "controls/SideLightAnimator.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"

engine::Transform& SideLightAnimator::Lever() const {
    engine::GameObject* g = controlPoint.Get();
    return g ? g->transform() : transform();
}

void SideLightAnimator::Stop(engine::CoroutineHandle& h) {
    if (h) StopCoroutine(h);
    h = {};
}

void SideLightAnimator::OnBeginDrag(engine::ui::PointerEventData& e) {
    // A spring-back left running would later clear _isOn and overwrite the state chosen below.
    Stop(springBack_);
    Stop(turn_);
    if (_isOn) {
        _toRotate = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        _isOn = false;
    } else {
        // With the default z of 25, a delta of 0.4 gives 10 degrees and a delta of -7 is clamped
        // to give -25.
        const float d = std::clamp(e.delta.y, -1.0f, 1.0f);
        _toRotate = engine::EulerToQuat({rotationPosition.x, rotationPosition.y, rotationPosition.z * d});
        _isOn = true;
    }
    const float z = glm::normalize(_toRotate).z;
    sideLightState = z > 0.0f   ? ESideLight::LeftSideLightOn
                     : z < 0.0f ? ESideLight::RightSideLightOn
                                : ESideLight::SideLightOff;
}

void SideLightAnimator::OnEndDrag(engine::ui::PointerEventData&) {
    Stop(turn_);
    turn_ = StartCoroutine(ETurn(_toRotate, true));
}

engine::Routine SideLightAnimator::ETurn(glm::quat target, bool announce) {
    // Starting from the current rotation lets a turn cut short midway carry on without a jump. A
    // duration of zero or less skips the loop.
    const glm::quat from = Lever().localRotation();
    for (float t = 0.0f; t < duration;) {
        Lever().SetLocalRotation(glm::slerp(from, target, t / duration));
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
    }
    // The loop's last slerp falls short of t = duration, so the exact target is set here.
    Lever().SetLocalRotation(target);
    turn_ = {};
    if (!announce) co_return;
    engine::Log::Info("event for side light called");
    onSideLightChanged.Invoke(sideLightState);
    if (requireAutomaticSideLightShifting) springBack_ = StartCoroutine(ESpringBack());
}

engine::Routine SideLightAnimator::ESpringBack() {
    co_await engine::Seconds(std::max(waitTime, 0.0f));
    co_await ETurn(glm::quat(1.0f, 0.0f, 0.0f, 0.0f), false);
    _isOn = false;
    sideLightState = ESideLight::SideLightOff;
    springBack_ = {};
}

void SideLightAnimator::Describe(engine::Fields<SideLightAnimator>& f) {
    f("sideLightState", &SideLightAnimator::sideLightState);
    f("rotationPosition", &SideLightAnimator::rotationPosition);
    f("controlPoint", &SideLightAnimator::controlPoint);
    f("duration", &SideLightAnimator::duration);
    f("requireAutomaticSideLightShifting", &SideLightAnimator::requireAutomaticSideLightShifting);
    f("waitTime", &SideLightAnimator::waitTime);
    f("onSideLightChanged", &SideLightAnimator::onSideLightChanged);
}

ZEN_COMPONENT(SideLightAnimator);
