#pragma once
// RulesManager: the rules of one stretch of road. The stretch's enter zones hand it the car that
// entered (its telemetry); while it has one, check loops test the rules in list order over and
// over, and the first broken rule fails the level with that rule's name. An exit zone, a reset
// or a failure takes the car away again, which ends every loop at its next step.
//
// A check loop (ECheckRuleViolation) is started by a zone and hosted by it. Each pass: end when
// there is no car; wait waitTimeBeforeCallingRuleViolation seconds; test; wait for the next
// frame. With a wait of 0 the rules are tested once per frame, the first time in the frame after
// the loop started (never in the middle of the zone callback that started it, so an exit zone
// that clears the car also keeps a broken rule from being tested).
//
// Several loops may run at once (one per enter zone entered, and short-lived ones started by
// exit zones); they share the car. The first to see a broken rule raises the failure; any other
// finds the violation flag set and only takes the car away.

#include <vector>

#include "core/ICheckPointReset.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"
#include "rules/Rules.h"

namespace Script::TrafficRuleSystem {

class PlayerGameManager;
class RulesEnterChecker;

class RulesManager : public engine::Component, public InterfaceHolder::ICheckPointReset {
public:
    // Tested in list order.
    std::vector<engine::AssetRef<Rules>> setOfRulesToFollow;
    // Raised after a failed test (also by the pass that only stops after a failure).
    engine::SerializedEvent<> onRuleViolationEvents;
    // Pause before each test, seconds.
    float waitTimeBeforeCallingRuleViolation = 0.0f;
    // Result of the last test.
    bool conditionFailed = false;
    // The rule that failed the last test.
    engine::AssetRef<Rules> violatedRule;

    // The car on the stretch; null means nobody is on it and checking stops.
    Script::TrafficRuleSystem::PlayerGameManager* PlayerGameManager() const;
    void SetPlayerGameManager(Script::TrafficRuleSystem::PlayerGameManager* player);
    // The enter zone that handed the manager its car (null while idle), so that a continue from a
    // checkpoint on this stretch can arm it again the same way.
    RulesEnterChecker* ArmedBy() const;
    void SetArmedBy(RulesEnterChecker* zone);

    // Tests the rules in list order against the car; stops at the first broken one (kept in
    // violatedRule). True when one is broken; false with no car or no rules. A rule whose test
    // throws (an unknown comparison kind) lets the exception through.
    bool AnyRulesFailed();
    // Keeps `rule` in violatedRule and returns whether the car keeps it (true with no car).
    bool SatisfyRule(const engine::AssetRef<Rules>& rule);
    // The check loop (see above). Start it through a zone (RuleChecker::CallCheckRule).
    engine::Routine ECheckRuleViolation();
    // Fails the level with violatedRule's name, unless a rule was already violated, in which
    // case it only takes the car away.
    void OnRuleViolation();
    void ResetOperator() override;

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<RulesManager>& f);

private:
    engine::Ref<Script::TrafficRuleSystem::PlayerGameManager> player_;
    engine::Ref<RulesEnterChecker> armedBy_;
    engine::Subscription resetSubscription_;
};

}  // namespace Script::TrafficRuleSystem
