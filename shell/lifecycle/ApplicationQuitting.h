#pragma once
// ApplicationQuitting: the engine-facing "the application is about to quit" notification. The
// program's main loop calls NotifyQuitting() once, before it tears the world down, so that
// listeners can still store what they keep in memory.

#include "engine/core/Event.h"

class ApplicationQuitting {
public:
    ApplicationQuitting() = delete;

    static inline engine::Event<> quitting;
    static void NotifyQuitting() { quitting.Raise(); }
};
