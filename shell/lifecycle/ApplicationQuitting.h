#pragma once
// ApplicationQuitting: the engine-facing "the application is about to quit" notification. The
// program's main loop calls NotifyQuitting() once, before it tears the world down, so that
// listeners can still store what they keep in memory. The listeners are the current World's.

#include "engine/core/Event.h"
#include "engine/core/Services.h"

class ApplicationQuitting {
public:
    ApplicationQuitting() = delete;

    static engine::Event<>& quitting() { return engine::CurrentService<Hub>().quitting; }
    // Tells the current World's listeners (nobody without a World).
    static void NotifyQuitting() {
        if (Hub* hub = engine::FindCurrentService<Hub>()) hub->quitting.Raise();
    }

private:
    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct Hub {
        engine::Event<> quitting;
    };
};
