#pragma once
// A car built by code for the controller tests: a 1000 kg body on four wheel colliders (front
// wheels steer and brake, rear wheels drive, brake and hand-brake), a CarController with a flat
// torque curve, and a FakeControl whose pedals the test sets.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehiclekit/WheelCollider.h"
#include "vehicle/CarController.h"
#include "vehicle/ICarControl.h"
#include "tests/support/WheelRig.h"

namespace vehicle_test {

struct FakeControl : engine::Component, ICarControl {
    float accel = 0, brake = 0, steer = 0, pitch = 0;
    bool handBrake = false, boost = false;
    float Acceleration() const override { return accel; }
    float BrakeReverse() const override { return brake; }
    float Horizontal() const override { return steer; }
    float Pitch() const override { return pitch; }
    bool HandBrake() const override { return handBrake; }
    bool Boost() const override { return boost; }
};

inline engine::GameObject* Slab(engine::World& w) { return wheel_rig::Slab(w, 600); }

struct CarRig {
    engine::GameObject* car = nullptr;
    engine::Rigidbody* rb = nullptr;
    CarController* ctrl = nullptr;
    FakeControl* input = nullptr;
    engine::WheelCollider* wheels[4] = {};  // FL, FR, RL, RR
};

// `configure` runs after the fields are set and before the car wakes (like authored data).
template <typename F>
CarRig BuildCar(engine::World& w, F&& configure, const glm::vec3& pos = {0, 0.05f, 0}) {
    CarRig r;
    w.BeginBatch();
    r.car = w.CreateObject("Car");
    r.car->transform().SetPosition(pos);
    r.rb = r.car->AddComponent<engine::Rigidbody>();
    r.rb->SetMass(1000.0f);
    auto* body = r.car->AddComponent<engine::BoxCollider>();
    body->SetSize({1.6f, 1.0f, 3.8f});
    body->SetCenter({0, 0.8f, 0});
    r.input = r.car->AddComponent<FakeControl>();
    r.ctrl = r.car->AddComponent<CarController>();
    CarController& c = *r.ctrl;
    c.Engine.MotorTorqueFromRpmCurve = engine::AnimationCurve::Constant(1.0f);
    c.Engine.MaxMotorTorque = 80.0f;
    c.Gearbox.GearsRatio = {3.5f, 2.0f, 1.4f};
    c.Gearbox.MainRatio = 4.0f;
    c.Gearbox.ReversGearRatio = 3.5f;
    c.Steer.SteerLimitCurve = engine::AnimationCurve::Constant(1.0f);
    c.Steer.SteerChangeSpeedToVelocity = engine::AnimationCurve::Constant(200.0f);
    c.Steer.SteerChangeSpeedFromVelocity = engine::AnimationCurve::Constant(200.0f);
    c.StartEngineOnCreate = true;
    c.stoppingDrag = 0.05f;
    engine::GameObject* com = w.CreateObject("COM");
    com->transform().SetParent(&r.car->transform(), false);
    com->transform().SetLocalPosition({0, 0.45f, 0});
    c.COM = com;
    wheel_rig::AddWheels(w, r.car, c, 0.75f, 0.45f, 1.3f, 1200.0f, r.wheels);
    configure(c);
    w.EndBatch();
    return r;
}
inline CarRig BuildCar(engine::World& w) {
    return BuildCar(w, [](CarController&) {});
}

inline void Steps(engine::World& w, int n) {
    for (int i = 0; i < n; ++i) w.Step(0.02f);
}

}  // namespace vehicle_test
