/*
 * Gives delayed calls without an owner a component to be bound to. The scheduling calls get the
 * world's runner, creating it if needed, and hand it to GameWait as the target, so all of them
 * share one key space told apart by method name.
 */
#include "shell/timing/FunctionDelay.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "shell/timing/GameWait.h"

FunctionDelay* FunctionDelay::Runner() {
    engine::World* world = engine::World::Current();
    if (!world) {
        engine::Log::Error("FunctionDelay: no world is running, so no delayed call can be scheduled");
        return nullptr;
    }
    engine::Ref<FunctionDelay>& slot = world->services().Get<engine::ServiceSlot<FunctionDelay>>().instance;
    FunctionDelay* runner = slot.Get();
    // A runner that is already being destroyed counts as missing and is replaced in the slot.
    if (runner && !runner->IsBeingDestroyed()) return runner;
    engine::GameObject* holder = world->CreateObject("FunctionDelay");
    world->DontDestroyOnLoad(holder);
    runner = holder->AddComponent<FunctionDelay>();
    slot = runner;
    return runner;
}

bool FunctionDelay::Wait(std::string_view method, Call call, float seconds) {
    return GameWait::Wait(Runner(), method, std::move(call), seconds);
}

bool FunctionDelay::Wait(Call call, float seconds) { return Wait(GameWait::kDefaultMethod, std::move(call), seconds); }

engine::CoroutineHandle FunctionDelay::SimpleWait(Call action, float seconds) {
    return GameWait::SimpleWait(Runner(), std::move(action), seconds);
}

// Looks the runner up without creating one: with no runner, nothing can be waiting.
bool FunctionDelay::CancelWait(std::string_view method) {
    FunctionDelay* runner = engine::FindServiceSlot<FunctionDelay>();
    return runner && GameWait::CancleWait(runner, method);
}

bool FunctionDelay::CancelWait() { return CancelWait(GameWait::kDefaultMethod); }
