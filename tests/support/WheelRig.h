#pragma once
// Building blocks of the code-built test cars: a flat slab to drive on and four wheel colliders
// (front left, front right, rear left, rear right) hung under a body, listed on its vehicle with
// the front pair steering and the rear pair driving and hand-braking.
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/vehiclekit/VehicleController.h"
#include "engine/vehiclekit/WheelCollider.h"

namespace wheel_rig {

inline engine::GameObject* Slab(engine::World& w, float size) {
    engine::GameObject* g = w.CreateObject("Ground");
    g->transform().SetPosition({0, -1, 0});
    g->AddComponent<engine::BoxCollider>()->SetSize({size, 2, size});
    return g;
}

// Wheels of radius 0.3 m and 0.2 m travel at (±halfTrack, height, ±halfBase) under `car`.
inline void AddWheels(engine::World& w, engine::GameObject* car, engine::VehicleController& vehicle,
                      float halfTrack, float height, float halfBase, float maxBrakeTorque,
                      engine::WheelCollider* out[4]) {
    const glm::vec3 mounts[4] = {{-halfTrack, height, halfBase}, {halfTrack, height, halfBase},
                                 {-halfTrack, height, -halfBase}, {halfTrack, height, -halfBase}};
    const char* names[4] = {"FL", "FR", "RL", "RR"};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* g = w.CreateObject(names[i]);
        g->transform().SetParent(&car->transform(), false);
        g->transform().SetLocalPosition(mounts[i]);
        auto* wc = g->AddComponent<engine::WheelCollider>();
        wc->SetRadius(0.3f);
        wc->SetSuspensionDistance(0.2f);
        out[i] = wc;
        engine::Wheel wheel;
        wheel.wheelCollider = wc;
        wheel.SteerPercent = i < 2 ? 1.0f : 0.0f;
        wheel.DriveWheel = i >= 2;
        wheel.HandBrakeWheel = i >= 2;
        wheel.MaxBrakeTorque = maxBrakeTorque;
        vehicle.Wheels.push_back(wheel);
    }
}

}  // namespace wheel_rig
