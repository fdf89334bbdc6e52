#include "rules/PlayerGameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "rules/InterfaceRefCodec.h"

namespace Script::TrafficRuleSystem {
namespace {
enum MissingSource : unsigned { kCar = 1, kLights = 2, kOutOfBound = 4, kRotation = 8 };
}

void PlayerGameManager::ReportMissing(unsigned bit, const char* field) const {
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
    if (const IVehicleTelemetry* car = carController.Get())
        return RoundHalfToEven(SpeedPerHour(car->GetCurrentSpeed(), car->GetMeasurementSystem()));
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

float PlayerGameManager::SpeedPerHour(float metresPerSecond, EnumMeasurementSystem unit) {
    return metresPerSecond * (unit == EnumMeasurementSystem::Mile ? MPHMult : KPHMult);
}

int PlayerGameManager::RoundHalfToEven(float value) {
    // Rounded in double so that no float-to-int step can move a value across the half. A reading
    // that is not a number, or beyond the int range, is a broken source: it reads as 0 or the bound.
    if (std::isnan(value)) return 0;
    const double v =
        std::clamp(static_cast<double>(value), static_cast<double>(std::numeric_limits<int>::min()),
                   static_cast<double>(std::numeric_limits<int>::max()));
    const double below = std::floor(v);
    const double fraction = v - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1.0;
    return static_cast<int>(rounded);
}

void PlayerGameManager::Start() {
    StartCoroutine(ERefreshMirror());
}

engine::Routine PlayerGameManager::ERefreshMirror() {
    while (isRequired) {
        RefreshMirror();
        co_await engine::NextFrame();
    }
}

void PlayerGameManager::RefreshMirror() {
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
