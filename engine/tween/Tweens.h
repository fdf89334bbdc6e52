#pragma once
// Tweens: the factories and the global controls of the tweening library.
//
// Factories read the start value when the tween starts (after its delay), not when it is made,
// so a tween made right after placing an object starts from the new place. Transform tweens
// target the Transform (destroying the object stops them; Kill(gameObject) finds them). Value
// tweens without a target can be given one with SetTarget.

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace engine::tween {

template <typename V>
V TweenLerp(const V& a, const V& b, float t) {
    return a + (b - a) * t;
}
template <>
inline glm::quat TweenLerp(const glm::quat& a, const glm::quat& b, float t) {
    return glm::slerp(a, b, t);
}

class Tweens {
public:
    // Generic: animates whatever `get`/`set` reach, from its value at start to `end`.
    template <typename V>
    static Tween To(std::function<V()> get, std::function<void(V)> set, V end, float duration,
                    World* world = nullptr) {
        auto core = std::make_shared<TweenCore>();
        struct Span {
            V from{}, to{};
        };
        auto span = std::make_shared<Span>();
        span->to = end;
        core->duration = duration > 0 ? duration : 0.0f;
        core->capture = [span, get] { span->from = get(); };
        core->apply = [span, set](float p) { set(TweenLerp(span->from, span->to, p)); };
        return System(world).Add(std::move(core));
    }
    // From a fixed start value to an end value, handing each step to `set`.
    template <typename V>
    static Tween Value(V from, V to, float duration, std::function<void(V)> set, World* world = nullptr) {
        auto core = std::make_shared<TweenCore>();
        core->duration = duration > 0 ? duration : 0.0f;
        core->apply = [from, to, set](float p) { set(TweenLerp(from, to, p)); };
        return System(world).Add(std::move(core));
    }

    // Transform tweens (positions in world or parent space, Euler angles in degrees).
    static Tween Move(Transform& t, const glm::vec3& to, float duration);
    static Tween MoveLocal(Transform& t, const glm::vec3& to, float duration);
    static Tween Scale(Transform& t, const glm::vec3& to, float duration);
    static Tween Scale(Transform& t, float to, float duration) { return Scale(t, glm::vec3(to), duration); }
    // Shortest-path rotation to the given orientation.
    static Tween Rotate(Transform& t, const glm::vec3& toEulerDegrees, float duration);
    static Tween RotateLocal(Transform& t, const glm::vec3& toEulerDegrees, float duration);

    // Global controls (on the current world unless one is given).
    static int Kill(const Object& target, bool complete = false, World* world = nullptr);
    static int Kill(const std::string& id, bool complete = false, World* world = nullptr);
    static int KillAll(bool complete = false, World* world = nullptr);
    static bool IsTweening(const Object& target, World* world = nullptr);
    static std::size_t ActiveCount(World* world = nullptr);

    static TweenSystem& System(World* world = nullptr);
};

}  // namespace engine::tween
