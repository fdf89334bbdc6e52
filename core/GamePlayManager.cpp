/*
 * Registers the rule-event hub as a component and describes its six events by name, after the
 * fields of its Singleton base; raising them is left to callers.
 */
#include "core/GamePlayManager.h"

#include "engine/core/ComponentRegistry.h"

void GamePlayManager::Describe(engine::Fields<GamePlayManager>& f) {
    Singleton::Describe(f);
    f("onTrafficRule", &GamePlayManager::onTrafficRule);
    f("onParked", &GamePlayManager::onParked);
    f("onStop", &GamePlayManager::onStop);
    f("onParkedHelper", &GamePlayManager::onParkedHelper);
    f("onParkedHelperFinish", &GamePlayManager::onParkedHelperFinish);
    f("onNotificationCall", &GamePlayManager::onNotificationCall);
}

ZEN_COMPONENT(GamePlayManager);
