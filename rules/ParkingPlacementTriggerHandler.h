#pragma once
// ParkingPlacementTriggerHandler: one corner sensor of the car. Every frame it checks whether a
// collider on one of the checkMask layers (the bay markings) lies within checkRadius of the
// sensor's position; HasEntered holds the answer until the next frame. The car's
// ParkingPlacementCalculator combines its sensors into "all four corners are inside the markings".

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/physics/LayerMask.h"

namespace Script::TrafficRuleSystem {

class ParkingPlacementTriggerHandler : public engine::Component {
public:
    // Radius of the checked sphere around the sensor, in metres.
    float checkRadius = 0.1f;
    // Layers of the bay markings.
    engine::LayerMask checkMask;

    bool HasEntered() const { return hasEntered_; }

    // Measures at once (normally done every frame).
    void Measure();

    void Update() override { Measure(); }

    static void Describe(engine::Fields<ParkingPlacementTriggerHandler>& f);

private:
    bool hasEntered_ = false;
};

}  // namespace Script::TrafficRuleSystem
