/*
 * Hitches a towed body to a vehicle with a ball joint and treats a nonzero joint id as the sole
 * sign of being connected. Connect and Disconnect raise their events only after the id and vehicle
 * are updated, so handlers see the new state. Disabling the component goes through the same
 * Disconnect.
 */
#include "engine/vehiclekit/Trailer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/vehiclekit/VehicleController.h"

namespace engine {

void Trailer::Awake() {
    if (!RB) RB = GetComponent<Rigidbody>();
}

bool Trailer::Connect(VehicleController& vehicle, const glm::vec3& hitch) {
    if (IsConnected()) return false;
    Rigidbody* mine = RB.Get();
    Rigidbody* theirs = vehicle.RB.Get();
    physics::PhysicsWorld* world = physics::PhysicsWorld::Find(gameObject().world());
    if (!mine || !theirs || !world) {
        Log::Warning("Trailer '{}' cannot connect: a body is missing", name());
        return false;
    }
    // An id of 0 means no joint was made: vehicle_ stays unset and no event is raised.
    joint_ = world->AddBallJoint(*theirs, *mine, hitch);
    if (joint_ == 0) return false;
    vehicle_ = &vehicle;
    OnConnectAction.Raise();
    return true;
}

void Trailer::Disconnect() {
    if (!IsConnected()) return;
    if (auto* world = physics::PhysicsWorld::Find(gameObject().world())) world->RemoveJoint(joint_);
    joint_ = 0;
    vehicle_ = nullptr;
    OnDisconnectAction.Raise();
}

void Trailer::OnDisable() {
    Disconnect();
}

void Trailer::Describe(Fields<Trailer>& f) {
    f("RB", &Trailer::RB);
}

ZEN_COMPONENT(Trailer);

}  // namespace engine
