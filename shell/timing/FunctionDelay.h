#pragma once
// FunctionDelay: delayed calls that belong to no particular component. They run on one shared
// runner component, created on first use on a hidden object that is kept across scene loads, with
// the same rules as GameWait (scaled game time; Wait is keyed by the method name).
// The runner also hosts other app-wide routines (the named time-outs). It is the current World's
// (a service slot, see engine/core/Services.h): a new World makes its own.

#include <functional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class FunctionDelay : public engine::Component {
public:
    using Call = std::function<void()>;

    // The shared runner, created when missing; nullptr (logged) when no world is running.
    static FunctionDelay* Runner();

    static bool Wait(std::string_view method, Call call, float seconds);
    static bool Wait(Call call, float seconds);
    static engine::CoroutineHandle SimpleWait(Call action, float seconds);
    static bool CancelWait(std::string_view method);
    static bool CancelWait();
};
