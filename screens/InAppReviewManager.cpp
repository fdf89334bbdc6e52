/*
 * Fetches a review ticket in advance and spends it on one launch of the store dialog, with a view
 * of the game's own as the substitute. InitializeReviewManager has to come first, since
 * AskForReview only uses a ticket that has already arrived in info_.
 */
#include "screens/InAppReviewManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void InAppReviewManager::InitializeReviewManager() {
    if (initialised_) return;
    // Set before the answer is known, so a failed request is not repeated.
    initialised_ = true;
    engine::sdk::ReviewClient::RequestReviewFlow([this](bool ok, engine::sdk::ReviewClient::ReviewInfo info) {
        if (ok) info_ = info;
    });
}

void InAppReviewManager::AskForReview() {
    if (!engine::sdk::ReviewClient::IsAvailable() || !info_.valid) {
        ShowFallback();
        return;
    }
    const engine::sdk::ReviewClient::ReviewInfo info = info_;
    // The ticket is cleared before the launch, so a second ask finds none and shows the fallback
    // view.
    info_ = {};
    engine::sdk::ReviewClient::LaunchReviewFlow(info, [](bool ok) {
        if (ok)
            engine::Log::Info("Finished Showing review panel");
        else
            engine::Log::Warning("Error while showing review panel");
    });
}

void InAppReviewManager::AskForReviewAfter(float seconds) { StartCoroutine(EAskAfter(seconds)); }

engine::Routine InAppReviewManager::EAskAfter(float seconds) {
    co_await engine::RealSeconds(seconds);
    AskForReview();
}

void InAppReviewManager::ShowFallback() {
    if (engine::GameObject* view = fallbackView.Get()) view->SetActive(true);
}

void InAppReviewManager::Describe(engine::Fields<InAppReviewManager>& f) {
    f("fallbackView", &InAppReviewManager::fallbackView);
}

ZEN_COMPONENT(InAppReviewManager);
