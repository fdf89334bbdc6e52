/*
 * Times a level run and turns the time into stars. Start subscribes StopTimer to the completion
 * event and starts a coroutine that adds up frame times. On completion, FinalizeTimer finds the
 * entry of the built layout, subtracts its allowance and lets CalculateStar grade the result. Time
 * and stars travel to the result screen through the shared gamePlayData.
 */
#include "progression/StarSystemHandler.h"

#include "core/GlobalTrafficRuleEventHandler.h"
#include "core/GlobalVariable.h"
#include "core/ILevelIdSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Script::LicenseLevel {

void StarSystemHandler::Start() {
    _cTimerRoutine = {};
    levelSetter_.Get(gameObject().world());
    if (GameEvent* events = GameEvent::Instance()) {
        stopLink_ = events->calculateLevelComplete.Subscribe(
            [this](int id, GameEvent::Continuation callback) { StopTimer(id, callback); });
    } else {
        engine::Log::Error(
            "StarSystemHandler on '{}': the scene has no GameEvent, so a completed course is not "
            "timed; add a GameEvent to the level scene",
            name());
    }
    StartTimer();
}

void StarSystemHandler::OnDisable() {
    // The subscribed lambda holds this, so the link is dropped before the component can go away.
    stopLink_.Reset();
}

void StarSystemHandler::StartTimer() {
    timer = true;
    if (!_cTimerRoutine)
        _cTimerRoutine = StartCoroutine(EStartTime());
    else
        _cTimerRoutine = {};
}

engine::Routine StarSystemHandler::EStartTime() {
    // Clearing timer from outside also ends the loop at its next check; ResultScreenPreview stops
    // the clock that way.
    while (timer) {
        currentTime += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
}

void StarSystemHandler::StopTimer(int /*id*/, const GameEvent::Continuation& callback) {
    if (_cTimerRoutine) StopCoroutine(_cTimerRoutine);
    FinalizeTimer([this] {
        _cTimerRoutine = {};
        timer = false;
    });
    // Called last, so whatever the continuation sets off finds the time and stars already stored.
    if (callback) callback();
}

void StarSystemHandler::FinalizeTimer(const std::function<void()>& after) {
    if (const ILevelIdSource* levelSetter = levelSetter_.Get(gameObject().world()))
        receivedLevelID = levelSetter->GetReceivedLevelID();
    else
        engine::Log::Error(
            "StarSystemHandler on '{}': the scene has no level setter, so the thresholds of layout {} "
            "are used",
            name(), receivedLevelID);
    for (const engine::Ref<StarSystemInformationGiver>& ref : starSystemInformation) {
        const StarSystemInformationGiver* entry = ref.Get();
        // The first entry with the layout's number is used; when none matches, currentTime and
        // receivedStars stay as they were.
        if (!entry || entry->id != receivedLevelID) continue;
        // Changed in place, so this must happen once per run: 65 s with an allowance of 5 s
        // becomes 60 s, and that value is stored and graded.
        currentTime -= entry->Offset();
        if (GlobalTrafficRuleEventHandler* outcome = GlobalTrafficRuleEventHandler::Instance())
            outcome->gamePlayData.TimeTakenToFinish = currentTime;
        CalculateStar(*entry);
        break;
    }
    if (after) after();
}

void StarSystemHandler::CalculateStar(const StarSystemInformationGiver& entry) {
    const float t = currentTime;
    const glm::vec3& limits = entry.TimerFrame();
    // A rule broken at any time during the run counts, also one the player continued past: the
    // continue clears the violation flag, but every violation also marks the run's GamePlayData
    // as failed, and nothing clears that.
    const GlobalVariable* flags = GlobalVariable::Instance();
    GlobalTrafficRuleEventHandler* outcome = GlobalTrafficRuleEventHandler::Instance();
    const bool violated = (flags && flags->HasViolatedARule()) ||
                          (outcome && outcome->gamePlayData.GameState == EGameState::LevelFailed);
    int stars = 3;
    // Tested from the largest limit down, since a time above x is also above y and z. With limits
    // (90, 60, 40), 95 s gives 0 stars, 75 s gives 1, exactly 60 s gives 2 and exactly 40 s gives
    // 3.
    if (t > limits.x || violated)
        stars = 0;
    else if (t > limits.y)
        stars = 1;
    else if (t > limits.z)
        stars = 2;
    receivedStars = stars;
    if (outcome)
        outcome->gamePlayData.NumberOfStars = stars;
    else
        engine::Log::Error(
            "StarSystemHandler on '{}': the scene has no GlobalTrafficRuleEventHandler, so the result "
            "({} stars) reaches no result screen",
            name(), stars);
}

void StarSystemHandler::Describe(engine::Fields<StarSystemHandler>& f) {
    f("starSystemInformation", &StarSystemHandler::starSystemInformation);
}

ZEN_COMPONENT(StarSystemHandler);

}  // namespace Script::LicenseLevel
