#pragma once
// ParkingPoints: one parking bay on a trigger volume. While the player's car stands in the volume
// the bay judges it every physics step: slow enough (rounded speed not above idleSpeed), every
// corner sensor of the car on the bay markings, and the car's heading within rotationRange of
// offsetPoint (both ends excluded). The first step that passes finishes the bay for the rest of
// the level:
//   1. the parked notice shows (GamePlayManager.OnParked with notificationCall, shown), the
//      helper hook OnParkedHelper runs and onParkObject gets the car's collider (a checkpoint on
//      this object records itself);
//   2. the arrow hides, onParked(parkingID) runs — the parking group marks the bay and, for the
//      group's last bay, the level is completed inside this call — and only then is the bay
//      marked finished, its rule zones switched off and the route arrows turned over.
// Leaving a finished bay hides the parked notice again.
//
// A finished bay stays finished through a reset to checkpoint; the reset only re-applies the
// arrows (ModifyWayPoint).

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include <glm/gtc/quaternion.hpp>

#include "core/ICheckPointReset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"
#include "engine/physics/Collider.h"
#include "rules/RuleChecker.h"

namespace Script::TrafficRuleSystem {

class PlayerGameManager;
class ParkingPlacementCalculator;

class ParkingPoints : public engine::Component, public InterfaceHolder::ICheckPointReset {
public:
    // Bay number, unique within its parking group.
    int parkingID = 0;
    // Position and heading of a correctly parked car.
    engine::Ref<engine::GameObject> offsetPoint;
    // Allowed angle between the car and offsetPoint in degrees, both ends excluded.
    glm::vec2 rotationRange{0.0f, 0.0f};
    // Allowed distance to offsetPoint for CalculateParkingOffsetDistance (not part of the parked test).
    glm::vec2 distanceRange{0.0f, 0.0f};
    // Tag of the car's colliders.
    std::string playerTag = "Player";
    // Highest rounded speed (per hour) that counts as standing.
    float idleSpeed = 0.0f;
    // Only reported in the log when the car is parked; no wait is applied.
    float waitTime = 0.5f;
    // Text key of the information notice shown while the car stands parked.
    std::string notificationCall;
    // The bay's guidance arrow, hidden once parked.
    engine::Ref<engine::GameObject> arrow;
    // Rule zones of this bay; their objects are deactivated once parked.
    std::vector<engine::Ref<RuleChecker>> myRuleChecker;
    // Route arrows shown / hidden once the bay is finished.
    std::vector<engine::Ref<engine::GameObject>> myWayPointArrowToForSwitchOn;
    std::vector<engine::Ref<engine::GameObject>> myWayPointArrowToForSwitchOff;

    // The bay is finished (argument: parkingID).
    engine::SerializedEvent<int> onParked;
    // The car was parked (argument: the car's collider that passed the test).
    engine::SerializedEvent<engine::Collider*> onParkObject;
    // For scene bindings; the bay itself never raises it.
    engine::SerializedEvent<int> onParkedGearCheck;

    bool IsParkedFinished() const { return isParkedFinished_; }
    // Last measured angle (degrees) and distance to offsetPoint.
    float receivedAngle = 0.0f;
    float receivedDistance = 0.0f;

    // Angle test of the parked check for a car whose rotation is that of `car`; stores receivedAngle.
    bool CalculateParkingOffsetRotation(const engine::Transform& car);
    // Distance from `car` to offsetPoint strictly inside distanceRange; stores receivedDistance.
    bool CalculateParkingOffsetDistance(const engine::Transform& car);
    // Switch-off arrows active exactly while the bay is unfinished, switch-on arrows once finished.
    void ModifyWayPoint();
    void ResetOperator() override { ModifyWayPoint(); }

    // Angle between two rotations in degrees (0..180): a car facing the opposite way gives 180.
    static float AngleBetween(const glm::quat& a, const glm::quat& b);

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::Fields<ParkingPoints>& f);

private:
    // The parked test for one of the car's colliders; finishes the bay when it passes.
    void CheckParked(engine::Collider& carCollider);
    bool IsParked(engine::Collider& carCollider);
    void Park(engine::Collider& carCollider);
    void ReportOnce(unsigned bit, const char* what) const;

    bool isParkedFinished_ = false;
    // Taken from the car on its first entry.
    engine::Ref<PlayerGameManager> playerGameManager_;
    engine::Ref<ParkingPlacementCalculator> placementCalculator_;
    engine::Ref<engine::GameObject> carNode_;

    engine::Subscription resetLink_;
    mutable unsigned reported_ = 0;
};

}  // namespace Script::TrafficRuleSystem
