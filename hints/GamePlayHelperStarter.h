#pragma once
// GamePlayHelperStarter<T>: starts the first hint of a chain delayToCall seconds after its own
// first frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "hints/GamePlayHelper.h"

class GamePlayHelperExtrasController;

template <typename T>
class GamePlayHelperStarter : public engine::Component {
public:
    engine::Ref<GamePlayHelper<T, GamePlayHelperExtrasController>> firstHelper;
    float delayToCall = 0.5f;  ///< seconds

    void Start() override;

    static void Describe(engine::Fields<GamePlayHelperStarter>& f);

private:
    engine::Routine EStart();
};
