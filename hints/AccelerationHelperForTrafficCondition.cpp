/*
 * Judges a traffic-light hint by comparing one lamp flag of the watched light with the authored
 * one.
 */
#include "hints/AccelerationHelperForTrafficCondition.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"

bool AccelerationHelperForTrafficCondition::Condition(GHelperCondition<Watch>& condition) {
    condition.SetItem(Watched());
    const Watch* light = condition.GetItem();
    // With no light the answer is false even when toSatisfyCondition is false, so the hint keeps
    // waiting.
    return light && light->isGreen == toSatisfyCondition;
}

void AccelerationHelperForTrafficCondition::Describe(engine::Fields<AccelerationHelperForTrafficCondition>& f) {
    f.Inherit<GamePlayHelperCondition>();
}

ZEN_COMPONENT(AccelerationHelperForTrafficCondition);
