#pragma once
// WayPointHelper: a guidance marker (arrows) on a trigger volume. When the player's car (tag
// "Player") reaches it, its child markers (childPoints) light up and, when
// shouldDisableAfterUsing is set, the marker's group (its parent object) hides disableDelay
// seconds later. A reset to checkpoint shows main markers, hides child markers and hides the
// children again.

#include <vector>

#include "core/ICheckPointReset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "rules/EWayPointNodeType.h"

namespace engine {
class Collider;
}

namespace Script::TrafficRuleSystem {

class WayPointHelper : public engine::Component, public InterfaceHolder::ICheckPointReset {
public:
    // Seconds before the marker group hides after use.
    float disableDelay = 2.0f;
    bool shouldDisableAfterUsing = true;
    EWayPointNodeType wayPointNodeType = EWayPointNodeType::MainNode;
    // The next markers, shown when this one is reached.
    std::vector<engine::Ref<engine::GameObject>> childPoints;

    void ResetOperator() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

    static void Describe(engine::Fields<WayPointHelper>& f);

private:
    engine::Routine EDisableAfterDelay();
    // The marker group: the parent object, or the marker itself when it has no parent.
    engine::GameObject& Group() const;

    engine::Subscription resetSubscription_;
};

}  // namespace Script::TrafficRuleSystem
