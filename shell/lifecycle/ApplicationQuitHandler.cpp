/*
 * Passes the application's quitting notification on to OnQuitAction's listeners, but only in a
 * World where Quit() was called beforehand; Quit() itself ends nothing.
 */
#include "shell/lifecycle/ApplicationQuitHandler.h"

#include "engine/core/Log.h"
#include "shell/lifecycle/ApplicationQuitting.h"

void ApplicationQuitHandler::Quit() {
    Hub& hub = engine::CurrentService<Hub>();
    if (hub.quitting) return;  // one registration, one OnQuitAction per quit
    hub.quitting = ApplicationQuitting::quitting().Subscribe(&ApplicationQuitHandler::OnQuitting);
}

void ApplicationQuitHandler::OnQuitting() {
    engine::Log::Info("quitting callback");
    OnQuitAction().Raise();
}

