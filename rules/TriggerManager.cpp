/*
 * Describes the singleton base first, then the counter, and registers the component with the
 * engine.
 */
#include "rules/TriggerManager.h"

#include "engine/core/ComponentRegistry.h"

namespace Script::TrafficRuleSystem {

void TriggerManager::Describe(engine::Fields<TriggerManager>& f) {
    Singleton::Describe(f);
    f("currentIndex", &TriggerManager::currentIndex);
}

ZEN_COMPONENT(TriggerManager);

}  // namespace Script::TrafficRuleSystem
