#include "hints/ToggleCameraCondition.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"

void ToggleCameraCondition::Start() {
    if (const Watch* camera = Watched()) compareValue = camera->ActivePresetIndex;
}

bool ToggleCameraCondition::Condition(GHelperCondition<Watch>& condition) {
    condition.SetItem(Watched());
    const Watch* camera = condition.GetItem();
    if (!camera) return false;
    // The view of the first frame was not known yet: the first view the camera takes is the start.
    if (compareValue < 0) compareValue = camera->ActivePresetIndex;
    if (camera->ActivePresetIndex < 0) return false;
    toSatisfyCondition = camera->ActivePresetIndex != compareValue;
    return toSatisfyCondition;
}

void ToggleCameraCondition::Describe(engine::Fields<ToggleCameraCondition>& f) { f.Inherit<GamePlayHelperCondition>(); }

ZEN_COMPONENT(ToggleCameraCondition);
