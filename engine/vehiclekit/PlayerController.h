#pragma once
// PlayerController: binds the player to the vehicle they drive. One per world; vehicles get it
// (creating it when missing) when the player enters them.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class VehicleController;
class World;

class PlayerController : public Component {
public:
    // The world's player controller, created on a new object when there is none.
    static PlayerController& GetOrCreate(World& world);

    VehicleController* Vehicle() const { return vehicle_.Get(); }
    bool CanExit = true;

    // Takes the player into `vehicle` (leaving the current one first).
    void EnterInCar(VehicleController& vehicle, bool canExit = true);
    // Leaves the current vehicle; refused (false) when exiting is not allowed.
    bool ExitFromCar();

    Event<VehicleController&> OnEnterCarAction;
    Event<VehicleController&> OnExitCarAction;

private:
    Ref<VehicleController> vehicle_;
};

}  // namespace engine
