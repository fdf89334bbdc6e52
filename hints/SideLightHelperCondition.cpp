/*
 * Compares the watched car's turn state with the configured one each time the condition is
 * evaluated.
 */
#include "hints/SideLightHelperCondition.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"

bool SideLightHelperCondition::Condition(GHelperCondition<Watch>& condition) {
    condition.SetItem(Watched());
    const Watch* car = condition.GetItem();
    // Without a car the condition is not fulfilled, whichever state is configured.
    return car && car->TurnState() == sideLightState;
}

void SideLightHelperCondition::Describe(engine::Fields<SideLightHelperCondition>& f) {
    f.Inherit<GamePlayHelperCondition>();
    f("sideLightState", &SideLightHelperCondition::sideLightState);
}

ZEN_COMPONENT(SideLightHelperCondition);
