#pragma once
// VehiclePreview: turns the garage's display model, degreesPerSecond about its own vertical axis,
// every frame (on unscaled time, so the turntable keeps going under a paused game).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

class VehiclePreview : public engine::Component {
public:
    engine::Ref<engine::GameObject> rotationObject;  // this object when unset
    float degreesPerSecond = 15.0f;                  ///< deg/s

    void Update() override;

    static void Describe(engine::Fields<VehiclePreview>& f);
};
