#pragma once
// InAppReviewManager: the store's in-app review dialog. InitializeReviewManager asks the store for
// a review ticket once; AskForReview launches the dialog with the ticket it has (and then drops
// it). Where the platform has no such dialog (the desktop) or no ticket arrived in time, the game's
// own rating view (fallbackView) is shown instead.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/sdk/ReviewClient.h"

class InAppReviewManager : public engine::Component {
public:
    static constexpr float kAskDelay = 0.5f;  ///< s between the request and the dialog

    engine::Ref<engine::GameObject> fallbackView;

    void InitializeReviewManager();
    void AskForReview();
    void AskForReviewAfter(float seconds);
    bool hasReviewInfo() const { return info_.valid; }

    static void Describe(engine::Fields<InAppReviewManager>& f);

private:
    engine::Routine EAskAfter(float seconds);
    void ShowFallback();

    bool initialised_ = false;
    engine::sdk::ReviewClient::ReviewInfo info_;
};
