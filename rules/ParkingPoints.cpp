/*
 * Decides when the player's car stands correctly in a bay and finishes that bay once. Entering the
 * volume caches the car's components, each stay step runs IsParked on them, and the first pass
 * runs Park, which raises the notice and events, sets isParkedFinished_ and switches the rule
 * zones and route arrows. Exit hides the notice only once that flag is set. Missing objects are
 * logged once per kind, tracked by the bits of reported_.
 */
#include "rules/ParkingPoints.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/GameEvent.h"
#include "core/GamePlayManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "rules/ParkingPlacementCalculator.h"
#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

namespace {
// Bits of ReportOnce.
constexpr unsigned kNoOffsetPoint = 1u << 0;
constexpr unsigned kNoCalculator = 1u << 1;
constexpr unsigned kNoHub = 1u << 2;
}  // namespace

void ParkingPoints::Start() {
    // The callback captures this, so the link has to be released in OnDestroy.
    resetLink_ = GameEvent::SubscribeToReset(*this, [this] { ResetOperator(); });
}

void ParkingPoints::OnDestroy() {
    resetLink_.Reset();
}

void ParkingPoints::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(playerTag)) return;
    // Each reference is looked up only while it is empty. With several tagged colliders on the
    // car, the first to yield a component settles it, and later ones fill in only what is still
    // missing.
    if (!playerGameManager_) playerGameManager_ = other.GetComponentInParent<PlayerGameManager>();
    if (!placementCalculator_)
        placementCalculator_ = other.GetComponentInParent<ParkingPlacementCalculator>();
    if (!carNode_) carNode_ = &other.gameObject();
}

void ParkingPoints::OnTriggerStay(engine::Collider& other) {
    CheckParked(other);
}

void ParkingPoints::OnTriggerExit(engine::Collider& other) {
    // Driving out of an unfinished bay ends here, as its notice was not shown yet.
    if (!other.CompareTag(playerTag) || !isParkedFinished_) return;
    GamePlayManager* hub = GamePlayManager::Instance();
    if (!hub) {
        ReportOnce(kNoHub, "the scene has no GamePlayManager, so the parked notice is not hidden");
        return;
    }
    hub->OnParked().Invoke(notificationCall, ETrafficRuleState::TrafficRuleSuccess, false);
    hub->OnParkedHelperFinish().Invoke();
}

void ParkingPoints::CheckParked(engine::Collider& carCollider) {
    if (IsParked(carCollider)) Park(carCollider);
}

// The tests stop at the first failure and the angle comes last, so receivedAngle is refreshed only
// when speed and sensors already pass.
bool ParkingPoints::IsParked(engine::Collider& carCollider) {
    if (isParkedFinished_ || !carCollider.CompareTag(playerTag)) return false;
    const PlayerGameManager* telemetry = playerGameManager_.Get();
    if (!telemetry) return false;
    // With idleSpeed 0, a speed of 0 goes on to the sensor test and a speed of 1 fails here.
    if (static_cast<float>(telemetry->CurrentSpeed()) > idleSpeed) return false;
    ParkingPlacementCalculator* calculator = placementCalculator_.Get();
    if (!calculator) {
        ReportOnce(
            kNoCalculator,
            "the car has no ParkingPlacementCalculator on its collider's object or above, so it can never "
            "be parked here; add one with the car's corner sensors");
        return false;
    }
    if (!calculator->AllTriggerCondition()) return false;
    // The car's heading is that of the object above the collider (the car body); a collider on the
    // car's root object stands for the car itself.
    const engine::Transform* parent = carCollider.transform().parent();
    return CalculateParkingOffsetRotation(parent ? *parent : carCollider.transform());
}

// A missing hub costs only the notice and the helper hook; the bay's own events, flag and arrows
// still run, so it can finish without one.
void ParkingPoints::Park(engine::Collider& carCollider) {
    GamePlayManager* hub = GamePlayManager::Instance();
    if (!hub) ReportOnce(kNoHub, "the scene has no GamePlayManager, so no parked notice is shown");

    engine::Log::Info("Wait for vehicle to be Parked:{}", waitTime);
    if (hub) hub->OnParked().Invoke(notificationCall, ETrafficRuleState::TrafficRuleSuccess, true);
    engine::Log::Info("Car Has Been Parked");
    if (hub) hub->OnParkedHelper().Invoke();
    // Goes out while the flag, rule zones and arrows are still in their unfinished state.
    onParkObject.Invoke(&carCollider);

    if (engine::GameObject* a = arrow.Get()) a->SetActive(false);
    // The group marks this bay, and completes the level when it was the last one, inside this
    // call: completion listeners still see this bay unfinished.
    onParked.Invoke(parkingID);
    // Must come before ModifyWayPoint, which reads it. From here on IsParked rejects further stay
    // steps, and leaving the volume hides the notice.
    isParkedFinished_ = true;
    for (const engine::Ref<RuleChecker>& zone : myRuleChecker)
        if (RuleChecker* z = zone.Get()) z->gameObject().SetActive(false);
    ModifyWayPoint();
}

