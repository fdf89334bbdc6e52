#pragma once
// RoadNetwork: builds a whole city under its object from a CityPlan, when created — the grass
// ground on a big static box (its top at y = 0), road pieces with their lane markings, junction
// squares, pavements with kerbs (static slabs a car bumps up onto), paved lots and driveways,
// houses with static box colliders, street trees with trunk colliders and street lamps. The
// scene names only the plan:
//
//   {"type": "RoadNetwork", "plan": {"columns": 4, "rows": 4, "blockSize": 80,
//                                    "lots": [[0, 0]], "parks": [[1, 1]]}}
//
// Everything is built in the object's own space, once; a plan with problems builds nothing and
// logs each problem. What is on the roads belongs to the levels (markings they need, zones,
// bays, cones, lights), not to the city.

#include <memory>
#include <string>
#include <vector>

#include "city/CityLayout.h"
#include "city/CityPlan.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

namespace city {

class RoadNetwork : public engine::Component {
public:
    CityPlan plan;

    // The layout that was built (null before Awake or when the plan could not be built).
    const CityLayout* layout() const { return layout_.get(); }

    void Awake() override;

    static void Describe(engine::Fields<RoadNetwork>& f);

private:
    void Build(const CityLayout& layout);

    std::unique_ptr<CityLayout> layout_;
};

}  // namespace city
