#pragma once
// CameraPreset: one authored view of the driving camera (behind the car, inside it, looking
// back for reversing, overhead). The camera offset is given by two scene nodes, the offset for
// the smallest and for the largest vehicle; the camera blends between them by the vehicle's size
// (the length of its bounds' diagonal, trailer included).
//
// Units: angles in degrees, speeds in m/s, rates per second unless stated.
#include <string>

#include <glm/glm.hpp>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

struct CameraPreset {
    // Look-around.
    float cameraRotateSpeedXMultiplier = 1.0f;
    float cameraRotateSpeedYMultiplier = 1.0f;
    bool resetCameraRotOnCamSwitch = false;  // zero the look-around when this view is eased in
    bool isThisFirstPersonCamera = false;    // reported to onFirstPersonCamActive listeners

    std::string PresetName;        // "ThirdPerson" and "ReverseView" are looked for by name
    bool IsFirstPerson = false;    // the camera sits at the vehicle's first-person point
    bool CheckObstacles = false;   // pull the camera in front of walls between it and the car
    float LookingBackLimitAngle = 170.0f;  // first person: largest look-around yaw
    float LookingBackXOffset = 0.15f;      // first person: sideways head shift at that yaw, metres

    // Camera offset (local position and rotation of each node) for the smallest / largest vehicle.
    engine::Ref<engine::GameObject> MinCameraLocalPosition;
    engine::Ref<engine::GameObject> MaxCameraLocalPosition;
    float MinTargetVehicleSize = 5.0f;   // metres
    float MaxTargetVehicleSize = 40.0f;  // metres

    float VelocityMultiplier = 0.0f;  // look-ahead along the car's forward axis, metres at 100 m/s

    // Camera pushed back when speeding up, forward when braking.
    bool EnableGForceOffset = false;
    float AccelerationGForceMultiplier = 20.0f;
    float BrakeGForceMultiplier = 10.0f;
    float GForceLerp = 0.01f;  // smoothing of the speed change, per physics step (0..1)

    // Rotation.
    bool EnableRotation = false;  // the view turns with the car and can be looked around
    bool OnlyYRotation = false;   // follow the heading only (no pitch or roll)
    float MinVerticalAngle = -15.0f;
    float MaxVerticalAngle = 40.0f;
    float SetRotationSpeed = 5.0f;
    float AdditionalRotationMultiplier = 0.5f;  // share of the slide angle the view swings by

    // Field of view (vertical, degrees).
    float StandardFOV = 60.0f;
    float BoostFOV = 75.0f;
    float SpeedFOVOffset = 30.0f;  // extra at 100 m/s
    float ChangeFovSpeed = 5.0f;

    // Speed shake.
    bool EnableShake = true;
    glm::vec2 ShakeCameraRadius{0.08f, 0.08f};  // amplitude in x and y, metres
    float ShakeSpeed = 1.0f;                    // metres per second at full shake
    float MinSpeedForStartShake = 15.0f;
    float MaxSpeedForMaxShake = 60.0f;

    // Offset of the camera holder for a vehicle of `size` metres: the nodes' local poses blended
    // by where the size lies between the two authored sizes. A missing node counts as the origin
    // with no rotation.
    void OffsetForVehicleSize(float size, glm::vec3& position, glm::quat& rotation) const;

    static void Describe(engine::Fields<CameraPreset>& f);
};
