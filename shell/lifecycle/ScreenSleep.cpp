/*
 * Stores the timeout before raising changed(), so listeners already read the new value; without a
 * World it is stored silently.
 */
#include "shell/lifecycle/ScreenSleep.h"

void ScreenSleep::SetSleepTimeout(Timeout timeout) {
    if (timeout == timeout_) return;
    timeout_ = timeout;
    if (Hub* hub = engine::FindCurrentService<Hub>()) hub->changed.Raise(timeout);
}
