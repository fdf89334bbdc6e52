/*
 * Plays one coroutine that fakes the end of a level from authored values. It first sets the level
 * clock, then raises the optional notice, then drives the result screen through the same calls for
 * success or failure, and finally invokes onShown. The fake GamePlayData is a local value, so the
 * run's own data is not written here.
 */
#include "progression/ResultScreenPreview.h"

#include "core/GamePlayData.h"
#include "core/GamePlayManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "progression/StarSystemHandler.h"

namespace Script::LicenseLevel {

void ResultScreenPreview::Start() {
    // An authored reference wins; the scene is searched only when none is set.
    if (!results) results = engine::FindObjectOfType<GameoverUIHandler>(true);
    StartCoroutine(EShow());
}

engine::Routine ResultScreenPreview::EShow() {
    co_await engine::RealSeconds(delay);
    // The level clock shows the time the level ended at; it stops on a pass, as a completion stops it.
    if (StarSystemHandler* clock = engine::FindObjectOfType<StarSystemHandler>(); clock && time > 0.0f) {
        clock->currentTime = time;
        co_await engine::NextFrame();
        // With timer false the clock's loop ends at its next check, so currentTime stops growing.
        if (outcome == EPreviewOutcome::Success) clock->timer = false;
    }
    GamePlayManager* hub = GamePlayManager::Instance();
    if (!noticeText.empty() && hub)
        hub->OnTrafficRule().Invoke(noticeText, ETrafficRuleState::TrafficRuleSuccess);
    GameoverUIHandler* screen = results.Get();
    if (outcome != EPreviewOutcome::None && !screen)
        engine::Log::Error("ResultScreenPreview on '{}': the scene has no result screen (GameoverUIHandler)",
                           name());
    if (screen && outcome == EPreviewOutcome::Success) {
        GamePlayData data;
        data.NumberOfStars = stars;
        data.TimeTakenToFinish = time;
        // With time 42 and bestTime 0 the best time shown is 42; with bestTime 38 it is 38.
        screen->UpdateGameCompleteUI(data, bestTime > 0.0f ? bestTime : time);
        screen->PlaySound(screen->gameSuccessClip);
    } else if (screen && outcome == EPreviewOutcome::Failed) {
        if (hub) hub->OnTrafficRule().Invoke(ruleText, ETrafficRuleState::TrafficRuleFailed);
        screen->HandleLevelFailed(ruleText);
    }
    // Reached for each outcome, also for None and when no result screen was found.
    onShown.Invoke();
}

void ResultScreenPreview::Describe(engine::Fields<ResultScreenPreview>& f) {
    f("results", &ResultScreenPreview::results);
    f("outcome", &ResultScreenPreview::outcome);
    f("stars", &ResultScreenPreview::stars);
    f("time", &ResultScreenPreview::time);
    f("bestTime", &ResultScreenPreview::bestTime);
    f("ruleText", &ResultScreenPreview::ruleText);
    f("noticeText", &ResultScreenPreview::noticeText);
    f("delay", &ResultScreenPreview::delay);
    f("onShown", &ResultScreenPreview::onShown);
}

ZEN_COMPONENT(ResultScreenPreview);

}  // namespace Script::LicenseLevel
