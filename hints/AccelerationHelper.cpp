/*
 * Judges a speed hint each time it is polled: the watched car goes into the holder first, then its
 * current speed is compared with the authored value.
 */
#include "hints/AccelerationHelper.h"

#include <stdexcept>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

bool AccelerationHelper::Condition(GHelperCondition<Watch>& condition) {
    condition.SetItem(Watched());
    const Watch* car = condition.GetItem();
    if (!car) return false;
    // For the types let through here, CompareByType's last argument is the answer only for an
    // unknown number. With LesserThan and 30, speed 29 passes and 30 does not.
    if (valueCompareType != EValueCompareType::NotEqualsTo)
        return CompareByType(valueCompareType, car->CurrentSpeed(), compareValue, false);
    engine::Log::Error("AccelerationHelper on '{}': NotEqualsTo is not a speed comparison; use LesserThan, GreaterThan "
                       "or EqualsTo",
                       name());
    throw std::logic_error("AccelerationHelper: NotEqualsTo is not implemented for speeds");
}

void AccelerationHelper::Describe(engine::Fields<AccelerationHelper>& f) { f.Inherit<GamePlayHelperCondition>(); }

ZEN_COMPONENT(AccelerationHelper);
