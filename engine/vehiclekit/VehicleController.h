#pragma once
// VehicleController: the base of every vehicle — its wheels, its body and the motion readings
// the controllers and the game use, refreshed at the start of every physics step.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehiclekit/Wheel.h"

namespace engine {

class VehicleController : public Component {
public:
    // Authored.
    std::vector<Wheel> Wheels;
    Ref<Rigidbody> RB;    // the body; the one on this object when not set
    Ref<GameObject> COM;  // its local position is the body's centre of mass (optional)

    // Readings (the physics step refreshes them before the controllers' own step).
    float CurrentSpeed = 0.0f;       // |velocity|, m/s
    float VelocityAngle = 0.0f;      // degrees from forward to the horizontal velocity, + = right
    float PrevVelocityAngle = 0.0f;  // its value one step earlier
    int VehicleDirection = 0;        // 0 below 1 m/s, +1 forward, -1 backward
    bool IsLocalVehicle = true;
    bool IsPlayerVehicle = false;

    // Speed per hour in the unit of GameSettings (km/h or mph).
    float SpeedInHour() const;

    // Before/after the reset of ResetVehicle.
    Event<> OnBeforeResetVehicleAction;
    Event<> OnAfterResetVehicleAction;

    // Stops the car, lifts it 2 units, stands it upright keeping its heading.
    virtual void ResetVehicle();
    // Repairs every damageable part of the vehicle.
    virtual void RestoreVehicle();

    static void Describe(Fields<VehicleController>& f);
    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;

protected:
    // The centre of mass from the COM node (its local position under this object).
    glm::vec3 ComLocalPosition() const;
    // Tells each steered wheel where it sits against the axle it turns about.
    void SetUpSteeringGeometry();
};

}  // namespace engine
