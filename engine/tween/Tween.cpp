/*
 * Forwards settings and queries from a handle to the tween state it points at. The handle holds a
 * weak pointer, so it does not keep the tween alive, and each call locks it first. Setters go
 * through one helper and return the same handle for chaining, while killing is passed to
 * TweenSystem, which runs the callbacks.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"

namespace engine::tween {
namespace {
template <typename F>
Tween& With(Tween& self, const std::weak_ptr<TweenCore>& weak, F&& f) {
    // Both checks are needed: a killed tween stays in the system's list until it is next
    // compacted, so the lock can still succeed.
    if (auto core = weak.lock(); core && !core->killed) f(*core);
    return self;
}
}  // namespace

Tween& Tween::SetEase(Ease ease) {
    return With(*this, core_, [&](TweenCore& t) {
        t.ease = ease;
        // A set curve wins over the enum, so it must be cleared for the new ease to show.
        t.curve = nullptr;
    });
}
Tween& Tween::SetEase(EaseCurve curve) {
    return With(*this, core_, [&](TweenCore& t) { t.curve = std::move(curve); });
}
Tween& Tween::SetDelay(float seconds) {
    return With(*this, core_, [&](TweenCore& t) {
        if (t.started) return;  // too late: the tween is already running
        t.delay = std::max(0.0f, seconds);
        // The countdown was copied from the delay when the tween was added, so it has to be
        // refreshed too.
        t.delayLeft = t.delay;
    });
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    return With(*this, core_, [&](TweenCore& t) { t.unscaled = unscaledTime; });
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    return With(*this, core_, [&](TweenCore& t) {
        // Any negative count becomes -1 (endless), and 0 becomes 1.
        t.loops = loops < 0 ? -1 : std::max(1, loops);
        t.loopType = type;
    });
}
Tween& Tween::SetTarget(const Object* target) {
    return With(*this, core_, [&](TweenCore& t) {
        t.hasTarget = target != nullptr;
        t.target = target ? target->Id() : ObjectId{};
        // Cleared first, so a component's object from an earlier call does not remain when the new
        // target is not a component.
        t.targetObject = {};
        if (auto* c = dynamic_cast<const Component*>(target)) t.targetObject = c->gameObject().Id();
    });
}
Tween& Tween::SetId(std::string id) {
    return With(*this, core_, [&](TweenCore& t) { t.stringId = std::move(id); });
}
// Each event holds one callback; setting it again replaces the earlier one.
Tween& Tween::OnStart(std::function<void()> fn) {
    return With(*this, core_, [&](TweenCore& t) { t.onStart = std::move(fn); });
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    return With(*this, core_, [&](TweenCore& t) { t.onUpdate = std::move(fn); });
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    return With(*this, core_, [&](TweenCore& t) { t.onStepComplete = std::move(fn); });
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    return With(*this, core_, [&](TweenCore& t) { t.onComplete = std::move(fn); });
}
// A tween stopped because its target was destroyed ends without this callback.
Tween& Tween::OnKill(std::function<void()> fn) {
    return With(*this, core_, [&](TweenCore& t) { t.onKill = std::move(fn); });
}

void Tween::Pause() {
    if (auto c = core_.lock()) c->paused = true;
}
void Tween::Play() {
    if (auto c = core_.lock()) c->paused = false;
}
void Tween::Kill(bool complete) {
    // The killed check keeps a second call from running the callbacks again.
    if (auto c = core_.lock(); c && !c->killed) TweenSystem::Finish(*c, complete);
}

bool Tween::IsActive() const {
    auto c = core_.lock();
    return c && !c->killed;
}
bool Tween::IsPlaying() const {
    auto c = core_.lock();
    return c && !c->killed && !c->paused && c->started;
}
float Tween::Elapsed() const {
    auto c = core_.lock();
    // Reads 0 once the state has been released, as do the duration and loop count.
    return c ? c->elapsed : 0.0f;
}
float Tween::Duration() const {
    auto c = core_.lock();
    return c ? c->duration : 0.0f;
}
int Tween::CompletedLoops() const {
    auto c = core_.lock();
    return c ? c->completedLoops : 0;
}

}  // namespace engine::tween
