/*
 * Shows and hides the hand and the text line of a hint. The scene's hands are gathered once into a
 * map keyed by helperHandName, half a second after Start or at the first PlayHelperHand, whichever
 * comes first; show and stop calls then look hands up there. The text travels separately, as an
 * event on the notification line.
 */
#include "hints/GamePlayHelperExtrasController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void GamePlayHelperExtrasController::Start() {
    hands_.clear();
    StartCoroutine(ECollect());
}

engine::Routine GamePlayHelperExtrasController::ECollect() {
    co_await engine::Seconds(0.5);
    Collect();
}

void GamePlayHelperExtrasController::Collect() {
    if (ready_) return;
    // Only hands active and enabled at this moment enter the map; of two with the same name, the
    // one found later replaces the earlier.
    for (GamePlayUIHelperChildObject* hand : engine::FindObjectsOfType<GamePlayUIHelperChildObject>())
        if (hand->isActiveAndEnabled()) hands_[hand->helperHandName] = hand;
    ready_ = true;
}

GamePlayUIHelperChildObject* GamePlayHelperExtrasController::Hand(const std::string& childName) const {
    const auto it = hands_.find(childName);
    // Null for an unknown name and for a hand that has gone since it was gathered; both callers
    // then skip the hand.
    return it == hands_.end() ? nullptr : it->second.Get();
}

void GamePlayHelperExtrasController::PlayHelperHand(const std::string& childName, const std::string& animationName,
                                                    const std::string& message) {
    // A hint that comes before the half second is up (a chain started at once) still finds its hand.
    Collect();
    if (GamePlayUIHelperChildObject* hand = Hand(childName)) hand->PlayHelper(animationName);
    // Hand and text are independent: a missing hand does not hold back the text, nor an empty
    // message the hand.
    if (!message.empty())
        if (HelperNotification* line = notificationHandlerRef.Get())
            line->onCallNotification.Invoke(message, HelperNotification::ENotificationType::LogType, true);
}

void GamePlayHelperExtrasController::StopHelperHand(const std::string& childName) {
    if (HelperNotification* line = notificationHandlerRef.Get())
        line->onCallNotification.Invoke(std::string(), HelperNotification::ENotificationType::LogType, false);
    if (GamePlayUIHelperChildObject* hand = Hand(childName)) hand->StopHelper();
}

void GamePlayHelperExtrasController::Describe(engine::Fields<GamePlayHelperExtrasController>& f) {
    f("gamePlayUIHelperChild", &GamePlayHelperExtrasController::gamePlayUIHelperChild);
    f("notificationHandlerRef", &GamePlayHelperExtrasController::notificationHandlerRef);
}

ZEN_COMPONENT(GamePlayHelperExtrasController);
