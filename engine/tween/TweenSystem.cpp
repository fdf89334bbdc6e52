#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine::tween {
namespace {
// One system per world; the Ref goes null with its world (or if someone destroys the object).
Ref<TweenSystem>& Cached() {
    static Ref<TweenSystem> ref;
    return ref;
}

bool TargetGone(const TweenCore& t) {
    if (!t.hasTarget) return false;
    Object* o = Object::Resolve(t.target);
    if (!o) return true;
    if (auto* c = dynamic_cast<Component*>(o)) return c->IsBeingDestroyed();
    if (auto* g = dynamic_cast<GameObject*>(o)) return g->IsBeingDestroyed();
    return false;
}

float Progress(const TweenCore& t, float linear) {
    return t.curve ? t.curve(std::clamp(linear, 0.0f, 1.0f)) : Evaluate(t.ease, linear);
}

// Eased progress of the current loop (Yoyo loops run backwards every other time).
void ApplyAt(TweenCore& t, float linear) {
    const bool backwards = t.loopType == LoopType::Yoyo && (t.completedLoops % 2) == 1;
    float p = Progress(t, linear);
    if (backwards) p = 1.0f - p;
    if (t.apply) t.apply(p);
}

void Call(const std::function<void()>& fn) {
    if (fn) fn();
}

// Moves one tween on by dt seconds; a tween that ends is marked killed.
void Step(TweenCore& t, float dt) {
    if (t.delayLeft > 0) {
        t.delayLeft -= dt;
        if (t.delayLeft > 0) return;
        dt = -t.delayLeft;  // the rest of this frame counts toward the tween
        t.delayLeft = 0;
    }
    if (!t.started) {
        t.started = true;
        Call(t.capture);
        Call(t.onStart);
        if (t.killed) return;
    }
    t.elapsed += dt;
    // A zero-length tween completes at once; each loop of a longer one may end within one frame.
    while (!t.killed && t.elapsed >= t.duration) {
        ApplyAt(t, 1.0f);
        ++t.completedLoops;
        Call(t.onUpdate);
        Call(t.onStepComplete);
        if (t.killed) return;
        if (t.loops >= 0 && t.completedLoops >= t.loops) {
            t.killed = true;
            t.complete = true;
            Call(t.onComplete);
            Call(t.onKill);
            return;
        }
        t.elapsed = t.duration > 0 ? t.elapsed - t.duration : 0.0f;
        if (t.duration <= 0) return;  // an endless zero-length tween steps once per frame
    }
    if (t.killed) return;
    ApplyAt(t, t.duration > 0 ? t.elapsed / t.duration : 1.0f);
    Call(t.onUpdate);
}
}  // namespace

TweenSystem* TweenSystem::Find(World& world) {
    if (TweenSystem* s = Cached().Get(); s && &s->gameObject().world() == &world && !s->IsBeingDestroyed()) return s;
    return nullptr;
}

TweenSystem& TweenSystem::Of(World& world) {
    if (TweenSystem* s = Find(world)) return *s;
    Ref<TweenSystem>& cached = Cached();
    GameObject* host = world.CreateObject("[Tweens]");
    world.DontDestroyOnLoad(host);
    TweenSystem* s = host->AddComponent<TweenSystem>();
    cached = s;
    return *s;
}

Tween TweenSystem::Add(std::shared_ptr<TweenCore> core) {
    core->id = nextId_++;
    core->delayLeft = core->delay;
    tweens_.push_back(core);
    return Tween(core);
}

void TweenSystem::Finish(TweenCore& t, bool complete) {
    if (t.killed) return;
    if (complete && !TargetGone(t)) {
        // Jump to where the last loop ends (an endless tween ends where the current loop would).
        if (!t.started) {
            t.started = true;
            Call(t.capture);
        }
        const bool backwards = t.loopType == LoopType::Yoyo &&
                               ((t.loops > 0 ? t.loops - 1 : t.completedLoops) % 2) == 1;
        if (t.apply) t.apply(backwards ? 0.0f : 1.0f);
        t.killed = true;
        t.complete = true;
        Call(t.onComplete);
    }
    t.killed = true;
    Call(t.onKill);
}

void TweenSystem::Advance(float scaledDt, float unscaledDt) {
    ++advancing_;
    const std::size_t n = tweens_.size();  // tweens added by callbacks wait for the next advance
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<TweenCore> t = tweens_[i];  // keeps it alive through its callbacks
        if (t->killed) continue;
        if (TargetGone(*t)) {
            t->killed = true;  // no callbacks: they would touch the dead target
            continue;
        }
        if (t->paused) continue;
        const float dt = t->unscaled ? unscaledDt : scaledDt;
        try {
            Step(*t, std::max(0.0f, dt));
        } catch (const std::exception& e) {
            Log::Error("Tween stopped: its callback threw: {}", e.what());
            t->killed = true;
        }
    }
    --advancing_;
    Compact();
}

void TweenSystem::Compact() {
    if (advancing_ == 0)
        std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return t->killed; });
}

template <typename Pred>
int TweenSystem::KillWhere(Pred pred, bool complete) {
    int n = 0;
    // Copy: completion callbacks may add or kill tweens while we go.
    std::vector<std::shared_ptr<TweenCore>> snapshot = tweens_;
    for (auto& t : snapshot) {
        if (t->killed || !pred(*t)) continue;
        Finish(*t, complete);
        ++n;
    }
    Compact();
    return n;
}

int TweenSystem::Kill(const Object& target, bool complete) {
    const ObjectId id = target.Id();
    return KillWhere([id](const TweenCore& t) { return t.hasTarget && (t.target == id || t.targetObject == id); },
                     complete);
}

int TweenSystem::Kill(const std::string& id, bool complete) {
    if (id.empty()) return 0;
    return KillWhere([&id](const TweenCore& t) { return t.stringId == id; }, complete);
}

int TweenSystem::KillAll(bool complete) {
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

bool TweenSystem::IsTweening(const Object& target) const {
    const ObjectId id = target.Id();
    return std::any_of(tweens_.begin(), tweens_.end(), [id](const std::shared_ptr<TweenCore>& t) {
        return !t->killed && t->hasTarget && (t->target == id || t->targetObject == id);
    });
}

std::size_t TweenSystem::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<TweenCore>& t) { return !t->killed; }));
}

void TweenSystem::LateUpdate() {
    World& w = gameObject().world();
    Advance(w.deltaTime(), w.unscaledDeltaTime());
}

void TweenSystem::OnDestroy() {
    // Drop callbacks without running them: the objects they capture are going away too.
    for (auto& t : tweens_) t->killed = true;
    tweens_.clear();
}

}  // namespace engine::tween
