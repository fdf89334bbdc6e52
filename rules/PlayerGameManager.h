#pragma once
// PlayerGameManager: the read-only telemetry facade on the player's vehicle. Every traffic rule,
// trigger condition, parking check and driving hint judges the vehicle through it. It turns the
// car controller's and the light controller's state into the few quantities the rules talk
// about; each reading is taken from its source at the moment of the call.
//
// It belongs on the vehicle's root object (which also carries the colliders) or on an ancestor of
// the colliders: rule zones look for it on the entering collider's object and its ancestors.
//
// A missing source reference is a set-up fault of the vehicle; the readings it would give are then
// neutral (0, false, Off) and the fault is logged once per source.
//
// With isRequired set, a mirror of every reading is refreshed once per frame from the first frame
// on, for display; no rule reads the mirror. Once isRequired is found clear the refresh ends for
// good.

#include "core/ITurnSignalSource.h"
#include "core/IVehicleTelemetry.h"
#include "core/TurnsStates.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "rules/InterfaceRef.h"
#include "rules/OutOfBoundSetter.h"
#include "rules/VehicleRotationChecker.h"

namespace Script::TrafficRuleSystem {

class PlayerGameManager : public engine::Component {
public:
    // Authored sources.
    InterfaceRef<IVehicleTelemetry> carController;
    InterfaceRef<ITurnSignalSource> carLighting;
    engine::Ref<OutOfBoundSetter> _outOfBoundSetter;
    engine::Ref<VehicleRotationChecker> vehicleRotationChecker;
    bool isRequired = false;
    // Path counter advanced by the path-index trigger condition.
    int CurrentIndex = 0;

    // Mirror of the readings (display only).
    bool hasBrake = false;
    bool hasLeftSideLightOn = false;
    bool hasRightSideLightOn = false;
    bool isSideLightOn = false;
    bool outOfBound = false;
    bool isRotating = false;
    float currentRpm = 0.0f;
    float maxRpm = 0.0f;
    int gearIndex = 0;
    int currentSpeed = 0;
    int currentIndex = 0;

    // Readings.
    bool HasBraked() const;
    bool HasLeftSideLightOn() const { return TurnState() == TurnsStates::Left; }
    bool HasRightSideLightOn() const { return TurnState() == TurnsStates::Right; }
    // Left or right; hazard lights do not count.
    bool IsSideLightOn() const { return HasLeftSideLightOn() || HasRightSideLightOn(); }
    TurnsStates TurnState() const;
    // -1 reverse, 0 neutral, 1 and up forward, as the car controller has it.
    int GearIndex() const;
    float CurrentRpm() const;
    float MaxRpm() const;
    // Speed per hour in whole units of the vehicle settings (km/h or mph), halves to the even
    // neighbour (GameSettings::SpeedPerHour, then RoundHalfToEven: the game's one conversion and
    // one rounding). Every rule speed is compared with this number.
    int CurrentSpeed() const;
    bool OutOfBound() const;
    bool IsRotating() const;

    void Start() override;

    static void Describe(engine::Fields<PlayerGameManager>& f);

private:
    engine::Routine ERefreshMirror();
    void RefreshMirror();
    // Logs a missing source once; `bit` identifies the source.
    void ReportMissing(unsigned bit, const char* field) const;

    mutable unsigned reportedMissing_ = 0;
};

}  // namespace Script::TrafficRuleSystem
