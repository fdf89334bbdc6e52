#pragma once
// PhysicsHost: the hidden object that owns a world's physics simulation, so that it lives exactly
// as long as the engine World (objects that keep across scene loads are torn down with the world).
#include <memory>

#include "engine/core/Component.h"

namespace engine::physics {

class PhysicsWorld;

class PhysicsHost final : public Component {
public:
    explicit PhysicsHost(std::unique_ptr<PhysicsWorld> world);
    ~PhysicsHost() override;
    PhysicsWorld& physics() const { return *world_; }
    void OnDestroy() override;

private:
    std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace engine::physics
