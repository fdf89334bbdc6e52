/*
 * Judges a braking hint from the watched car's brake state and speed, both read in the same call.
 */
#include "hints/BrakeHelperCondition.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"

bool BrakeHelperCondition::Condition(GHelperCondition<Watch>& condition) {
    condition.SetItem(Watched());
    const Watch* car = condition.GetItem();
    if (!car) return false;
    // Both parts must hold in one poll: with toSatisfyCondition true, braking at speed 3 fails and
    // braking at speed 0 passes.
    return car->HasBraked() == toSatisfyCondition && car->CurrentSpeed() <= 0;
}

void BrakeHelperCondition::Describe(engine::Fields<BrakeHelperCondition>& f) { f.Inherit<GamePlayHelperCondition>(); }

ZEN_COMPONENT(BrakeHelperCondition);
