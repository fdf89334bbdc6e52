#pragma once
// CarController: turns the commands of an ICarControl into wheel torque, brake torque and
// steering, one physics step at a time, and publishes the engine and gearbox state the game
// reads (rules, hints, dashboard, camera).
//
// Every physics step, in this order: the vehicle readings (speed, slip angle, direction), the
// engine (EngineState: pedals, traction control, rev limiter, RPM, turbo, boost), the
// transmission (drag, drive torque, shift timer, automatic gear choice), the brakes (hand brake,
// launch with both pedals, anti-lock), the steering (speed limit, slew, drift help, yaw help)
// and the visual steering wheel.
//
// The published members are plain readings; the gear is read with CurrentGear() and written
// with SetCurrentGear(), which raises OnChangeGearAction only when the gear changes. The engine's
// readings (EngineRPM, CurrentAcceleration, InCutOff, ...) are the fields of the car's
// EngineState, shown here under their own names: the state is a private base rather than a
// member so that the rules, the dashboard, the sound and the camera keep reading plain fields.

#include <random>
#include <vector>

#include "core/IVehicleTelemetry.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"
#include "engine/physics/LayerMask.h"
#include "engine/vehiclekit/DamageableObject.h"
#include "engine/vehiclekit/Trailer.h"
#include "engine/vehiclekit/VehicleController.h"
#include "vehicle/EngineConfig.h"
#include "vehicle/EngineState.h"
#include "vehicle/GearboxConfig.h"
#include "vehicle/ICarControl.h"
#include "vehicle/SteerConfig.h"

class CarController : public engine::VehicleController, public IVehicleTelemetry, private EngineState {
public:
    CarController();
    ~CarController() override;

    // --- authored
    EngineConfig Engine;
    SteerConfig Steer;
    GearboxConfig Gearbox;
    engine::Ref<engine::DamageableObject> EngineDamageableObject;  // optional
    bool StartEngineOnCreate = false;
    float StartEngineDellay = 0.5f;              // seconds the engine takes to start
    float defaultDrag = 0.02f;                   // body drag at full accelerator
    float stoppingDrag = 1.0f;                   // body drag otherwise
    float steerSensitivity = 1.0f;               // replaced by the control settings from the first frame on
    engine::Ref<engine::GameObject> SteerWheel;  // the visual steering wheel (optional)
    float SteerWheelMaxAngle = 0.0f;             // its rotation at full lock, degrees
    engine::LayerMask TrailerConnectorMask;
    engine::Ref<engine::GameObject> TrailerConnectorPosition;

    // --- derived when created
    std::vector<float> AllGearsRatio;  // [reverse, neutral, 1st, ...]; gear g at index g + 1
    std::vector<engine::Wheel*> DriveWheels;
    std::vector<engine::Wheel*> SteeringWheels;
    float SteerWheelStartXAngle = 0.0f;

    // --- published state
    int CurrentGear() const { return currentGear_; }
    void SetCurrentGear(int gear);
    int CurrentGearIndex() const { return currentGear_ + 1; }
    bool InChangeGear() const { return ChangeGearTimer > 0; }
    float ChangeGearTimer = 0.0f;
    using EngineState::EngineIsOn;
    using EngineState::EngineRPM;
    using EngineState::TargetRPM;
    float MaxRPM() const { return Engine.MaxRPM; }
    float MinRPM() const { return Engine.MinRPM; }
    using EngineState::EngineLoad;
    using EngineState::CurrentAcceleration;
    using EngineState::CurrentBrake;
    using EngineState::CurrentTurbo;
    using EngineState::InBoost;
    using EngineState::BoostAmount;
    using EngineState::TCSMultiplayer;
    bool ABSIsActive = false;
    bool InHandBrake = false;
    float HorizontalControl = 0.0f;
    float CurrentSteerAngle = 0.0f;
    float PrevSteerAngle = 0.0f;
    float EngineHealth() const;
    using EngineState::CurrentMotorTorque;
    using EngineState::InCutOff;
    using EngineState::CutOffTimer;
    bool BlockControl = false;
    bool CanConnectTrailer = false;
    engine::Ref<engine::Trailer> NearestTrailer;
    engine::Ref<engine::Trailer> ConnectedTrailer;
    // Per-wheel share of the maximum motor torque.
    float MaxMotorTorquePerWheel() const { return maxMotorTorque_; }

    // The command source; when none is set before creation, the one on this object.
    ICarControl* CarControl() const;
    void SetCarControl(ICarControl* control);

    // --- events
    engine::Event<int> OnChangeGearAction;
    engine::Event<float> OnStartEngineAction;
    engine::Event<> OnStopEngineAction;
    engine::Event<> BackFireAction;
    engine::Event<> OnConnectTrailer;

    // --- commands
    void NextGear();
    void PrevGear();
    void SetGear(int gear);
    void SetAutomaticControl(bool on) { Gearbox.AutomaticGearBox = on; }
    void StartEngine();
    void StopEngine();
    void PlayBackfireWithProbability();
    void PlayBackfireWithProbability(float probability);
    virtual void TryConnectDisconnectTrailer();
    void ResetVehicle() override;
    void EnterInCar();
    void ExitFromCar();

    // --- IVehicleTelemetry
    float GetCurrentSpeed() const override;  // |velocity| in m/s, never negative
    EnumMeasurementSystem GetMeasurementSystem() const override;
    float GetCurrentBrake() const override { return CurrentBrake; }
    int GetCurrentGear() const override { return currentGear_; }
    float GetEngineRPM() const override { return EngineRPM; }
    float GetMaxRPM() const override { return Engine.MaxRPM; }

    static void Describe(engine::Fields<CarController>& f);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    // The steps of one physics step (see the top of this file), for derived vehicles.
    void CarPhysicsStep();
    void ReadCommands();
    void EngineStep(float dt);
    // What the engine sees of the controls, the driven wheels and the gearbox this step.
    EngineInput ReadEngineInput() const;
    void TransmissionStep(float dt);
    void AutomaticGearSelection();
    void BrakeStep();
    void SteeringStep(float dt);
    void YawHelp(float dt);
    void UpdateSteerWheel();
    float RatioOf(int gear) const;
    int GearCount() const { return static_cast<int>(Gearbox.GearsRatio.size()); }
    float Random01();

private:
    engine::Routine EStartEngine();

    int currentGear_ = 0;
    float maxMotorTorque_ = 0.0f;
    ICarControl* carControl_ = nullptr;
    engine::Ref<engine::Component> carControlOwner_;  // when the source is a component
    engine::CoroutineHandle startRoutine_;
    bool starting_ = false;
    engine::Subscription controlsLink_;
    std::mt19937 rng_{20240611u};  // fixed seed: the same drive gives the same backfires
};
