#pragma once
// ApplicationExit: the main menu's "Quit" — asks the program to close. The window layer listens to
// `requested` and ends its frame loop (which then lets every listener store what it keeps in
// memory); headless runs only record the request. Buttons bind to "ApplicationExit" / "Quit".

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class ApplicationExit : public engine::Component {
public:
    static inline engine::Event<> requested;

    static void Request();
    static bool WasRequested() { return wasRequested_; }
    static void ResetForTests();

    void Quit() { Request(); }

    static void Describe(engine::Fields<ApplicationExit>&) {}

private:
    static inline bool wasRequested_ = false;
};
