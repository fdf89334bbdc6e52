/*
 * Shuts the owned physics world down from both OnDestroy and the destructor, so Shutdown must
 * tolerate a repeated call.
 */
#include "engine/physics/PhysicsHost.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

PhysicsHost::PhysicsHost(std::unique_ptr<PhysicsWorld> world) : world_(std::move(world)) {}

PhysicsHost::~PhysicsHost() {
    if (world_) world_->Shutdown();
}

void PhysicsHost::OnDestroy() {
    if (world_) world_->Shutdown();
}

}  // namespace engine::physics
