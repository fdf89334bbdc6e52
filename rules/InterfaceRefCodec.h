#pragma once
// How content sets an InterfaceRef field (see InterfaceRef.h): needed by the .cpp that describes
// such a field, kept out of InterfaceRef.h so that headers declaring the field stay light.

#include "engine/core/Reflection.h"
#include "rules/InterfaceRef.h"

namespace engine {

template <typename I>
struct FieldCodec<Script::TrafficRuleSystem::InterfaceRef<I>> {
    using Value = Script::TrafficRuleSystem::InterfaceRef<I>;
    static bool Read(const Json& j, Value& v, LoadContext& ctx) {
        DeferComponentRef(
            j, ctx,
            [&v](Component* c) {
                if (!c) {
                    v = nullptr;
                    return true;
                }
                return v.Bind(c);
            },
            [](GameObject& g) -> Component* {
                for (auto& c : g.components())
                    if (dynamic_cast<I*>(c.get())) return c.get();
                return nullptr;
            },
            "component implementing " + ShortTypeName(typeid(I)));
        return true;
    }
    static void Write(const Value& v, Json& out) { WriteNameOrNull(v.component() ? &v.component()->name() : nullptr, out); }
};

}  // namespace engine
