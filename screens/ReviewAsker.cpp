/*
 * Counts level wins in the stored preferences and decides after each one whether to ask for a
 * rating. A win event leads to OnLevelWon, which saves the count, lets CheckEligible compare it
 * with the current threshold and calls ShowReview when that agrees. index_ mirrors the stored
 * threshold position, while limitReached_ lasts only as long as this object.
 */
#include "screens/ReviewAsker.h"

#include <algorithm>

#include "core/GlobalTrafficRuleEventHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/ReviewClient.h"
#include "screens/InAppReviewManager.h"
#include "shell/save/SaveKeys.h"

void ReviewAsker::Start() {
    index_ = std::max(0, engine::PlayerPrefs::GetInt(SaveKeys::ReviewCheck, 0));
    if (GlobalTrafficRuleEventHandler* outcome = GlobalTrafficRuleEventHandler::Instance())
        bindings_ += outcome->onLevelSuccessEvent.Subscribe([this] { OnLevelWon(); });
    else
        engine::Log::Warning("ReviewAsker on '{}': no level outcome in this scene, so no win is counted", name());
}

void ReviewAsker::OnDestroy() { bindings_.Clear(); }

void ReviewAsker::OnLevelWon() {
    const int wins = engine::PlayerPrefs::GetInt(SaveKeys::GameWon, 0) + 1;
    engine::PlayerPrefs::SetInt(SaveKeys::GameWon, wins);
    // Raised after the count is stored, because listeners read it back from the preferences.
    TestEventForUI().Raise();
    engine::Log::Info("Highscored {}", wins);
    if (!CheckEligible(wins)) return;
    engine::Log::Info("SHOW REVIEW");
    ShowReview();
}

// Not a plain query: reaching a threshold advances and stores the position. With [3, 10] at
// position 0, 3 wins return true and store 1. A first check at 5 wins also stores 1 but sets
// limitReached_, so this asker returns false even at 10.
bool ReviewAsker::CheckEligible(int wins) {
    if (reviewAskRate.empty()) return false;
    const int last = static_cast<int>(reviewAskRate.size()) - 1;
    index_ = std::clamp(index_, 0, last);  // a stored position from a longer list
    const int threshold = reviewAskRate[static_cast<std::size_t>(index_)];
    if (wins < threshold) return false;
    ++index_;
    if (wins > threshold) limitReached_ = true;
    // Past the end the position stays on the last threshold, which later wins exceed and so do not
    // ask again.
    index_ = std::min(index_, last);
    // Stored for a passed-over threshold too: the asker created next time goes on from the
    // following one instead of finding itself past the same threshold for ever.
    engine::PlayerPrefs::SetInt(SaveKeys::ReviewCheck, index_);
    TestEventForUI().Raise();
    return !limitReached_;
}

void ReviewAsker::ShowReview() {
    // The store route needs the flag, a supporting platform and a manager; if one is missing, the
    // game's own view is used.
    if (showNativeAndroidReview && engine::sdk::ReviewClient::IsAvailable()) {
        if (InAppReviewManager* m = inAppReviewManager.Get()) {
            m->InitializeReviewManager();
            m->AskForReviewAfter(InAppReviewManager::kAskDelay);
            return;
        }
    }
    if (engine::GameObject* view = reviewView.Get())
        view->SetActive(true);
    else
        engine::Log::Warning("ReviewAsker on '{}': no rating view to show", name());
}

void ReviewAsker::Describe(engine::Fields<ReviewAsker>& f) {
    f("reviewAskRate", &ReviewAsker::reviewAskRate);
    f("reviewView", &ReviewAsker::reviewView);
    f("showNativeAndroidReview", &ReviewAsker::showNativeAndroidReview);
    f("inAppReviewManager", &ReviewAsker::inAppReviewManager);
}

ZEN_COMPONENT(ReviewAsker);
