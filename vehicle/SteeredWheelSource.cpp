/*
 * Looks up the wheel collider afresh on each call and reads 0 degrees when the object has none.
 */
#include "vehicle/SteeredWheelSource.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/vehiclekit/WheelCollider.h"

float SteeredWheelSource::GetSteerAngle() const {
    const engine::WheelCollider* w = GetComponent<engine::WheelCollider>();
    return w ? w->steerAngle() : 0.0f;
}

ZEN_COMPONENT(SteeredWheelSource);
