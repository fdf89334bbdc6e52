/*
 * Tests the watched car's gear for a hint: Condition stores the car in the condition object, reads
 * it back and compares its GearIndex; without a car it is false.
 */
#include "hints/GearHelperCondition.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"

bool GearHelperCondition::Condition(GHelperCondition<Watch>& condition) {
    condition.SetItem(Watched());
    const Watch* car = condition.GetItem();
    if (!car) return false;
    return CompareByType(valueCompareType, car->GearIndex(), compareValue, false);
}

void GearHelperCondition::Describe(engine::Fields<GearHelperCondition>& f) { f.Inherit<GamePlayHelperCondition>(); }

ZEN_COMPONENT(GearHelperCondition);
