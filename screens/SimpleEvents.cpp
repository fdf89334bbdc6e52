/*
 * Exposes the five lifecycle events under their field names, the keys content uses to bind to
 * them.
 */
#include "screens/SimpleEvents.h"

#include "engine/core/ComponentRegistry.h"

void SimpleEvents::Describe(engine::Fields<SimpleEvents>& f) {
    f("awake", &SimpleEvents::awake);
    f("start", &SimpleEvents::start);
    f("enable", &SimpleEvents::enable);
    f("disable", &SimpleEvents::disable);
    f("destroyed", &SimpleEvents::destroyed);
}

ZEN_COMPONENT(SimpleEvents);
