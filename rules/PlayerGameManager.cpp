/*
 * Answers questions about the vehicle by asking the referenced sources on each call, with a
 * neutral value when a source is absent. Each reader follows one pattern: get the source, return
 * its value, otherwise report the gap and fall back. The readers are const, so the record of
 * reported gaps is mutable. A coroutine begun in Start copies the same readings into plain fields
 * once per frame while isRequired holds.
 */
#include "rules/PlayerGameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shell/util/RoundHalfToEven.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "rules/InterfaceRefCodec.h"

namespace Script::TrafficRuleSystem {
namespace {
// One bit per source, so a single unsigned can remember several gaps at once.
enum MissingSource : unsigned { kCar = 1, kLights = 2, kOutOfBound = 4, kRotation = 8 };
}

void PlayerGameManager::ReportMissing(unsigned bit, const char* field) const {
    // With the car missing, the mask goes from 0 to 1 and later car readings return here; missing
    // lights then make it 3. The bits are not cleared again, so a source that is set and lost once
    // more is not logged a second time.
    if (reportedMissing_ & bit) return;
    reportedMissing_ |= bit;
    engine::Log::Error(
        "PlayerGameManager on '{}': {} is not set (or is gone), so its readings are neutral; set it "
        "on the vehicle",
        name(), field);
}

bool PlayerGameManager::HasBraked() const {
    if (const IVehicleTelemetry* car = carController.Get()) return car->GetCurrentBrake() > 0.0f;
    ReportMissing(kCar, "carController");
    return false;
}

TurnsStates PlayerGameManager::TurnState() const {
    if (const ITurnSignalSource* lights = carLighting.Get()) return lights->GetTurnsState();
    ReportMissing(kLights, "carLighting");
    return TurnsStates::Off;
}

int PlayerGameManager::GearIndex() const {
    if (const IVehicleTelemetry* car = carController.Get()) return car->GetCurrentGear();
    ReportMissing(kCar, "carController");
    return 0;
}

float PlayerGameManager::CurrentRpm() const {
    if (const IVehicleTelemetry* car = carController.Get()) return car->GetEngineRPM();
    ReportMissing(kCar, "carController");
    return 0.0f;
}

float PlayerGameManager::MaxRpm() const {
    if (const IVehicleTelemetry* car = carController.Get()) return car->GetMaxRPM();
    ReportMissing(kCar, "carController");
    return 0.0f;
}

int PlayerGameManager::CurrentSpeed() const {
    // The comparison value is already rounded: 30.5 becomes 30 and 31.5 becomes 32, so at 30.5 a
    // test for more than 30 is still false.
    if (const IVehicleTelemetry* car = carController.Get())
        return RoundHalfToEven(engine::GameSettings::SpeedPerHour(car->GetCurrentSpeed(), car->GetMeasurementSystem()));
    ReportMissing(kCar, "carController");
    return 0;
}

bool PlayerGameManager::OutOfBound() const {
    if (const OutOfBoundSetter* sensor = _outOfBoundSetter.Get()) return sensor->hasHit;
    ReportMissing(kOutOfBound, "_outOfBoundSetter");
    return false;
}

bool PlayerGameManager::IsRotating() const {
    if (const VehicleRotationChecker* sensor = vehicleRotationChecker.Get()) return sensor->IsRotating();
    ReportMissing(kRotation, "vehicleRotationChecker");
    return false;
}

void PlayerGameManager::Start() {
    StartCoroutine(ERefreshMirror());
}

engine::Routine PlayerGameManager::ERefreshMirror() {
    // The flag is tested before the first refresh too. If it is clear then, the coroutine ends at
    // once, and setting it later does not start another.
    while (isRequired) {
        RefreshMirror();
        co_await engine::NextFrame();
    }
}

void PlayerGameManager::RefreshMirror() {
    // These calls go through the ordinary readers, so the mirror alone can cause a missing source
    // to be logged, before any rule asks for it.
    hasBrake = HasBraked();
    hasLeftSideLightOn = HasLeftSideLightOn();
    hasRightSideLightOn = HasRightSideLightOn();
    isSideLightOn = IsSideLightOn();
    outOfBound = OutOfBound();
    isRotating = IsRotating();
    currentRpm = CurrentRpm();
    maxRpm = MaxRpm();
    gearIndex = GearIndex();
    currentSpeed = CurrentSpeed();
    // The two names differ in case alone: the counter is copied to its display field, and writing
    // to the copy does not move the counter.
    currentIndex = CurrentIndex;
}

void PlayerGameManager::Describe(engine::Fields<PlayerGameManager>& f) {
    f("carController", &PlayerGameManager::carController);
    f("carLighting", &PlayerGameManager::carLighting);
    f("_outOfBoundSetter", &PlayerGameManager::_outOfBoundSetter);
    f("vehicleRotationChecker", &PlayerGameManager::vehicleRotationChecker);
    f("isRequired", &PlayerGameManager::isRequired);
    f("CurrentIndex", &PlayerGameManager::CurrentIndex);
}

ZEN_COMPONENT(PlayerGameManager);

}  // namespace Script::TrafficRuleSystem
