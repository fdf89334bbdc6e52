#pragma once
// GameController: the vehicle kit's scene-wide game settings and developer shortcuts — whether
// two players share the screen (and which car is player one's), handing the player the next
// car, restarting the scene and nudging the time scale.
//
// One per scene; the most recently enabled one is current(). Player components (the driver's
// input, the camera, the dashboard) look it up when they bind to a car, and follow
// OnPlayerCarChanged (raised by every game controller, so a component bound before the
// controller appeared hears it too) when the player is moved to another car.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

namespace engine {

class VehicleController;

class GameController : public Component {
public:
    // Authored.
    bool SplitScreen = false;              // two players on one screen, each with their own devices
    Ref<VehicleController> Player1Car;     // player one's car in split-screen play
    std::vector<Ref<VehicleController>> Cars;  // the cars SetNextCar cycles; empty: every vehicle in the scene

    // The current world's enabled game controller, or nullptr.
    static GameController* current();

    bool IsFirstPlayerCar(const VehicleController& vehicle) const;

    // Reloads the active scene (at the end of the frame).
    void RestartScene();
    // Hands the player the car after `from` in the cycle (wrapping round): player one's car
    // becomes it and OnPlayerCarChanged(from, next) is raised. False, changing nothing, when
    // there is no other car.
    bool SetNextCar(VehicleController& from);
    // Adds `delta` to the world's time scale (never below 0).
    void ChangeTimeScale(float delta);

    static Event<VehicleController& /*from*/, VehicleController& /*to*/>& OnPlayerCarChanged();

    static void Describe(Fields<GameController>& f);
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
