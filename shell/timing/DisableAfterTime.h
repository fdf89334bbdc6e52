#pragma once
// DisableAfterTime: switches its object off `activeTime` seconds of real (unscaled) time after
// each enable, destroying it instead when `destroyObject` is set. OnDisabled is raised whenever
// the component is disabled (that includes the switch-off); OnDestroyEvent on destruction.

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"

class DisableAfterTime : public engine::Component {
public:
    float activeTime = 1.0f;  // seconds, unscaled
    bool destroyObject = false;
    engine::SerializedEvent<> OnDisabled;
    engine::SerializedEvent<> OnDestroyEvent;

    float RemainingTime() const { return remaining_; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<DisableAfterTime>& f);

private:
    float remaining_ = 0.0f;
    bool expired_ = false;
};
