#pragma once
// DamageableObject: a part of a vehicle that can be damaged (engine, wheels, body panels).
// Health runs from MaxHealth down to 0 (dead); RestoreObject repairs it fully.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

namespace engine {

class DamageableObject : public Component {
public:
    float MaxHealth = 100.0f;

    float Health() const { return health_; }
    // 0..1 (1 when MaxHealth is not positive).
    float HealthPercent() const;
    bool IsDead() const { return MaxHealth > 0 && health_ <= 0; }
    // Takes `damage` (negative values are ignored) and raises the events.
    void SetDamage(float damage);
    void RestoreObject();

    Event<float> OnChangeHealthAction;  // new health percent
    Event<> OnDeathAction;

    static void Describe(Fields<DamageableObject>& f);
    void Awake() override;

private:
    float health_ = 100.0f;
    bool initialised_ = false;
};

}  // namespace engine
