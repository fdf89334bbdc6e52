#pragma once
// SideLightAnimator: the on-screen indicator lever, a stalk the player flicks up or down.
//
//   begin drag  a pending spring-back is dropped. A deflected lever is sent back to rest
//               (rotation 0) and counts as at rest; a lever at rest is sent to the rotation
//               (rotationPosition.x, rotationPosition.y, rotationPosition.z x d), d = the
//               pointer's vertical movement of this drag event clamped to -1..1, and counts as
//               deflected. The state follows the z component of that rotation as a unit
//               quaternion: positive LeftSideLightOn, negative RightSideLightOn, zero SideLightOff.
//   end drag    controlPoint turns to that rotation over `duration` seconds; once there,
//               onSideLightChanged(state) is raised and, with requireAutomaticSideLightShifting,
//               the spring-back starts.
//   spring-back after waitTime seconds the lever turns back to rest over `duration`; it is then
//               at rest with state SideLightOff, and nothing is raised.
//
// So the signal changes when the lever arrives, not when the finger lifts. A new flick before
// the lever has arrived replaces the one under way (which then raises nothing).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "controls/ESideLight.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"
#include "engine/core/SerializedEvent.h"
#include "engine/ui/EventHandlers.h"

class SideLightAnimator : public engine::Component,
                          public engine::ui::IBeginDragHandler,
                          public engine::ui::IDragHandler,
                          public engine::ui::IEndDragHandler {
public:
    ESideLight sideLightState = ESideLight::SideLightOff;
    glm::vec3 rotationPosition{0.0f, 0.0f, 25.0f};  // lever deflection of a full flick, degrees
    engine::Ref<engine::GameObject> controlPoint;   // the part that turns; this object when unset
    float duration = 0.15f;                          // seconds of each lever movement
    bool requireAutomaticSideLightShifting = false;  // spring back to the middle after waitTime
    float waitTime = 2.0f;                           // seconds before the spring-back
    engine::SerializedEvent<ESideLight> onSideLightChanged;

    bool IsDeflected() const { return _isOn; }
    const glm::quat& TargetRotation() const { return _toRotate; }

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData&) override {}
    void OnEndDrag(engine::ui::PointerEventData& e) override;

    static void Describe(engine::Fields<SideLightAnimator>& f);

private:
    engine::Transform& Lever() const;
    engine::Routine ETurn(glm::quat target, bool announce);
    engine::Routine ESpringBack();
    void Stop(engine::CoroutineHandle& h);

    glm::quat _toRotate{1.0f, 0.0f, 0.0f, 0.0f};
    bool _isOn = false;
    engine::CoroutineHandle turn_;
    engine::CoroutineHandle springBack_;
};
