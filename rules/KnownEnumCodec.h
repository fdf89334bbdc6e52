#pragma once
// KnownEnumCodec<E>: how content sets a field of an enumeration whose valid values are listed by
// IsKnownValue(E) and KnownValuesText(E) next to the enum. The authored integer is kept as it is
// (the code that meets an unknown value has its own defined reaction), and a value outside the
// list is reported with the file, object and field, so `zentaro validate` catches the typo.

#include <type_traits>

#include "engine/core/ReflectionFwd.h"

namespace Script::TrafficRuleSystem {

// The JSON work, in KnownEnumCodec.cpp, so that the enum headers stay free of the JSON library.
// Reads an integer (a non-integer is reported and gives false).
bool ReadEnumInteger(const engine::Json& j, long long& raw, engine::LoadContext& ctx);
// Reports `raw` as not one of the values listed in `known`.
void ReportUnknownEnumValue(long long raw, const char* known, engine::LoadContext& ctx);
void WriteEnumInteger(long long v, engine::Json& out);

template <typename E>
struct KnownEnumCodec {
    static bool Read(const engine::Json& j, E& v, engine::LoadContext& ctx) {
        long long raw = 0;
        if (!ReadEnumInteger(j, raw, ctx)) return false;
        v = static_cast<E>(raw);
        if (!IsKnownValue(v)) ReportUnknownEnumValue(raw, KnownValuesText(v), ctx);
        return true;
    }
    static void Write(E v, engine::Json& out) { WriteEnumInteger(static_cast<long long>(v), out); }
};

}  // namespace Script::TrafficRuleSystem
