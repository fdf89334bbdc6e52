/*
 * Forwards calls from rule code to three scene singletons. Each public call goes through a
 * file-local getter, which looks the instance up afresh and reports a null one; the call then
 * skips its work. Only the "already reported" flags are kept between calls, so a service that
 * appears later is used from the next call on.
 */
#include "rules/LevelServices.h"

#include "core/GamePlayManager.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "core/GlobalVariable.h"
#include "engine/core/Log.h"

namespace Script::TrafficRuleSystem {
namespace {

// Logs the missing service once per run.
void ReportMissing(bool& reported, const char* service) {
    // Each getter passes its own static flag, so reporting one missing service does not silence
    // the report for another.
    if (reported) return;
    reported = true;
    engine::Log::Error(
        "The level scene has no {}, so the traffic rules cannot report through it; add a {} to the "
        "level scene",
        service, service);
}

GlobalVariable* Flag() {
    static bool reported = false;
    GlobalVariable* g = GlobalVariable::Instance();
    if (!g) ReportMissing(reported, "GlobalVariable");
    return g;
}

GamePlayManager* Hub() {
    static bool reported = false;
    GamePlayManager* g = GamePlayManager::Instance();
    if (!g) ReportMissing(reported, "GamePlayManager");
    return g;
}

GlobalTrafficRuleEventHandler* Outcome() {
    static bool reported = false;
    GlobalTrafficRuleEventHandler* g = GlobalTrafficRuleEventHandler::Instance();
    if (!g) ReportMissing(reported, "GlobalTrafficRuleEventHandler");
    return g;
}

}  // namespace

bool LevelServices::HasViolatedARule() {
    GlobalVariable* g = Flag();
    // Without the service the answer is the same as when no rule has been broken.
    return g && g->HasViolatedARule();
}

void LevelServices::SetHasViolatedARule(bool value) {
    if (GlobalVariable* g = Flag()) g->SetHasViolatedARule(value);
}

void LevelServices::RaiseTrafficRule(const std::string& text, ETrafficRuleState state) {
    if (GamePlayManager* g = Hub()) g->OnTrafficRule().Invoke(text, state);
}

void LevelServices::RaiseStop(const std::string& text, ETrafficRuleState state, float seconds) {
    if (GamePlayManager* g = Hub()) g->OnStop().Invoke(text, state, seconds);
}

void LevelServices::OnLevelFailedCall(const std::string& ruleText) {
    if (GlobalTrafficRuleEventHandler* g = Outcome()) g->OnLevelFailedCall(ruleText);
}

void LevelServices::SetGameStateFailed() {
    // Writes the state field directly; unlike OnLevelFailedCall, this calls no method of the
    // handler.
    if (GlobalTrafficRuleEventHandler* g = Outcome()) g->gamePlayData.GameState = EGameState::LevelFailed;
}

}  // namespace Script::TrafficRuleSystem
