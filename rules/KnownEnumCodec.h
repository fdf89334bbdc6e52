#pragma once
// KnownEnumCodec<E>: how content sets a field of an enumeration whose valid values are listed by
// IsKnownValue(E) and KnownValuesText(E) next to the enum. The authored integer is kept as it is
// (the code that meets an unknown value has its own defined reaction), and a value outside the
// list is reported with the file, object and field, so `zentaro validate` catches the typo.

#include <string>

#include "engine/core/Reflection.h"

namespace Script::TrafficRuleSystem {

template <typename E>
struct KnownEnumCodec {
    static bool Read(const engine::Json& j, E& v, engine::LoadContext& ctx) {
        long long raw = 0;
        if (!engine::FieldCodec<long long>::Read(j, raw, ctx)) return false;
        v = static_cast<E>(raw);
        if (!IsKnownValue(v))
            ctx.Error(std::to_string(raw) + " is not a known value (" + KnownValuesText(v) + ")");
        return true;
    }
    static engine::Json Write(E v) { return static_cast<long long>(v); }
};

}  // namespace Script::TrafficRuleSystem
