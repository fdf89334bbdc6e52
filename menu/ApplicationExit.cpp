/*
 * Records a quit request, then raises the event for it.
 */
#include "menu/ApplicationExit.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

void ApplicationExit::Request() {
    engine::Log::Info("Quitting the game");
    // Set before the event is raised, so listeners already see WasRequested() as true.
    wasRequested_() = true;
    requested().Raise();
}

ZEN_COMPONENT(ApplicationExit);

namespace {
const bool registered = [] {
    engine::MethodRegistry::Register("ApplicationExit", "Quit", &ApplicationExit::Quit);
    return true;
}();
}  // namespace
