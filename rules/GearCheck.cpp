/*
 * Tests the current gear against the asset's threshold with a strict comparison.
 */
#include "rules/GearCheck.h"

#include "engine/core/Reflection.h"
#include "rules/PlayerGameManager.h"

namespace Script::TrafficRuleSystem {

bool GearCheck::SatisfiedCondition(PlayerGameManager& m) const {
    const int gear = m.GearIndex();
    // With gearIndex 1, gear 1 satisfies only EqualsTo; GreaterThan first holds at gear 2,
    // LesserThan at gear 0 and below.
    switch (numberType) {
        case ENumberType::GreaterThan:
            return gear > gearIndex;
        case ENumberType::LesserThan:
            return gear < gearIndex;
        case ENumberType::EqualsTo:
            return gear == gearIndex;
    }
    return false;
}

ZEN_ASSET(GearCheck);

}  // namespace Script::TrafficRuleSystem

void Script::TrafficRuleSystem::GearCheck::Describe(engine::Fields<GearCheck>& f) {
    f.Inherit<TriggerConditions>();
}
