#pragma once
// ObjectRotator: the authored rotation settings of a barrier arm. The arm's motion itself is
// authored on the barrier state's events, so RotateBarrier has nothing to do; the component
// keeps its settings so layouts that carry it load unchanged.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

namespace Script::TrafficRuleSystem {

class ObjectRotator : public engine::Component {
public:
    glm::quat rotator{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::GameObject> rotationObject;
    // Seconds.
    float duration = 0.0f;
    float _currentTime = 0.0f;

    void RotateBarrier() {}

    static void Describe(engine::Fields<ObjectRotator>& f);
};

}  // namespace Script::TrafficRuleSystem
