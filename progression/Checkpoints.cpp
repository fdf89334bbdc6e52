#include "progression/Checkpoints.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "progression/CheckPointManager.h"
#include "rules/ParkingPoints.h"
#include "rules/PlayerGameManager.h"
#include "rules/RulesEnterChecker.h"
#include "rules/RulesManager.h"

namespace Script::LicenseLevel {

void Checkpoints::Start() {
    auto* bay = GetComponent<TrafficRuleSystem::ParkingPoints>();
    if (!bay) {
        engine::Log::Error("Checkpoints on '{}' has no ParkingPoints on its object, so it is never reached",
                           name());
        return;
    }
    bay_ = bay;
    manager_.Get(gameObject().world());
    rules_.Get(gameObject().world());
    link_ = bay->onParkObject.Subscribe([this](engine::Collider* car) { SetCheckPoint(car); });
}

void Checkpoints::OnDestroy() {
    link_.Reset();
    bay_.Reset();
}

glm::quat Checkpoints::HeadingOf(const glm::quat& rotation) {
    // Keeping only the y and w components is the twist of the rotation about the vertical; it
    // needs normalising to be a rotation again.
    const glm::quat twist(rotation.w, 0.0f, rotation.y, 0.0f);
    const float length = glm::length(twist);
    if (length > 1e-4f) return twist / length;
    // Upside down (a half turn about a level axis) has no twist to speak of: take the heading of
    // the car's forward direction instead.
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    return glm::angleAxis(std::atan2(forward.x, forward.z), glm::vec3(0, 1, 0));
}

void Checkpoints::SetCheckPoint(engine::Collider* carCollider) {
    if (!carCollider) return;
    if (engine::Rigidbody* body = carCollider->GetComponentInParent<engine::Rigidbody>(true))
        body->SetVelocity(glm::vec3(0.0f));
    RespawnRot = HeadingOf(carCollider->transform().rotation());
    RememberStretches();
    if (CheckPointManager* manager = manager_.Get(gameObject().world()))
        manager->currentCheckPoint = this;
    else
        engine::Log::Error(
            "Checkpoints on '{}': the scene has no CheckPointManager, so the checkpoint is not kept", name());
}

void Checkpoints::RememberStretches() {
    using namespace TrafficRuleSystem;
    stretches_.clear();
    const ParkingPoints* bay = bay_.Get();
    // The scene's active managers, as learnt in Start (looked up again only if one came or changed).
    for (RulesManager* manager : rules_.Get(gameObject().world())) {
        RulesEnterChecker* zone = manager->ArmedBy();
        PlayerGameManager* player = manager->PlayerGameManager();
        if (!zone || !player || !zone->gameObject().activeInHierarchy()) continue;
        bool switchedOffHere = false;
        if (bay)
            for (const engine::Ref<RuleChecker>& off : bay->myRuleChecker)
                switchedOffHere = switchedOffHere || off.Get() == zone;
        if (!switchedOffHere) stretches_.push_back({zone, player});
    }
}

void Checkpoints::RearmStretches() const {
    for (const Stretch& stretch : stretches_) {
        TrafficRuleSystem::RulesEnterChecker* zone = stretch.zone.Get();
        TrafficRuleSystem::PlayerGameManager* player = stretch.player.Get();
        if (zone && player) zone->Rearm(*player);
    }
}

void Checkpoints::Describe(engine::Fields<Checkpoints>& f) {
    f("RespawnRot", &Checkpoints::RespawnRot);
}

ZEN_COMPONENT(Checkpoints);

}  // namespace Script::LicenseLevel
