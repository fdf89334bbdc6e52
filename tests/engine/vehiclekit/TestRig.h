#pragma once
// A plain four-wheeled test car built by code on a flat slab: a 1000 kg box with four wheel
// colliders and a VehicleController listing them (front wheels steer, rear wheels drive and
// hand-brake).
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehiclekit/VehicleController.h"
#include "engine/vehiclekit/WheelCollider.h"
#include "tests/support/WheelRig.h"

namespace vehiclekit_test {

struct Rig {
    engine::GameObject* car = nullptr;
    engine::Rigidbody* rb = nullptr;
    engine::VehicleController* vehicle = nullptr;
    engine::WheelCollider* wheels[4] = {};  // FL, FR, RL, RR
};

inline engine::GameObject* Slab(engine::World& w) { return wheel_rig::Slab(w, 400); }

inline Rig BuildCar(engine::World& w, const glm::vec3& pos = {0, 0.6f, 0}) {
    Rig r;
    w.BeginBatch();
    r.car = w.CreateObject("Car");
    r.car->transform().SetPosition(pos);
    r.rb = r.car->AddComponent<engine::Rigidbody>();
    r.rb->SetMass(1000.0f);
    auto* body = r.car->AddComponent<engine::BoxCollider>();
    body->SetSize({1.6f, 0.6f, 3.8f});
    body->SetCenter({0, 0.5f, 0});
    engine::GameObject* com = w.CreateObject("COM");
    com->transform().SetParent(&r.car->transform(), false);
    com->transform().SetLocalPosition({0, 0.2f, 0});
    r.vehicle = r.car->AddComponent<engine::VehicleController>();
    r.vehicle->COM = com;
    wheel_rig::AddWheels(w, r.car, *r.vehicle, 0.75f, 0.3f, 1.25f, 1500.0f, r.wheels);
    w.EndBatch();
    return r;
}

inline void Steps(engine::World& w, int n) {
    for (int i = 0; i < n; ++i) w.Step(0.02f);
}

// Forward speed of the car (m/s, + forward).
inline float ForwardSpeed(const Rig& r) {
    return glm::dot(r.rb->velocity(), r.car->transform().forward());
}

}  // namespace vehiclekit_test
