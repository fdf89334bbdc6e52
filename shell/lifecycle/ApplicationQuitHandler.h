#pragma once
// ApplicationQuitHandler: a game-side hook on quitting. Quit() registers (once) with the
// application's quitting notification; when the application quits, OnQuitAction() is raised.
// The registration and the listeners are the current World's (a service, see
// engine/core/Services.h): a new World starts unregistered with no listeners.

#include "engine/core/Event.h"
#include "engine/core/Services.h"

class ApplicationQuitHandler {
public:
    ApplicationQuitHandler() = delete;

    static void Quit();
    static bool IsRegistered() {
        const Hub* hub = engine::FindCurrentService<Hub>();
        return hub && hub->quitting;
    }
    static engine::Event<>& OnQuitAction() { return engine::CurrentService<Hub>().OnQuitAction; }

private:
    static void OnQuitting();

    struct Hub {
        engine::Event<> OnQuitAction;
        engine::Subscription quitting;  // on ApplicationQuitting::quitting()
    };
};
