#pragma once
// ApplicationQuitHandler: a game-side hook on quitting. Quit() registers (once) with the
// application's quitting notification; when the application quits, OnQuitAction is raised.

#include "engine/core/Event.h"

class ApplicationQuitHandler {
public:
    ApplicationQuitHandler() = delete;

    static void Quit();
    static bool IsRegistered() { return token_ != engine::kNoToken; }
    static inline engine::Event<> OnQuitAction;

    // Drops the registration and every listener (tests).
    static void ResetForTests();

private:
    static void OnQuitting();
    static inline engine::EventToken token_ = engine::kNoToken;
};
