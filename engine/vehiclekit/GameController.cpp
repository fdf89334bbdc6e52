/*
 * Finds the active game controller for the current world and moves the player between cars.
 * Controllers add themselves to a shared list on enable and leave it on disable, and current()
 * searches that list. SetNextCar builds a cycle of cars, stores the chosen one and announces it
 * through an event shared by all controllers.
 */
#include "engine/vehiclekit/GameController.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/vehiclekit/VehicleController.h"

namespace engine {
namespace {
// Enabled controllers in the order they were enabled (OnDisable always runs before a
// component goes, so nothing here dangles).
std::vector<GameController*>& Enabled() {
    static std::vector<GameController*> list;
    return list;
}
}  // namespace

GameController* GameController::current() {
    const World* world = World::Current();
    auto& list = Enabled();
    // Searched from the back so the latest enabled controller wins; those of other worlds are
    // skipped.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (&(*it)->gameObject().world() == world) return *it;
    return nullptr;
}

Event<VehicleController&, VehicleController&>& GameController::OnPlayerCarChanged() {
    // A function-local static, so listeners can subscribe before any controller exists.
    static Event<VehicleController&, VehicleController&> event;
    return event;
}

void GameController::OnEnable() { Enabled().push_back(this); }

void GameController::OnDisable() { std::erase(Enabled(), this); }

bool GameController::IsFirstPlayerCar(const VehicleController& vehicle) const {
    return Player1Car.Get() == &vehicle;
}

void GameController::RestartScene() {
    World& world = gameObject().world();
    const std::string name = world.activeScene().name;
    Log::Info("GameController: restarting scene '{}'", name);
    world.LoadScene(name);
}

bool GameController::SetNextCar(VehicleController& from) {
    std::vector<VehicleController*> cycle;
    if (Cars.empty()) {
        cycle = gameObject().world().FindObjectsOfType<VehicleController>();
    } else {
        // Unset references and cars that are disabled or inactive are left out, while the authored
        // order is kept.
        for (const Ref<VehicleController>& c : Cars)
            if (VehicleController* v = c.Get(); v && v->isActiveAndEnabled()) cycle.push_back(v);
    }
    if (cycle.empty() || (cycle.size() == 1 && cycle.front() == &from)) return false;
    // With cars A, B, C: from B the next is C, from C it wraps to A.
    auto here = std::find(cycle.begin(), cycle.end(), &from);
    // A car outside the cycle hands over to the first car of it.
    VehicleController* next = here == cycle.end() || here + 1 == cycle.end() ? cycle.front() : *(here + 1);
    if (next == &from) return false;
    // Stored before the event is raised, so a listener that calls IsFirstPlayerCar already gets
    // the new car.
    Player1Car = next;
    OnPlayerCarChanged().Raise(from, *next);
    return true;
}

void GameController::ChangeTimeScale(float delta) {
    World& world = gameObject().world();
    world.SetTimeScale(world.timeScale() + delta);
}

void GameController::Describe(Fields<GameController>& f) {
    f("SplitScreen", &GameController::SplitScreen);
    f("Player1Car", &GameController::Player1Car);
    f("Cars", &GameController::Cars);
}

ZEN_COMPONENT(GameController);

}  // namespace engine
