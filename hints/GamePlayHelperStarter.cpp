/*
 * Starts a chain of hints: Start launches a coroutine that waits delayToCall seconds and then
 * evaluates the first hint once. Later hints are not touched here.
 */
#include "hints/GamePlayHelperStarter.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "hints/AccelerationHelperForTrafficLight.h"
#include "hints/CameraHelperCondition.h"
#include "hints/GamePlayHelperExtrasController.h"
#include "hints/MirrorHelperCondition.h"
#include "hints/PlayerGameManagerGamePlayHelperCondition.h"

template <typename T>
void GamePlayHelperStarter<T>::Start() {
    StartCoroutine(EStart());
}

template <typename T>
engine::Routine GamePlayHelperStarter<T>::EStart() {
    co_await engine::Seconds(delayToCall);
    // Read after the wait, so the hint that counts is the one named when the delay ends, not at
    // the first frame.
    if (auto* first = firstHelper.Get())
        first->EValuateHelper();
    else
        engine::Log::Error("{} on '{}': firstHelper names no hint, so the chain never starts; name its first hint",
                           TypeName(), name());
}

template <typename T>
void GamePlayHelperStarter<T>::Describe(engine::Fields<GamePlayHelperStarter>& f) {
    f("firstHelper", &GamePlayHelperStarter::firstHelper);
    f("delayToCall", &GamePlayHelperStarter::delayToCall);
}

// A chain over another watched type needs its own line here, because the template bodies are not
// in the header.
template class GamePlayHelperStarter<PlayerGameManagerGamePlayHelperCondition::Watch>;
template class GamePlayHelperStarter<CameraHelperCondition::Watch>;
template class GamePlayHelperStarter<MirrorHelperCondition::Watch>;
template class GamePlayHelperStarter<AccelerationHelperForTrafficLight::Watch>;
