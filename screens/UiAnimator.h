#pragma once
// UiAnimator: a small animation player for UI objects (the tutorial's tapping hand, pulsing
// badges). It holds named states; each is a clip of keys over time that set the object's scale
// and tilt relative to its pose when the clip started, and the alpha of its graphics through a
// canvas group. Keys are interpolated linearly; a looping clip starts over at its end, a
// one-shot clip holds its last key. Position is never animated, so a tween may move the object
// while a clip plays. Disabling the player stops the clip and puts the pose back.
//
//   {"type": "UiAnimator", "states": [{"name": "Click", "loop": true, "keys": [
//       {"time": 0, "scale": [1, 1]}, {"time": 0.25, "scale": [0.82, 0.82], "rotation": -8},
//       {"time": 0.5, "scale": [1, 1]}]}]}

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

struct UiAnimationKey {
    float time = 0.0f;         // seconds from the clip's start
    glm::vec2 scale{1.0f};     // times the object's scale at the start
    float rotation = 0.0f;     // degrees about the screen axis, added to the start tilt
    float alpha = 1.0f;        // 0..1

    static void Describe(engine::Fields<UiAnimationKey>& f);
};

struct UiAnimationClip {
    std::string name;
    bool loop = false;
    std::vector<UiAnimationKey> keys;  // in time order

    float Duration() const { return keys.empty() ? 0.0f : keys.back().time; }
    // The key values at time t (wrapped for a looping clip, held past the end otherwise).
    UiAnimationKey Sample(float t) const;

    static void Describe(engine::Fields<UiAnimationClip>& f);
};

class UiAnimator : public engine::Component {
public:
    std::vector<UiAnimationClip> states;
    // Played whenever the player is enabled; empty: wait for Play.
    std::string defaultState;
    // Run on real time, so a paused game still animates its menus.
    bool unscaledTime = true;

    // Starts the named state from its beginning; false (logged) for an unknown name.
    bool Play(const std::string& state);
    // Stops the clip and restores the pose it started from.
    void Stop();
    bool isPlaying() const { return Clip() != nullptr; }
    const std::string& currentState() const;
    float stateTime() const { return time_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(engine::Fields<UiAnimator>& f);

private:
    void Apply(const UiAnimationKey& key);
    bool ValidClip(const UiAnimationClip& clip) const;

    // The playing state's position in `states` (an index, so editing the list cannot leave it
    // dangling); -1 when none plays.
    const UiAnimationClip* Clip() const;
    int clip_ = -1;
    float time_ = 0.0f;
    glm::vec3 baseScale_{1.0f};
    glm::vec3 baseEuler_{0.0f};
    bool posed_ = false;
};
