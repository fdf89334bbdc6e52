#pragma once
// LookAtTransform: keeps its object turned toward TargetTransform every late frame: the look
// direction (in the parent's frame) is the way to the target plus LocalPositionOffset, with world
// up, then turned further by RotationOffset (Euler degrees).
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class LookAtTransform : public engine::Component {
public:
    engine::Ref<engine::GameObject> TargetTransform;
    glm::vec3 LocalPositionOffset{0.0f};
    glm::vec3 RotationOffset{0.0f};

    void LateUpdate() override;

    static void Describe(engine::Fields<LookAtTransform>& f);
};
