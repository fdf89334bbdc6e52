#pragma once
// TrafficRuleWayPointCaller: a route gate across a road. Entering it tells the level's
// TrafficRulesWayPointManager the gate's number (OnEnterEvent), and the manager judges the gate:
// a closed gate fails the level with "Wrong Path Taken", an open one opens the gates that follow
// and switches the route scenery. Several gates may share a number (a junction with one right
// and several wrong exits): they are judged together.
//
// A gate closes behind the car when the car leaves it, so driving back through it fails; once a
// rule has been violated gates stay as they are. A reset to checkpoint restores defaultState.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"

namespace engine {
class Collider;
}

namespace Script::TrafficRuleSystem {

class ParkingPoints;

class TrafficRuleWayPointCaller : public engine::Component {
public:
    // Gate number (authored as "gateId": "id" is the component's own id in content).
    int id = 0;
    // Open (true) or closed.
    bool isAvailable = false;
    // isAvailable restored by a reset.
    bool defaultState = false;
    // Opened (and their objects activated) when this gate is passed correctly.
    std::vector<engine::Ref<TrafficRuleWayPointCaller>> trafficRuleWayPointCallerToOpen;
    // Switched on / off when passed correctly.
    std::vector<engine::Ref<engine::GameObject>> outerObjectToEnable;
    std::vector<engine::Ref<engine::GameObject>> outerObjectToDisable;
    // Active exactly while parkingPointObj is finished, set when passed correctly and on reset.
    std::vector<engine::Ref<engine::GameObject>> outerObjectToModify;
    // The bay this gate leads to (optional): shown when passed correctly.
    engine::Ref<ParkingPoints> parkingPointObj;
    // Tag of the colliders that count.
    std::string triggerTag;
    // Raised with `id` when a counted collider enters.
    engine::Event<int> OnEnterEvent;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::Fields<TrafficRuleWayPointCaller>& f);
};

}  // namespace Script::TrafficRuleSystem
