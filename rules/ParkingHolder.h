#pragma once
// ParkingHolder: the parking groups of one level layout. The parking controller arms itself on
// the holder of the layout that is active; the star allowance counts the bays of its first group.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "rules/ParkingPointsManager.h"

namespace Script::TrafficRuleSystem {

class ParkingHolder : public engine::Component {
public:
    std::vector<engine::Ref<ParkingPointsManager>> myParking;

    static void Describe(engine::Fields<ParkingHolder>& f);
};

}  // namespace Script::TrafficRuleSystem
