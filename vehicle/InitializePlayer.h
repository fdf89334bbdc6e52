#pragma once
// InitializePlayer: the base of every component that belongs to the player's vehicle (the
// driver's input, the camera, the dashboard). It binds to one vehicle at a time:
//
//   Start                when not bound yet: binds to TargetVehicle, or, without one,
//                        deactivates its own object (nothing to drive).
//   Initialize(vehicle)  unbinds first when bound; activates its own object; binds; a car is put
//                        in neutral with the automatic gearbox off. Returns whether it is bound
//                        (a null vehicle is logged and leaves it unbound).
//   Uninitialize()       forgets the vehicle and deactivates its own object.
//
// Because binding and unbinding switch the component's own object on and off, these components
// live on an object of their own (a "Player" object), never on the car itself.
//
// While bound it follows the player: when the scene's GameController hands the player the next
// car, a component bound to the old car rebinds to the new one.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/vehiclekit/GameController.h"
#include "engine/vehiclekit/VehicleController.h"

class CarController;

class InitializePlayer : public engine::Component {
public:
    engine::Ref<engine::VehicleController> TargetVehicle;  // authored: the vehicle bound on the first frame

    engine::VehicleController* Vehicle() const { return vehicle_.Get(); }
    // The bound vehicle when it is a car, else nullptr.
    CarController* Car() const;
    bool IsInitialized() const { return initialized_; }
    // The vehicle kit's scene-wide game controller, or nullptr when the scene has none.
    engine::GameController* GameController() const { return engine::GameController::current(); }

    void Start() override;
    virtual bool Initialize(engine::VehicleController* vehicle);
    virtual void Uninitialize();

    void OnDestroy() override;

    static void Describe(engine::Fields<InitializePlayer>& f);

private:
    void FollowPlayer();
    void StopFollowingPlayer();

    engine::Ref<engine::VehicleController> vehicle_;
    engine::Ref<CarController> car_;
    bool initialized_ = false;
    engine::Subscription followLink_;
};
