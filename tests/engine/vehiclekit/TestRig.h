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

namespace vehiclekit_test {

struct Rig {
    engine::GameObject* car = nullptr;
    engine::Rigidbody* rb = nullptr;
    engine::VehicleController* vehicle = nullptr;
    engine::WheelCollider* wheels[4] = {};  // FL, FR, RL, RR
};

inline engine::GameObject* Slab(engine::World& w) {
    engine::GameObject* g = w.CreateObject("Ground");
    g->transform().SetPosition({0, -1, 0});
    g->AddComponent<engine::BoxCollider>()->SetSize({400, 2, 400});
    return g;
}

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
    const glm::vec3 mounts[4] = {
        {-0.75f, 0.3f, 1.25f}, {0.75f, 0.3f, 1.25f}, {-0.75f, 0.3f, -1.25f}, {0.75f, 0.3f, -1.25f}};
    const char* names[4] = {"FL", "FR", "RL", "RR"};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* g = w.CreateObject(names[i]);
        g->transform().SetParent(&r.car->transform(), false);
        g->transform().SetLocalPosition(mounts[i]);
        auto* wc = g->AddComponent<engine::WheelCollider>();
        wc->SetRadius(0.3f);
        wc->SetSuspensionDistance(0.2f);
        r.wheels[i] = wc;
        engine::Wheel wheel;
        wheel.wheelCollider = wc;
        wheel.SteerPercent = i < 2 ? 1.0f : 0.0f;
        wheel.DriveWheel = i >= 2;
        wheel.HandBrakeWheel = i >= 2;
        wheel.MaxBrakeTorque = 1500.0f;
        r.vehicle->Wheels.push_back(wheel);
    }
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
