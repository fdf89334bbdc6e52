/*
 * Judges a mirror hint by matching the mirror control's selected ID against the authored number.
 */
#include "hints/ChildClassMirrorHelperCondition.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"

namespace ChildClass::HelperCondition {

bool MirrorHelperCondition::Condition(GHelperCondition<Watch>& condition) {
    condition.SetItem(Watched());
    const Watch* mirrors = condition.GetItem();
    // The match is exact and valueCompareType is not consulted: with compareValue 2 only a
    // selectedID of 2 passes. No mirror control gives false.
    return mirrors && mirrors->selectedID == compareValue;
}

void MirrorHelperCondition::Describe(engine::Fields<MirrorHelperCondition>& f) { f.Inherit<GamePlayHelperCondition>(); }

ZEN_COMPONENT_NAMED(MirrorHelperCondition, "ChildClass.HelperCondition.MirrorHelperCondition");

}  // namespace ChildClass::HelperCondition
