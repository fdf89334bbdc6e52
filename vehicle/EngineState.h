#pragma once
// EngineState: the running engine of a car, stepped once per physics step. Its settings are
// the authored EngineConfig; this is what the engine does with them: the pedals as it takes
// them, traction control, the rev limiter, the RPM (coupled to the driven wheels through the
// gear, or revving freely), the turbo, the boost and the torque factor it hands the
// transmission.
//
// It reads nothing of the car itself: the car hands in what it sees of its controls, wheels and
// gearbox (EngineInput) and acts on what the step asks for (EngineEvents), so an engine can be
// stepped, and tested, on its own.
//
// Units: RPM, m/s, seconds; pedals and factors 0..1 unless said.

#include "vehicle/EngineConfig.h"

// What the car hands the engine each physics step.
struct EngineInput {
    // --- controls
    bool starting = false;     // the engine's start routine is running (it drives the RPM then)
    float startPedal = 0.0f;   // the accelerator as the command source gives it (0 without one)
    float accelerator = 0.0f;  // the pedals as the engine takes them: 0 without a command source
    float brake = 0.0f;        // or with control blocked; swapped in reverse with an automatic box
    bool boostHeld = false;    // the boost button is down (read only for an engine with boost)
    bool blockControl = false;  // control is taken from the driver (boost is held but not spent)
    float health = 1.0f;       // engine health, 0..1; scales the accelerator
    // --- wheels
    bool hasDriveWheels = false;
    float driveSlip = 0.0f;    // mean normalised forward slip of the driven wheels (read only
                               // with traction control on)
    int turningWheels = 0;     // driven wheels whose collider is enabled ...
    float wheelRpm = 0.0f;     // ... and their mean RPM (signed, + forward)
    // --- gearbox and car
    int gear = 0;              // -1 reverse, 0 neutral, 1.. forward
    float gearRatio = 0.0f;    // overall ratio of that gear (main ratio included; < 0 in reverse)
    bool hasReverseGear = true;
    bool handBrake = false;    // couples the engine to the (held) wheels even against the gear
    bool changingGear = false;  // a shift is in progress (no turbo build-up)
    float speed = 0.0f;        // the car's speed, m/s (for the top-speed governor)
    float tractionControl = 0.0f;  // SteerConfig::TCS: 0 off, up to 1 strongest
};

// What a step asks of the car.
struct EngineEvents {
    bool startWanted = false;     // the engine is off and the accelerator is past half way
    bool limiterTripped = false;  // the rev limiter cut in (a backfire may go off)
};

// The fields are the car's published engine readings; CarController shows them under these
// names (see CarController.h).
struct EngineState {
    bool EngineIsOn = false;
    float EngineRPM = 0.0f;            // RPM
    float TargetRPM = 0.0f;            // where the RPM is heading, MinRPM..MaxRPM
    float EngineLoad = 0.0f;           // -1..1: how hard the engine pulls toward the target
    float CurrentAcceleration = 0.0f;  // accelerator as taken, after health
    float CurrentBrake = 0.0f;         // brake pedal as taken
    float CurrentTurbo = 0.0f;         // 0..1
    bool InBoost = false;
    float BoostAmount = 0.0f;          // seconds of boost left (never refilled)
    float TCSMultiplayer = 1.0f;       // traction control's torque factor, 0..1
    bool InCutOff = false;             // the rev limiter is cutting
    float CutOffTimer = 0.0f;          // seconds of the cut left
    float CurrentMotorTorque = 0.0f;   // drive torque factor: curve × turbo × boost × TCS × governor

    // One physics step of `dt` seconds. An engine that is off (and not starting) reads zero and
    // asks to be started when the accelerator is past half way; a running one goes through
    // pedals, traction control, health, limiter, RPM, turbo, boost and torque, in that order.
    EngineEvents Step(const EngineConfig& config, const EngineInput& in, float dt);
};
