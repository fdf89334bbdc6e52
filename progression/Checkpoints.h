#pragma once
// Checkpoints: makes a parking bay a checkpoint. When the car is parked in the bay on the same
// object (its onParkObject), the car is stopped, its heading is kept as the respawn rotation, and
// this bay becomes the scene CheckPointManager's current checkpoint (the most recently parked
// checkpoint wins). A continue after a failure puts the car back here.
//
// The rule stretches that were judging the car when it parked here (their managers held the car,
// armed by an enter zone that is still active and not switched off by this bay) are remembered:
// the car stands on them after a continue, so the continue arms them again (Rearm).

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/physics/Collider.h"

namespace Script::TrafficRuleSystem {
class ParkingPoints;
class PlayerGameManager;
class RulesEnterChecker;
class RulesManager;
}

namespace Script::LicenseLevel {

class CheckPointManager;

class Checkpoints : public engine::Component {
public:
    // Heading of the car when it was parked here: a turn about the vertical only.
    glm::quat RespawnRot{1, 0, 0, 0};

    void SetCheckPoint(engine::Collider* carCollider);
    // The turn about the vertical of `rotation` (its swing away from upright dropped).
    static glm::quat HeadingOf(const glm::quat& rotation);

    // Arms again, for the car, the stretches that were judging it when it parked here.
    void RearmStretches() const;

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<Checkpoints>& f);

private:
    engine::Ref<TrafficRuleSystem::ParkingPoints> bay_;
    engine::Subscription link_;
    struct Stretch {
        engine::Ref<TrafficRuleSystem::RulesEnterChecker> zone;
        engine::Ref<TrafficRuleSystem::PlayerGameManager> player;
    };
    std::vector<Stretch> stretches_;
    // Learnt in Start, so reaching the checkpoint searches nothing.
    engine::Lookup<CheckPointManager> manager_;
    engine::LookupAll<TrafficRuleSystem::RulesManager> rules_;
    void RememberStretches();
};

}  // namespace Script::LicenseLevel
