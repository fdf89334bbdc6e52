/*
 * Plays one clip at a time, held as an index into states plus a running time. Play() checks the
 * clip, lets Stop() put back the previous pose, records the base scale and angles and applies the
 * first sample; Update() then advances the time and applies a new sample. Each pose is computed
 * from the recorded base, not from the current transform, so frames do not build on one another.
 */
#include "screens/UiAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

void UiAnimationKey::Describe(engine::Fields<UiAnimationKey>& f) {
    f("time", &UiAnimationKey::time);
    f("scale", &UiAnimationKey::scale);
    f("rotation", &UiAnimationKey::rotation);
    f("alpha", &UiAnimationKey::alpha);
}

void UiAnimationClip::Describe(engine::Fields<UiAnimationClip>& f) {
    f("name", &UiAnimationClip::name);
    f("loop", &UiAnimationClip::loop);
    f("keys", &UiAnimationClip::keys);
}

UiAnimationKey UiAnimationClip::Sample(float t) const {
    // The default key is neutral (scale 1, rotation 0, alpha 1), so an empty clip leaves the base
    // pose as it is.
    if (keys.empty()) return {};
    const float duration = Duration();
    // A 0.5 s loop at t = 0.6 samples at 0.1. Negative times are raised to 0 first, since fmod
    // keeps the sign.
    if (loop && duration > 0) t = std::fmod(std::max(t, 0.0f), duration);
    if (t <= keys.front().time) return keys.front();
    if (t >= keys.back().time) return keys.back();
    // Past the two returns above, t lies strictly between the first and last key, so there are at
    // least two keys and the search stops inside the list.
    std::size_t next = 1;
    while (next < keys.size() && keys[next].time < t) ++next;
    const UiAnimationKey& a = keys[next - 1];
    const UiAnimationKey& b = keys[next];
    const float span = b.time - a.time;
    // Between keys at 0 and 0.25 s, t = 0.1 gives u = 0.4; a scale going from 1 to 0.82 is then
    // 0.928.
    const float u = span > 0 ? (t - a.time) / span : 1.0f;
    UiAnimationKey k;
    k.time = t;
    k.scale = a.scale + (b.scale - a.scale) * u;
    k.rotation = a.rotation + (b.rotation - a.rotation) * u;
    k.alpha = a.alpha + (b.alpha - a.alpha) * u;
    return k;
}

// Equal times pass and make an instant jump between two keys. Sample() relies on this order for
// its search and for Duration().
bool UiAnimator::ValidClip(const UiAnimationClip& clip) const {
    for (std::size_t i = 1; i < clip.keys.size(); ++i)
        if (clip.keys[i].time < clip.keys[i - 1].time) {
            engine::Log::Error("UiAnimator on '{}': the keys of state '{}' are not in time order; the state is not played",
                               name(), clip.name);
            return false;
        }
    return true;
}

void UiAnimator::Awake() {
    // Run only for its log, so a bad clip shows up at load; Play() checks again before using one.
    for (const UiAnimationClip& clip : states) ValidClip(clip);
}

bool UiAnimator::Play(const std::string& state) {
    const auto it = std::find_if(states.begin(), states.end(), [&](const UiAnimationClip& c) { return c.name == state; });
    if (it == states.end()) {
        engine::Log::Warning("UiAnimator on '{}' has no state '{}'", name(), state);
        return false;
    }
    // Checked before Stop(), so a refused call leaves the running clip playing.
    if (!ValidClip(*it)) return false;
    // Must come before the base is read: otherwise a clip interrupted at scale 0.82 would make
    // 0.82 the new base, and restarts would shrink the object further.
    Stop();
    baseScale_ = transform().localScale();
    baseEuler_ = transform().localEulerAngles();
    posed_ = true;
    clip_ = static_cast<int>(it - states.begin());
    time_ = 0.0f;
    Apply(it->Sample(0.0f));
    return true;
}

// The range check turns an index left past the end of a shortened list into "nothing plays".
const UiAnimationClip* UiAnimator::Clip() const {
    return clip_ >= 0 && clip_ < static_cast<int>(states.size()) ? &states[static_cast<std::size_t>(clip_)] : nullptr;
}

void UiAnimator::Stop() {
    if (clip_ < 0) return;
    clip_ = -1;
    time_ = 0.0f;
    if (posed_) {
        transform().SetLocalScale(baseScale_);
        transform().SetLocalEulerAngles(baseEuler_);
        if (auto* group = GetComponent<engine::ui::CanvasGroup>()) group->alpha = 1.0f;
        posed_ = false;
    }
}

const std::string& UiAnimator::currentState() const {
    // Static, so the returned reference stays valid when no clip plays.
    static const std::string none;
    const UiAnimationClip* clip = Clip();
    return clip ? clip->name : none;
}

void UiAnimator::OnEnable() {
    if (!defaultState.empty()) Play(defaultState);
}

void UiAnimator::OnDisable() { Stop(); }

void UiAnimator::Update() {
    const UiAnimationClip* clip = Clip();
    if (!clip) return;
    // The time runs on past a one-shot clip's end, so the clip counts as playing until Stop().
    time_ += unscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    Apply(clip->Sample(time_));
}

void UiAnimator::Apply(const UiAnimationKey& key) {
    transform().SetLocalScale({baseScale_.x * key.scale.x, baseScale_.y * key.scale.y, baseScale_.z});
    transform().SetLocalEulerAngles({baseEuler_.x, baseEuler_.y, baseEuler_.z + key.rotation});
    // Alpha needs a canvas group; one is added only when a key actually fades.
    auto* group = GetComponent<engine::ui::CanvasGroup>();
    if (!group && key.alpha < 1.0f) group = gameObject().AddComponent<engine::ui::CanvasGroup>();
    // An existing group is written at full alpha too; otherwise a fade back to 1 would never
    // finish.
    if (group) group->alpha = std::clamp(key.alpha, 0.0f, 1.0f);
}

void UiAnimator::Describe(engine::Fields<UiAnimator>& f) {
    f("states", &UiAnimator::states);
    f("defaultState", &UiAnimator::defaultState);
    f("unscaledTime", &UiAnimator::unscaledTime);
}

ZEN_COMPONENT(UiAnimator);
