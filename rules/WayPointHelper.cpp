/*
 * Reveals the child points when the player arrives and can hide this point's own group after a
 * delay. ResetOperator undoes both, and wayPointNodeType decides whether the group is shown again.
 */
#include "rules/WayPointHelper.h"

#include "core/GameEvent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace Script::TrafficRuleSystem {

void WayPointHelper::Start() {
    resetSubscription_ = GameEvent::SubscribeToReset(*this, [this] { ResetOperator(); });
}

void WayPointHelper::OnDestroy() {
    // The subscription is held until destruction, not dropped on disable, because this helper
    // hides its own group and a reset may have to show it again.
    resetSubscription_.Reset();
}

// Without a parent the point is its own group.
engine::GameObject& WayPointHelper::Group() const {
    engine::Transform* parent = transform().parent();
    return parent ? parent->gameObject() : gameObject();
}

void WayPointHelper::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    for (const engine::Ref<engine::GameObject>& child : childPoints)
        if (engine::GameObject* g = child.Get()) g->SetActive(true);
    if (shouldDisableAfterUsing) StartCoroutine(EDisableAfterDelay());
}

engine::Routine WayPointHelper::EDisableAfterDelay() {
    co_await engine::Seconds(disableDelay);
    Group().SetActive(false);
}

void WayPointHelper::ResetOperator() {
    // A hide still pending would otherwise strike after the reset: with a delay of 3 seconds and a
    // reset after 1, the group would vanish 2 seconds later.
    StopAllCoroutines();
    Group().SetActive(wayPointNodeType == EWayPointNodeType::MainNode);
    for (const engine::Ref<engine::GameObject>& child : childPoints)
        if (engine::GameObject* g = child.Get()) g->SetActive(false);
}

void WayPointHelper::Describe(engine::Fields<WayPointHelper>& f) {
    f("disableDelay", &WayPointHelper::disableDelay);
    f("shouldDisableAfterUsing", &WayPointHelper::shouldDisableAfterUsing);
    f("wayPointNodeType", &WayPointHelper::wayPointNodeType);
    f("childPoints", &WayPointHelper::childPoints);
}

ZEN_COMPONENT(WayPointHelper);

}  // namespace Script::TrafficRuleSystem
