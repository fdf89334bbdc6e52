/*
 * Counts unscaled frame time down from each enable and, when it runs out, destroys or deactivates
 * the owning object once.
 */
#include "shell/timing/DisableAfterTime.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"

void DisableAfterTime::OnEnable() {
    // A re-enabled object gets the full time again; zero or a negative activeTime ends at the
    // first Update.
    remaining_ = activeTime;
    expired_ = false;
}

void DisableAfterTime::Update() {
    if (expired_) return;
    remaining_ -= engine::Time::unscaledDeltaTime();
    if (remaining_ > 0.0f) return;
    remaining_ = 0.0f;
    // Set before the switch-off, so another Update before the next enable cannot repeat it.
    expired_ = true;
    if (destroyObject)
        engine::Destroy(&gameObject());
    else
        gameObject().SetActive(false);
}

void DisableAfterTime::OnDisable() { OnDisabled.Invoke(); }

void DisableAfterTime::OnDestroy() { OnDestroyEvent.Invoke(); }

void DisableAfterTime::Describe(engine::Fields<DisableAfterTime>& f) {
    f("activeTime", &DisableAfterTime::activeTime);
    f("destroyObject", &DisableAfterTime::destroyObject);
    f("OnDisabled", &DisableAfterTime::OnDisabled);
    f("OnDestroyEvent", &DisableAfterTime::OnDestroyEvent);
}

ZEN_COMPONENT(DisableAfterTime);
