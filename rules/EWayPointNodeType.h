#pragma once
// Whether a guidance marker is visible from the start (MainNode) or shown by its parent marker
// (ChildNode); a reset to checkpoint shows main markers and hides child markers again.

#include "rules/KnownEnumCodec.h"

namespace Script::TrafficRuleSystem {

enum class EWayPointNodeType {
    MainNode = 0,
    ChildNode = 1,
};

constexpr bool IsKnownValue(EWayPointNodeType t) {
    return t == EWayPointNodeType::MainNode || t == EWayPointNodeType::ChildNode;
}
constexpr const char* KnownValuesText(EWayPointNodeType) {
    return "MainNode 0, ChildNode 1";
}

}  // namespace Script::TrafficRuleSystem

template <>
struct engine::FieldCodec<Script::TrafficRuleSystem::EWayPointNodeType>
    : Script::TrafficRuleSystem::KnownEnumCodec<Script::TrafficRuleSystem::EWayPointNodeType> {};
