#pragma once
// GamePlayHelperCondition<T>: decides when the player has done what a hint asks, by watching one
// object of type T (the car's telemetry, the camera, the mirror control or a traffic light).
//
// The watched object is conditionCriteriaInputContainer: authored, or found in the scene on the
// condition's first frame. A hint may ask before that first frame (both start in the same frame,
// in any order), so Watched() also finds it on demand; the search runs only while none is known,
// and then only after the scene changed.
//
// Concrete conditions store the watched object in the holder first, then test. The template's
// member bodies live in GamePlayHelperCondition.cpp, instantiated there for the four watched
// types, so this header stays free of the content reader.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SearchGate.h"
#include "engine/core/ReflectionFwd.h"
#include "hints/EValueCompareType.h"
#include "hints/GHelperCondition.h"

template <typename T>
class GamePlayHelperCondition : public engine::Component {
public:
    bool toSatisfyCondition = false;
    EValueCompareType valueCompareType = EValueCompareType::LesserThan;
    int compareValue = 0;
    engine::Ref<T> conditionCriteriaInputContainer;

    void Start() override;
    // True when the player has done what the hint asks.
    virtual bool Condition(GHelperCondition<T>& condition) = 0;
    // The watched object (null, logged once, when the scene has none).
    T* Watched();

    static void Describe(engine::Fields<GamePlayHelperCondition>& f);

private:
    bool reportedMissing_ = false;
    engine::SearchGate search_;
};
