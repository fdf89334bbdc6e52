#pragma once
// ApplicationExit: the main menu's "Quit" — asks the program to close. The window layer listens to
// `requested()` and ends its frame loop (which then lets every listener store what it keeps in
// memory); headless runs only record the request. Buttons bind to "ApplicationExit" / "Quit".

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Services.h"

class ApplicationExit : public engine::Component {
public:
    static engine::Event<>& requested() { return engine::CurrentService<Hub>().requested; }

    static void Request();
    static bool WasRequested() {
        const Hub* hub = engine::FindCurrentService<Hub>();
        return hub && hub->wasRequested_;
    }

    void Quit() { Request(); }

    static void Describe(engine::Fields<ApplicationExit>&) {}

private:
    static bool& wasRequested_() { return engine::CurrentService<Hub>().wasRequested_; }

    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct Hub {
        engine::Event<> requested;
        bool wasRequested_ = false;
    };
};
