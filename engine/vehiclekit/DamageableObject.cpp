/*
 * Tracks health between MaxHealth and 0, raising events as damage or repair changes it.
 */
#include "engine/vehiclekit/DamageableObject.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"

namespace engine {

void DamageableObject::Awake() {
    // Damage or repair that came before Awake has set initialised_, so its health is kept.
    if (!initialised_) health_ = MaxHealth;
    initialised_ = true;
}

float DamageableObject::HealthPercent() const {
    if (!(MaxHealth > 0)) return 1.0f;
    return std::clamp(health_ / MaxHealth, 0.0f, 1.0f);
}

void DamageableObject::SetDamage(float damage) {
    initialised_ = true;
    // Written as a negation so NaN is refused too; the IsDead test keeps death from being raised
    // again.
    if (!(damage > 0) || IsDead()) return;
    health_ = std::max(0.0f, health_ - damage);
    OnChangeHealthAction.Raise(HealthPercent());
    if (IsDead()) OnDeathAction.Raise();
}

void DamageableObject::RestoreObject() {
    initialised_ = true;
    const bool changed = health_ != MaxHealth;
    health_ = MaxHealth;
    if (changed) OnChangeHealthAction.Raise(HealthPercent());
}

void DamageableObject::Describe(Fields<DamageableObject>& f) {
    f("MaxHealth", &DamageableObject::MaxHealth);
}

ZEN_COMPONENT(DamageableObject);

}  // namespace engine
