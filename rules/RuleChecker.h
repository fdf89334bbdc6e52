#pragma once
// RuleChecker: a rule zone, a trigger volume on a stretch of road that drives the stretch's
// RulesManager (normally the zone's parent). The kinds decide what entering and leaving mean:
// RulesEnterChecker starts the checking, RulesExitChecker and RulesFullExitChecker stop it; the
// stop line of a traffic light is a zone of the same family.
//
// Only colliders whose tag is listed in colliderTag count. The first counted collider to enter
// sets _check and calls OnEnterCheck; further entries are ignored until a counted collider
// leaves, which calls OnExitCheck, then OnTriggerPureExitCheck, and clears _check. So two
// colliders of one car entering together count once.
//
// A reset to checkpoint clears _check, runs OnExitCheck (as if the car had left), then
// OnResetExtras. Subclasses that override Start or OnDestroy must call this class's version,
// which takes and drops the reset subscription.

#include <functional>
#include <string>
#include <vector>

#include "core/ETrafficRuleState.h"
#include "core/ICheckPointReset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"

namespace engine {
class Collider;
}

namespace Script::TrafficRuleSystem {

class RulesManager;

class RuleChecker : public engine::Component, public InterfaceHolder::ICheckPointReset {
public:
    // The manager this zone drives; when not authored, the nearest one on this object or an
    // ancestor, found on the first frame.
    engine::Ref<RulesManager> myRulesManager;
    // The zone's rule text, sent with every notice the zone raises (empty: no notice).
    std::string rulesToFollow = "Move In Straight Line";
    // Tags of the colliders that count (normally the player vehicle's tag).
    std::vector<std::string> colliderTag;
    // A counted collider is inside.
    bool _check = false;

    void ResetOperator() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;

    virtual void OnEnterCheck(engine::Collider& other) = 0;
    virtual void OnExitCheck() = 0;
    virtual void OnTriggerPureExitCheck() = 0;
    virtual void OnResetExtras() = 0;

    // When this zone's object is active in the hierarchy: raises GamePlayManager.OnTrafficRule
    // with rulesToFollow and `state` (unless the text is empty), starts the manager's check loop
    // when there is a manager, then runs `callback` (if any). Does nothing at all otherwise.
    void OnNotificationCall(const std::function<void()>& callback, ETrafficRuleState state);
    // Starts the manager's check loop, hosted by this zone: it stops if this zone's object is
    // deactivated or destroyed, and ends by itself once the manager has no player.
    void CallCheckRule();
    // The collider carries one of the tags of colliderTag (an empty list matches nothing).
    bool CheckTagOfCollide(const engine::Collider& other) const;

    static void Describe(engine::Fields<RuleChecker>& f);

protected:
    // The manager lets its car go (its check loops end at their next step).
    void ReleaseManagerPlayer();

private:
    engine::Subscription resetSubscription_;
};

}  // namespace Script::TrafficRuleSystem
