/*
 * Moves the player's car to the current checkpoint when the level's reset event fires, and
 * supplies the gate that says whether a reset may happen. Start resolves the car, subscribes to
 * the event and installs the gate. Checkpoints writes currentCheckPoint when its bay is parked in,
 * and both the gate and ResetVehicle read it. After the move, a coroutine waits for the violation
 * flag to clear before the checkpoint rearms its stretches.
 */
#include "progression/CheckPointManager.h"

#include "core/GameEvent.h"
#include "core/GlobalVariable.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehiclekit/WheelCollider.h"
#include "progression/LevelSetter.h"
#include "progression/VehicleSpawner.h"

namespace Script::LicenseLevel {

namespace {
// The player's car: the vehicle the spawner built, else the first vehicle of the scene.
engine::VehicleController* FindPlayerCar() {
    if (const VehicleSpawner* spawner = engine::FindObjectOfType<VehicleSpawner>(true))
        if (engine::GameObject* vehicle = spawner->instantiatedSelectedVehicle.Get())
            if (auto* car = vehicle->GetComponent<engine::VehicleController>()) return car;
    // Reached when there is no spawner, it has built no vehicle, or GetComponent finds no
    // VehicleController on that vehicle.
    return engine::FindObjectOfType<engine::VehicleController>();
}
}  // namespace

void CheckPointManager::Start() {
    if (!controller) controller = FindPlayerCar();
    if (!controller)
        engine::Log::Error(
            "CheckPointManager on '{}': the scene has no car, so a continue has nothing to move", name());
    GameEvent* events = GameEvent::Instance();
    if (!events) {
        engine::Log::Error(
            "CheckPointManager on '{}': the scene has no GameEvent, so the level cannot be continued",
            name());
        return;
    }
    link_ = events->onResetLevelEvent.Subscribe([this] { ResetVehicle(); });
    // The gate is a static function that looks the manager up on each call, so it holds no pointer
    // to this component; OnDestroy has only the subscription to drop.
    events->SetResetGate(&CheckPointManager::CanResetToCheckPoint);
}

void CheckPointManager::OnDestroy() {
    link_.Reset();
}

bool CheckPointManager::CanResetToCheckPoint() {
    const auto level = LevelSetter::Playing().level;
    if (!level || !level->hasCheckPoint) return false;
    const CheckPointManager* manager = engine::FindObjectOfType<CheckPointManager>();
    return manager && manager->HasCheckPoint();
}

void CheckPointManager::ResetVehicle() {
    const Checkpoints* point = currentCheckPoint.Get();
    engine::VehicleController* car = controller.Get();
    if (!point || !car) {
        engine::Log::Error("CheckPointManager on '{}': a continue without {}; the car stays where it is",
                           name(), point ? "a car" : "a checkpoint");
        return;
    }
    engine::World& world = gameObject().world();
    world.SetTimeScale(0.0f);
    engine::Transform& t = car->transform();
    // With the lift, a checkpoint at height 2 puts the car at 2.3.
    t.SetPosition(point->transform().position() + glm::vec3(0.0f, kRespawnLift, 0.0f));
    t.SetRotation(point->RespawnRot);
    world.SetTimeScale(1.0f);
    engine::Rigidbody* body = car->RB.Get();
    if (!body) body = car->GetComponent<engine::Rigidbody>();
    if (body) {
        body->SetIsKinematic(false);
        // Put back at rest: whatever motion the car had when the level failed is not carried
        // over to the checkpoint.
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
    for (engine::Wheel& wheel : car->Wheels)
        if (wheel.wheelCollider) wheel.wheelCollider->ResetState();
    // The car stands on the stretches that contained the checkpoint: once the continue has
    // cleared the violation flag (a physics step after the reset), they judge it again.
    StopCoroutine(rearm_);
    // Stopping the earlier routine first leaves at most one wait running. The checkpoint is passed
    // by value, so a later change of currentCheckPoint does not redirect a wait already under way.
    rearm_ = StartCoroutine(ERearmStretches(currentCheckPoint));
}

engine::Routine CheckPointManager::ERearmStretches(engine::Ref<Checkpoints> point) {
    // A missing GlobalVariable counts as a clear flag; otherwise the wait could not end.
    co_await engine::Until([] {
        const GlobalVariable* flags = GlobalVariable::Instance();
        return !flags || !flags->HasViolatedARule();
    });
    if (const Checkpoints* p = point.Get()) p->RearmStretches();
}

void CheckPointManager::Describe(engine::Fields<CheckPointManager>& f) {
    f("controller", &CheckPointManager::controller);
}

ZEN_COMPONENT(CheckPointManager);

}  // namespace Script::LicenseLevel
