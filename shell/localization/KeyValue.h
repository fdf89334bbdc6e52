#pragma once
// KeyValue: one entry of a text table (a key and one of its values), or one placeholder value of
// a localised label (a name and the text that replaces "{{name}}").

#include <string>

#include "engine/core/ReflectionFwd.h"

struct KeyValue {
    std::string key;
    std::string value;

    static void Describe(engine::Fields<KeyValue>& f);
};
