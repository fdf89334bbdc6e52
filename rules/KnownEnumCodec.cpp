/*
 * Reads, reports and writes enum values as plain integers for the codec template.
 */
#include "rules/KnownEnumCodec.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Reflection.h"

namespace Script::TrafficRuleSystem {

bool ReadEnumInteger(const engine::Json& j, long long& raw, engine::LoadContext& ctx) {
    return engine::FieldCodec<long long>::Read(j, raw, ctx);
}

// An authored 5 for ENumberType gives "5 is not a known value (GreaterThan 0, LesserThan 1,
// EqualsTo 2)".
void ReportUnknownEnumValue(long long raw, const char* known, engine::LoadContext& ctx) {
    ctx.Error(std::to_string(raw) + " is not a known value (" + known + ")");
}

void WriteEnumInteger(long long v, engine::Json& out) { out = v; }

}  // namespace Script::TrafficRuleSystem
