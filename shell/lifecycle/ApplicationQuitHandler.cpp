#include "shell/lifecycle/ApplicationQuitHandler.h"

#include "engine/core/Log.h"
#include "shell/lifecycle/ApplicationQuitting.h"

void ApplicationQuitHandler::Quit() {
    if (token_ != engine::kNoToken) return;  // one registration, one OnQuitAction per quit
    token_ = ApplicationQuitting::quitting.Add(&ApplicationQuitHandler::OnQuitting);
}

void ApplicationQuitHandler::OnQuitting() {
    engine::Log::Info("quitting callback");
    OnQuitAction.Raise();
}

void ApplicationQuitHandler::ResetForTests() {
    ApplicationQuitting::quitting.Remove(token_);
    token_ = engine::kNoToken;
    OnQuitAction.Clear();
}