bool ParkingPoints::CalculateParkingOffsetRotation(const engine::Transform& car) {
    const engine::GameObject* point = offsetPoint.Get();
    if (!point) {
        ReportOnce(kNoOffsetPoint,
                   "offsetPoint names nothing, so no car can be parked here; set the bay's offsetPoint");
        return false;
    }
    // Stored before the range test, so it also shows an angle that failed. With rotationRange (-1,
    // 10) an angle of 0 passes and 10 fails; with (0, 10) an angle of exactly 0 fails, because the
    // lower end is excluded too.
    receivedAngle = AngleBetween(car.rotation(), point->transform().rotation());
    return receivedAngle > rotationRange.x && receivedAngle < rotationRange.y;
}

bool ParkingPoints::CalculateParkingOffsetDistance(const engine::Transform& car) {
    const engine::GameObject* point = offsetPoint.Get();
    if (!point) {
        ReportOnce(kNoOffsetPoint,
                   "offsetPoint names nothing, so no distance can be measured; set the bay's offsetPoint");
        return false;
    }
    // Measured in all three axes, so a height difference counts. With distanceRange (0, 2), 1.5
    // passes and 2 fails.
    receivedDistance = glm::distance(car.position(), point->transform().position());
    return receivedDistance > distanceRange.x && receivedDistance < distanceRange.y;
}

// A quaternion and its negative are the same rotation, hence the absolute dot product; the cap at
// 1 keeps rounding from pushing acos out of its domain. A quarter turn gives a dot of about
// 0.7071, whose acos is 45 degrees, doubled to 90.
float ParkingPoints::AngleBetween(const glm::quat& a, const glm::quat& b) {
    const float d = std::fmin(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    // Close to 1, acos magnifies rounding errors, so differences below roughly 0.16 degrees count
    // as exactly 0.
    if (d > 0.999999f) return 0.0f;
    return glm::degrees(2.0f * std::acos(d));
}

// An object listed in both arrays ends up in its switch-on state, because that loop runs last.
void ParkingPoints::ModifyWayPoint() {
    for (const engine::Ref<engine::GameObject>& g : myWayPointArrowToForSwitchOff)
        if (engine::GameObject* o = g.Get()) o->SetActive(!isParkedFinished_);
    for (const engine::Ref<engine::GameObject>& g : myWayPointArrowToForSwitchOn)
        if (engine::GameObject* o = g.Get()) o->SetActive(isParkedFinished_);
}

// The bit stands for the kind of problem, not the caller: a missing offsetPoint is logged by
// whichever of the angle and distance tests meets it first, and the other stays quiet.
void ParkingPoints::ReportOnce(unsigned bit, const char* what) const {
    if (reported_ & bit) return;
    reported_ |= bit;
    engine::Log::Error("ParkingPoints on '{}': {}", name(), what);
}

// The measured angle and distance and the finished flag are run-time state and are not described.
void ParkingPoints::Describe(engine::Fields<ParkingPoints>& f) {
    f("parkingID", &ParkingPoints::parkingID);
    f("offsetPoint", &ParkingPoints::offsetPoint);
    f("rotationRange", &ParkingPoints::rotationRange);
    f("distanceRange", &ParkingPoints::distanceRange);
    f("playerTag", &ParkingPoints::playerTag);
    f("idleSpeed", &ParkingPoints::idleSpeed);
    f("waitTime", &ParkingPoints::waitTime);
    f("notificationCall", &ParkingPoints::notificationCall);
    f("arrow", &ParkingPoints::arrow);
    f("myRuleChecker", &ParkingPoints::myRuleChecker);
    f("myWayPointArrowToForSwitchOn", &ParkingPoints::myWayPointArrowToForSwitchOn);
    f("myWayPointArrowToForSwitchOff", &ParkingPoints::myWayPointArrowToForSwitchOff);
    f("onParked", &ParkingPoints::onParked);
    f("onParkObject", &ParkingPoints::onParkObject);
    f("onParkedGearCheck", &ParkingPoints::onParkedGearCheck);
}

ZEN_COMPONENT(ParkingPoints);

}  // namespace Script::TrafficRuleSystem
