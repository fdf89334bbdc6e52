#pragma once
// Trailer: a towed body that a vehicle hitches to. Connecting joins the two bodies with a ball
// joint at the vehicle's hitch point; disconnecting removes it.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class VehicleController;

class Trailer : public Component {
public:
    Ref<Rigidbody> RB;  // the trailer's body; the one on this object when not set

    bool IsConnected() const { return joint_ != 0; }
    VehicleController* ConnectedVehicle() const { return vehicle_.Get(); }
    // Joins the trailer to `vehicle` at `hitch` (world point). False when either body is not
    // simulated yet or it is already connected.
    bool Connect(VehicleController& vehicle, const glm::vec3& hitch);
    void Disconnect();

    Event<> OnConnectAction;
    Event<> OnDisconnectAction;

    static void Describe(Fields<Trailer>& f);
    void Awake() override;
    void OnDisable() override;

private:
    Ref<VehicleController> vehicle_;
    physics::PhysicsWorld::JointId joint_ = 0;
};

}  // namespace engine
