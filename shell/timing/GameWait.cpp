/*
 * Schedules delayed calls as routines on the shared runner and keeps a map of the keyed ones. Wait
 * enters the key with a fresh serial, starts EWait and then stores the routine's handle; EWait
 * gives the key back through KeyRelease when it ends. The serial tells an ending wait whether the
 * entry is still its own. SimpleWait and Repeat go through Run and leave the map alone.
 */
#include "shell/timing/GameWait.h"

#include <string>

#include "engine/core/Log.h"
#include "shell/timing/FunctionDelay.h"

// Releases a wait's key when its routine ends for any reason: the call ran (or was skipped), the
// wait was cancelled, or the runner went away. Only the wait that owns the key releases it; a
// cancelled wait's key may already belong to a newer one.
class GameWait::KeyRelease {
public:
    KeyRelease(std::string key, std::uint64_t serial) : key_(std::move(key)), serial_(serial) {}
    KeyRelease(const KeyRelease&) = delete;
    KeyRelease& operator=(const KeyRelease&) = delete;
    // Example: wait 1 is cancelled and its key is taken by wait 2. When the routine of wait 1
    // goes, 1 differs from 2 and the entry stays.
    ~KeyRelease() {
        auto it = pending_().find(key_);
        if (it != pending_().end() && it->second.serial == serial_) pending_().erase(it);
    }

private:
    std::string key_;
    std::uint64_t serial_;
};

// Type "Door", instance 12 and method "Open" give "Door12Open".
std::string GameWait::Key(const engine::Component& component, std::string_view method) {
    return component.TypeName() + std::to_string(component.gameObject().GetInstanceID()) + std::string(method);
}

bool GameWait::Usable(const engine::Component* component) { return component && !component->IsBeingDestroyed(); }

engine::CoroutineHandle GameWait::Run(engine::Routine routine) {
    FunctionDelay* runner = FunctionDelay::Runner();
    return runner ? runner->StartCoroutine(std::move(routine)) : engine::CoroutineHandle{};
}

bool GameWait::Wait(engine::Component* component, Call call, float seconds) {
    return Wait(component, kDefaultMethod, std::move(call), seconds);
}

bool GameWait::Wait(engine::Component* component, std::string_view method, Call call, float seconds) {
    if (!Usable(component)) return false;
    std::string key = Key(*component, method);
    if (pending_().count(key)) return false;
    FunctionDelay* runner = FunctionDelay::Runner();
    if (!runner) return false;
    const std::uint64_t serial = nextSerial_()++;
    // Entered before the routine starts, so KeyRelease has an entry to remove even if the routine
    // ends early. The handle is still empty here.
    pending_()[key] = Pending{serial, engine::Ref<engine::Component>(runner), {}};
    const engine::CoroutineHandle routine =
        runner->StartCoroutine(EWait(engine::Ref<engine::Component>(component), key, serial, std::move(call), seconds));
    // Starting the routine may have changed the map, so the key is looked up again rather than
    // trusting an earlier position.
    auto it = pending_().find(key);
    const bool ours = it != pending_().end() && it->second.serial == serial;
    if (!routine) {
        // The runner refused the routine: nothing is pending.
        if (ours) pending_().erase(it);
        return false;
    }
    // Without this handle CancleWait could not stop the routine. True is returned even when the
    // entry has already gone.
    if (ours) it->second.routine = routine;
    return true;
}

engine::Routine GameWait::EWait(engine::Ref<engine::Component> target, std::string key, std::uint64_t serial,
                                Call call, float seconds) {
    // Lives until the routine ends, so the key is still held while call() runs: a Wait for the
    // same key made inside the call returns false.
    KeyRelease release(std::move(key), serial);
    co_await engine::Seconds(seconds);
    // The target may have been destroyed during the wait, so it is resolved only now.
    if (!Usable(target.Get())) {
        engine::Log::Warning("behaviour already destroyed cant call method");
        co_return;
    }
    if (call) call();
}

bool GameWait::CancleWait(engine::Component* component) { return CancleWait(component, kDefaultMethod); }

bool GameWait::CancleWait(engine::Component* component, std::string_view method) {
    if (!component) return false;
    auto it = pending_().find(Key(*component, method));
    if (it == pending_().end()) return false;
    // Copied because erasing the entry invalidates the iterator, while the runner and handle are
    // still needed to stop the routine.
    const Pending pending = it->second;
    pending_().erase(it);
    if (engine::Component* runner = pending.runner.Get()) runner->StopCoroutine(pending.routine);
    return true;
}

bool GameWait::IsWaiting(const engine::Component* component, std::string_view method) {
    return component && pending_().count(Key(*component, method)) > 0;
}

engine::CoroutineHandle GameWait::SimpleWait(engine::Component* component, Call action, float seconds) {
    if (!Usable(component)) return {};
    return Run(ESimpleWait(engine::Ref<engine::Component>(component), std::move(action), seconds));
}

engine::Routine GameWait::ESimpleWait(engine::Ref<engine::Component> target, Call action, float seconds) {
    co_await engine::Seconds(seconds);
    if (Usable(target.Get()) && action) action();
}

engine::CoroutineHandle GameWait::Repeat(engine::Component* component, Call action, float initial, float between,
                                         int count) {
    if (!Usable(component)) return {};
    return Run(ERepeat(engine::Ref<engine::Component>(component), std::move(action), initial, between, count));
}

// With initial 2, between 1 and count 3 the action runs at about 2, 3, 4 and 5 seconds. A count of
// 0 or below leaves just the first call, and an empty action ends the routine before any wait.
engine::Routine GameWait::ERepeat(engine::Ref<engine::Component> target, Call action, float initial, float between,
                                  int count) {
    if (!action) co_return;
    if (initial > 0) co_await engine::Seconds(initial);
    if (!Usable(target.Get())) co_return;
    action();
    for (int i = 0; i < count; ++i) {
        co_await engine::Seconds(between);
        // Checked after each wait, so the repeats stop for good once the component is gone.
        if (!Usable(target.Get())) co_return;
        action();
    }
}
