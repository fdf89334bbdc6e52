#pragma once
// ScreenSleep: whether the display may dim and sleep while the game runs. The game sets it; the
// window layer applies it to the platform (screen saver / display sleep) whenever it changes.
// The timeout is a fact about the device's display, so it is process-wide; the listeners of
// changed() are the current World's (a service, see engine/core/Services.h).

#include "engine/core/Event.h"
#include "engine/core/Services.h"

class ScreenSleep {
public:
    ScreenSleep() = delete;

    enum class Timeout {
        SystemSetting = 0,  // the platform's own idle timeout applies
        NeverSleep = 1,     // the display stays on
    };

    static Timeout sleepTimeout() { return timeout_; }
    // Raises changed() only when the value actually changes.
    static void SetSleepTimeout(Timeout timeout);
    static engine::Event<Timeout>& changed() { return engine::CurrentService<Hub>().changed; }

private:
    static inline Timeout timeout_ = Timeout::SystemSetting;

    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct Hub {
        engine::Event<Timeout> changed;
    };
};
