#pragma once
// ColorLerpHandler: colours a parking bay once it is finished. It sits on the bay's object; when
// the bay raises onParked, the base colour ("_BaseColor") of every listed renderer's own
// material becomes changeColor.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/render/MeshRenderer.h"
#include "rules/ParkingPoints.h"

namespace Script::TrafficRuleSystem {

class ColorLerpHandler : public engine::Component {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    glm::vec4 changeColor{0.0f, 1.0f, 0.0f, 1.0f};

    void ChangeColor();

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<ColorLerpHandler>& f);

private:
    engine::Subscription link_;
};

}  // namespace Script::TrafficRuleSystem
