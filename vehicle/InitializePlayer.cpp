/*
 * Binds a player-side component to one vehicle and moves it along when the player changes cars.
 * Initialize() is the single way in, used by Start() and by the change callback, and ends by
 * subscribing to the next change; Uninitialize() undoes it.
 */
#include "vehicle/InitializePlayer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "vehicle/CarController.h"

CarController* InitializePlayer::Car() const { return car_.Get(); }

void InitializePlayer::Start() {
    // A binding made before the first frame wins over TargetVehicle.
    if (initialized_) return;
    if (engine::VehicleController* target = TargetVehicle.Get()) {
        Initialize(target);
        return;
    }
    gameObject().SetActive(false);
}

bool InitializePlayer::Initialize(engine::VehicleController* vehicle) {
    // Must come before the activation below, because unbinding switches the object off.
    if (initialized_) Uninitialize();
    gameObject().SetActive(true);
    vehicle_ = vehicle;
    // Stays null for a vehicle that is not a car, which is still bound through vehicle_.
    car_ = dynamic_cast<CarController*>(vehicle);
    // The player's car starts in neutral, and from then on changes gear only on command.
    if (CarController* car = car_.Get()) car->SetGear(0);
    initialized_ = vehicle != nullptr;
    if (!initialized_) {
        engine::Log::Error("{} on '{}': there is no vehicle to bind to", TypeName(), name());
        return false;
    }
    FollowPlayer();
    return true;
}

void InitializePlayer::Uninitialize() {
    StopFollowingPlayer();
    vehicle_ = nullptr;
    car_ = nullptr;
    initialized_ = false;
    gameObject().SetActive(false);
}

// The callback captures this, so it must not outlive the component.
void InitializePlayer::OnDestroy() { StopFollowingPlayer(); }

void InitializePlayer::FollowPlayer() {
    followLink_ = engine::GameController::OnPlayerCarChanged().Subscribe(
        [this](engine::VehicleController& from, engine::VehicleController& to) {
            if (vehicle_.Get() == &from) Initialize(&to);
        });
}

void InitializePlayer::StopFollowingPlayer() {
    followLink_.Reset();
}

void InitializePlayer::Describe(engine::Fields<InitializePlayer>& f) {
    f("TargetVehicle", &InitializePlayer::TargetVehicle);
}

ZEN_COMPONENT(InitializePlayer);
