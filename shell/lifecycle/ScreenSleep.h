#pragma once
// ScreenSleep: whether the display may dim and sleep while the game runs. The game sets it; the
// window layer applies it to the platform (screen saver / display sleep) whenever it changes.

#include "engine/core/Event.h"

class ScreenSleep {
public:
    ScreenSleep() = delete;

    enum class Timeout {
        SystemSetting = 0,  // the platform's own idle timeout applies
        NeverSleep = 1,     // the display stays on
    };

    static Timeout sleepTimeout() { return timeout_; }
    // Raises changed only when the value actually changes.
    static void SetSleepTimeout(Timeout timeout);
    static inline engine::Event<Timeout> changed;

private:
    static inline Timeout timeout_ = Timeout::SystemSetting;
};
