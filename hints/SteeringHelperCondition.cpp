/*
 * Compares the car's rotating flag with the wanted value at each evaluation.
 */
#include "hints/SteeringHelperCondition.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"

bool SteeringHelperCondition::Condition(GHelperCondition<Watch>& condition) {
    condition.SetItem(Watched());
    const Watch* car = condition.GetItem();
    // A missing car gives false even when toSatisfyCondition is false, so it does not pass for a
    // car that is not rotating.
    return car && car->IsRotating() == toSatisfyCondition;
}

void SteeringHelperCondition::Describe(engine::Fields<SteeringHelperCondition>& f) {
    f.Inherit<GamePlayHelperCondition>();
}

ZEN_COMPONENT(SteeringHelperCondition);
