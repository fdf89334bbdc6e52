/*
 * Forwards a component's queries to its GameObject, pairs OnEnable with OnDisable when the enabled
 * flag changes, and hands routines to the world's scheduler. The calls here go through
 * gameObject_, so the component must be attached before they are used.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& t) const { return gameObject_->CompareTag(t); }

bool Component::isActiveAndEnabled() const { return enabled_ && enableCalled_; }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    World& w = gameObject_->world();
    w.TouchComponent(*this);
    // The flag has already changed at this point; only the callbacks are skipped.
    if (w.lifecycleSuppressed() || destroying_) return;
    if (on) {
        // enableCalled_ is set before the callback, so a nested SetEnabled sees the new state and
        // OnEnable is not run twice in a row.
        if (gameObject_->activeInHierarchy() && awoken_ && !enableCalled_) {
            enableCalled_ = true;
            OnEnable();
        }
    } else if (enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

CoroutineHandle Component::StartCoroutine(Routine routine) {
    if (!gameObject_->activeInHierarchy() || destroying_) {
        Log::Warning("Routine on '{}' ({}) not started: the object is inactive or being destroyed", name(),
                     TypeName());
        return {};
    }
    World& w = gameObject_->world();
    // The scheduler gets the current frame and times first, so the routine starts against
    // up-to-date clocks.
    w.scheduler().SetClocks(w.frameCount(), w.fixedStepCount(), w.time(), w.unscaledTime());
    ++routines_;
    return w.scheduler().Start(this, std::move(routine));
}

void Component::StopCoroutine(CoroutineHandle handle) {
    if (handle) gameObject_->world().scheduler().Stop(handle);
}

void Component::StopAllCoroutines() {
    // A zero count means nothing was started here, so the scheduler need not be searched.
    if (routines_ > 0) gameObject_->world().scheduler().StopAllFor(this);
    routines_ = 0;
}

}  // namespace engine
