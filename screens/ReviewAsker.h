#pragma once
// ReviewAsker: asks for a rating after some level wins. Every won level adds one to the stored
// win count ("GAME_WON"); the prompt comes when the count reaches the next threshold of
// reviewAskRate (its position is stored under "REVIEW_CHECK"), once per threshold. A count already
// past the next threshold (thresholds changed, wins counted elsewhere) stops the prompts until the
// asker is created again, which then goes on from the following threshold. With thresholds
// [3, 10]: the 3rd and the 10th win ask, the 11th does not.
//
// The prompt is the store's own review dialog where the platform has one and
// showNativeAndroidReview is set (through the in-app review manager, asked 0.5 s after the win);
// otherwise, as on the desktop, the game's own rating view (reviewView).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Services.h"

class InAppReviewManager;

class ReviewAsker : public engine::Component {
public:
    std::vector<int> reviewAskRate;  // win counts that ask, increasing
    engine::Ref<engine::GameObject> reviewView;
    bool showNativeAndroidReview = false;
    engine::Ref<InAppReviewManager> inAppReviewManager;

    // Raised whenever the count or the threshold position changes (the ReviewDemo screen).
    static engine::Event<>& TestEventForUI() { return engine::CurrentService<Hub>().TestEventForUI; }

    // A level was won: counts it and, when due, asks for the rating.
    void OnLevelWon();
    // The count `wins` against the next threshold (advances it; see above).
    bool CheckEligible(int wins);
    int currentIndex() const { return index_; }
    bool limitReached() const { return limitReached_; }

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<ReviewAsker>& f);

private:
    void ShowReview();

    int index_ = 0;
    bool limitReached_ = false;
    engine::SubscriptionSet bindings_;

    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct Hub {
        engine::Event<> TestEventForUI;
    };
};
