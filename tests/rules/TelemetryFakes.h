#pragma once
// Stand-ins for the vehicle side of the telemetry: a car controller, a light controller, a
// steered wheel and the current-level service, each settable from the test. A Rig puts them on
// one vehicle object together with the telemetry facade and its two sensors, wired as the
// vehicle prefab wires them.

#include "core/ICurrentLevelInfo.h"
#include "core/ISteeredWheel.h"
#include "core/ITurnSignalSource.h"
#include "core/IVehicleTelemetry.h"
#include "engine/core/World.h"
#include "rules/OutOfBoundSetter.h"
#include "rules/PlayerGameManager.h"
#include "rules/VehicleRotationChecker.h"

namespace rules_test {

struct FakeCar : engine::Component, IVehicleTelemetry {
    float speed = 0;  // m/s
    EnumMeasurementSystem unit = EnumMeasurementSystem::KM;
    float brake = 0;
    int gear = 0;
    float rpm = 0;
    float maxRpm = 7000;

    // Sets the speed so that it reads `perHour` in the current unit before rounding.
    void SetSpeedPerHour(float perHour) {
        speed = perHour / (unit == EnumMeasurementSystem::Mile ? MPHMult : KPHMult);
    }

    float GetCurrentSpeed() const override { return speed; }
    EnumMeasurementSystem GetMeasurementSystem() const override { return unit; }
    float GetCurrentBrake() const override { return brake; }
    int GetCurrentGear() const override { return gear; }
    float GetEngineRPM() const override { return rpm; }
    float GetMaxRPM() const override { return maxRpm; }
};

struct FakeLights : engine::Component, ITurnSignalSource {
    TurnsStates state = TurnsStates::Off;
    TurnsStates GetTurnsState() const override { return state; }
};

struct FakeWheel : engine::Component, ISteeredWheel {
    float angle = 0;
    float GetSteerAngle() const override { return angle; }
};

struct FakeLevelInfo : engine::Component, ICurrentLevelInfo {
    bool tutorial = false;
    bool IsTutorialLevel() const override { return tutorial; }
};

struct Rig {
    explicit Rig(engine::World& world) {
        engine::GameObject* car = world.CreateObject("PlayerCar");
        controller = car->AddComponent<FakeCar>();
        lights = car->AddComponent<FakeLights>();
        wheel = car->AddComponent<FakeWheel>();
        outOfBound = car->AddComponent<Script::TrafficRuleSystem::OutOfBoundSetter>();
        rotation = car->AddComponent<Script::TrafficRuleSystem::VehicleRotationChecker>();
        rotation->frontWheels = wheel;
        rotation->tolerant = 5.0f;
        manager = car->AddComponent<Script::TrafficRuleSystem::PlayerGameManager>();
        manager->carController = controller;
        manager->carLighting = lights;
        manager->_outOfBoundSetter = outOfBound;
        manager->vehicleRotationChecker = rotation;
    }

    FakeCar* controller = nullptr;
    FakeLights* lights = nullptr;
    FakeWheel* wheel = nullptr;
    Script::TrafficRuleSystem::OutOfBoundSetter* outOfBound = nullptr;
    Script::TrafficRuleSystem::VehicleRotationChecker* rotation = nullptr;
    Script::TrafficRuleSystem::PlayerGameManager* manager = nullptr;
};

}  // namespace rules_test
