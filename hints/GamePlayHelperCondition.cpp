/*
 * Finds and remembers the object a hint condition watches. Start and the concrete Condition
 * methods go through Watched, so whichever runs first does the search and later calls reuse the
 * result. The authored fields are bound here too; each concrete condition decides which of them it
 * reads.
 */
#include "hints/GamePlayHelperCondition.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "hints/AccelerationHelperForTrafficLight.h"
#include "hints/CameraHelperCondition.h"
#include "hints/MirrorHelperCondition.h"
#include "hints/PlayerGameManagerGamePlayHelperCondition.h"

template <typename T>
void GamePlayHelperCondition<T>::Start() {
    // Called for its side effects: the object is found, or its absence logged, without waiting for
    // the hint's first poll.
    Watched();
}

template <typename T>
T* GamePlayHelperCondition<T>::Watched() {
    // The container is tested first, so a known object costs no gate check or search; one that has
    // gone reads as null and is searched for again.
    if (!conditionCriteriaInputContainer && search_.Due(gameObject().world().typeGeneration<T>()))
        conditionCriteriaInputContainer = engine::FindObjectOfType<T>();
    if (!conditionCriteriaInputContainer && !reportedMissing_) {
        // Not cleared afterwards, so a condition polled every frame logs a missing object once,
        // not once per frame.
        reportedMissing_ = true;
        engine::Log::Error("{} on '{}': the scene has no active {} to watch, so the hint waits; give the level one or set "
                           "conditionCriteriaInputContainer",
                           TypeName(), name(), engine::ShortTypeName(typeid(T)));
    }
    return conditionCriteriaInputContainer.Get();
}

template <typename T>
void GamePlayHelperCondition<T>::Describe(engine::Fields<GamePlayHelperCondition>& f) {
    f("toSatisfyCondition", &GamePlayHelperCondition::toSatisfyCondition);
    f("valueCompareType", &GamePlayHelperCondition::valueCompareType);
    f("compareValue", &GamePlayHelperCondition::compareValue);
    f("conditionCriteriaInputContainer", &GamePlayHelperCondition::conditionCriteriaInputContainer);
}

template class GamePlayHelperCondition<PlayerGameManagerGamePlayHelperCondition::Watch>;
template class GamePlayHelperCondition<CameraHelperCondition::Watch>;
template class GamePlayHelperCondition<MirrorHelperCondition::Watch>;
template class GamePlayHelperCondition<AccelerationHelperForTrafficLight::Watch>;
