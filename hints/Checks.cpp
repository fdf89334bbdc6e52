/*
 * Shows and hides the pointing hands of a check, and finds the object the check reads. Both hand
 * functions skip hands that are gone and split the rest by whether a GamePlayUIHelperChildObject
 * is found above them: that element does the work if so, otherwise the hand's own object is
 * switched on or off.
 */
#include "hints/Checks.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "hints/GamePlayUIHelperChildObject.h"
#include "rules/PlayerGameManager.h"
#include "screens/UiAnimator.h"

void ShowCheckHands(const std::vector<engine::Ref<UiAnimator>>& hands, const std::string& animationName) {
    for (const auto& hand : hands) {
        UiAnimator* animator = hand.Get();
        if (!animator) continue;
        if (auto* element = animator->GetComponentInParent<GamePlayUIHelperChildObject>(true)) {
            element->PlayHelper(animationName);
            continue;
        }
        animator->gameObject().SetActive(true);
        animator->Play(animationName);
    }
}

void HideCheckHands(const std::vector<engine::Ref<UiAnimator>>& hands) {
    for (const auto& hand : hands) {
        UiAnimator* animator = hand.Get();
        if (!animator) continue;
        animator->Stop();
        if (auto* element = animator->GetComponentInParent<GamePlayUIHelperChildObject>(true)) {
            // Only a playing element is stopped, so hiding hands that were not shown does not call
            // StopHelper.
            if (element->playing()) element->StopHelper();
            continue;
        }
        animator->gameObject().SetActive(false);
    }
}

template <typename T, typename V>
void Checks<T, V>::Start() {
    ReferenceNow();
}

template <typename T, typename V>
T* Checks<T, V>::ReferenceNow() {
    // A reference already set wins; the lookup runs only while it is empty, and its find is kept
    // for later calls. The result may still be null.
    if (!Reference) Reference = found_.Get(gameObject().world());
    return Reference.Get();
}

template <typename T, typename V>
void Checks<T, V>::Describe(engine::Fields<Checks>& f) {
    f("Reference", &Checks::Reference);
    f("referenceValue", &Checks::referenceValue);
}

template class Checks<Script::TrafficRuleSystem::PlayerGameManager, int>;
