#pragma once
// VehicleRotationChecker: the steering sensor of tutorial levels. From its first frame, once per
// frame, it measures how far the steered front wheel is turned and sets isRotating when that is
// at least `tolerant` degrees. Outside tutorial levels the check ends at its first step, so
// isRotating stays false however far the wheels are turned.
//
// Whether the level is a tutorial level comes from the current-level service of the loaded
// scenes (the level unlock manager); with none, the level counts as not a tutorial level.

#include "core/ICurrentLevelInfo.h"
#include "core/ISteeredWheel.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "rules/InterfaceRef.h"

namespace Script::TrafficRuleSystem {

class VehicleRotationChecker : public engine::Component {
public:
    // A wheel of the steered axle.
    InterfaceRef<ISteeredWheel> frontWheels;
    // Steer angle, in degrees, from which the wheels count as turned.
    float tolerant = 0.0f;

    // Absolute steer angle of the last check, in degrees.
    float steeringAngle = 0.0f;
    bool isRotating = false;

    bool IsRotating() const { return isRotating; }

    void Start() override;

    static void Describe(engine::Fields<VehicleRotationChecker>& f);

private:
    engine::Routine EStartRotationCheck();
    bool InTutorialLevel();

    InterfaceRef<ICurrentLevelInfo> levelInfo_;
};

}  // namespace Script::TrafficRuleSystem
