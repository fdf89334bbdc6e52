#include "shell/lifecycle/ScreenSleep.h"

void ScreenSleep::SetSleepTimeout(Timeout timeout) {
    if (timeout == timeout_) return;
    timeout_ = timeout;
    changed.Raise(timeout);
}
