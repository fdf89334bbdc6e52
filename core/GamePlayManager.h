#pragma once
// GamePlayManager: the hub of in-level rule events. Rule zones, the route, parking bays and
// notice triggers raise them; the notice display listens. Every event can also carry listeners
// bound in the scene (they run before the ones added in code).

#include <string>

#include "core/ETrafficRuleState.h"
#include "shell/singletons/Singleton.h"
#include "engine/core/SerializedEvent.h"

class GamePlayManager : public Singleton<GamePlayManager> {
public:
    // Rule text and outcome of a rule check.
    engine::SerializedEvent<std::string, ETrafficRuleState>& OnTrafficRule() { return onTrafficRule; }
    // Parking notice: text, outcome, whether to show it.
    engine::SerializedEvent<std::string, ETrafficRuleState, bool>& OnParked() { return onParked; }
    // Timed-wait notice: text, outcome, seconds left.
    engine::SerializedEvent<std::string, ETrafficRuleState, float>& OnStop() { return onStop; }
    // A parking bay was parked / left after parking (scene-bound listeners only).
    engine::SerializedEvent<>& OnParkedHelper() { return onParkedHelper; }
    engine::SerializedEvent<>& OnParkedHelperFinish() { return onParkedHelperFinish; }
    // Information notice sent by scene-bound senders: text, outcome, whether to show it.
    engine::SerializedEvent<std::string, ETrafficRuleState, bool>& OnNotificationCall() { return onNotificationCall; }

    static void Describe(engine::Fields<GamePlayManager>& f);

private:
    engine::SerializedEvent<std::string, ETrafficRuleState> onTrafficRule;
    engine::SerializedEvent<std::string, ETrafficRuleState, bool> onParked;
    engine::SerializedEvent<std::string, ETrafficRuleState, float> onStop;
    engine::SerializedEvent<> onParkedHelper;
    engine::SerializedEvent<> onParkedHelperFinish;
    engine::SerializedEvent<std::string, ETrafficRuleState, bool> onNotificationCall;
};
