/*
 * Lists both strings of an entry for reflection by name.
 */
#include "shell/localization/KeyValue.h"

#include "engine/core/Reflection.h"

void KeyValue::Describe(engine::Fields<KeyValue>& f) {
    f("key", &KeyValue::key);
    f("value", &KeyValue::value);
}
