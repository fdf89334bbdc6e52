#pragma once
// GameWait: delayed and repeated calls bound to a component. The waits run in scaled game time
// (a time scale of 0 holds them) as routines on the shared runner (FunctionDelay), and look the
// component up again when they end: a component destroyed in the meantime is not called (the
// keyed wait logs "behaviour already destroyed cant call method").
//
// Wait() is keyed: the key is the component's type name, its object's instance number and the
// name of the called method ("default" when the call is given without a name). While a wait with
// that key is pending, a second request is ignored; the key is released after the call has run
// (or when the wait is cancelled or stopped), so a new request is accepted from then on.
// SimpleWait() and Repeat() are not de-duplicated.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"

class GameWait {
public:
    GameWait() = delete;

    using Call = std::function<void()>;
    static constexpr const char* kDefaultMethod = "default";

    // Calls `call` after `seconds` unless a wait with the same key is pending. Returns true when
    // the wait was scheduled. Nothing happens for a missing component (or without a world).
    static bool Wait(engine::Component* component, std::string_view method, Call call, float seconds);
    static bool Wait(engine::Component* component, Call call, float seconds);

    // Stops and releases a pending wait; true when there was one.
    static bool CancleWait(engine::Component* component, std::string_view method);
    static bool CancleWait(engine::Component* component);

    static bool IsWaiting(const engine::Component* component, std::string_view method);
    static std::size_t PendingCount() { return pending_().size(); }

    // Calls `action` after `seconds`, without de-duplication.
    static engine::CoroutineHandle SimpleWait(engine::Component* component, Call action, float seconds);

    // Calls `action` after `initial` seconds (at once when `initial` is not above 0), then `count`
    // more times every `between` seconds, while the component exists: 1 + count calls in all.
    static engine::CoroutineHandle Repeat(engine::Component* component, Call action, float initial, float between,
                                          int count);

    // "<TypeName><object instance number><method>".
    static std::string Key(const engine::Component& component, std::string_view method);

private:
    struct Pending {
        std::uint64_t serial = 0;
        engine::Ref<engine::Component> runner;  // where the routine runs
        engine::CoroutineHandle routine;
    };
    class KeyRelease;

    static engine::Routine EWait(engine::Ref<engine::Component> target, std::string key, std::uint64_t serial,
                                 Call call, float seconds);
    static engine::Routine ESimpleWait(engine::Ref<engine::Component> target, Call action, float seconds);
    static engine::Routine ERepeat(engine::Ref<engine::Component> target, Call action, float initial, float between,
                                   int count);
    static bool Usable(const engine::Component* component);
    static engine::CoroutineHandle Run(engine::Routine routine);

    static std::unordered_map<std::string, Pending>& pending_() {
        return engine::CurrentService<Waits>().pending_;
    }
    static std::uint64_t& nextSerial_() { return engine::CurrentService<Waits>().nextSerial_; }

    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct Waits {
        std::unordered_map<std::string, Pending> pending_;
        std::uint64_t nextSerial_ = 1;
    };
};
