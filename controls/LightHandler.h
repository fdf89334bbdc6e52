#pragma once
// LightHandler: drives the lamps of the car body from the player telemetry: the brake lamps
// glow while the car brakes (HasBraked), the indicator lamps pulse while a turn signal is on
// (TurnState). Front lamps are collected but not driven.
//
// When created it collects every Light below the car body into the list of its type; a lamp of
// any other type is reported ("Not Required") and left alone.

#include <vector>

#include "controls/Light.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "rules/PlayerGameManager.h"

class LightHandler : public engine::Component {
public:
    std::vector<engine::Ref<Light>> brakeLight;
    std::vector<engine::Ref<Light>> leftSideLight;
    std::vector<engine::Ref<Light>> rightSideLight;
    std::vector<engine::Ref<Light>> frontLight;
    engine::Ref<Script::TrafficRuleSystem::PlayerGameManager> gameManager;  // the car's telemetry; the one on this object when unset

    void Awake() override;
    void Update() override;

    static void Describe(engine::Fields<LightHandler>& f);

private:
    bool reportedNoTelemetry_ = false;
};
