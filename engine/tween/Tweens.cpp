/*
 * Builds transform tweens as getter and setter pairs over the generic To, and forwards the global
 * controls to a world's TweenSystem. Factories reach the system in a way that creates it on first
 * use, while kills and queries only look it up, so asking about tweens leaves a world without any
 * unchanged. For the controls a null world means World::Get().
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine::tween {
namespace {
World& WorldOf(Transform& t) { return t.gameObject().world(); }

// Every Transform tween targets its Transform: Ref checks keep it from touching a dead one.
template <typename V>
Tween TransformTween(Transform& t, std::function<V()> get, std::function<void(V)> set, V to, float duration) {
    // The tween joins the transform's own world, which need not be the current one; Kill without a
    // world argument looks only in World::Get().
    return Tweens::To<V>(std::move(get), std::move(set), to, duration, &WorldOf(t)).SetTarget(&t);
}
}  // namespace

TweenSystem& Tweens::System(World* world) { return TweenSystem::Of(world ? *world : World::Get()); }

Tween Tweens::Move(Transform& t, const glm::vec3& to, float duration) {
    return TransformTween<glm::vec3>(
        t, [&t] { return t.position(); }, [&t](glm::vec3 v) { t.SetPosition(v); }, to, duration);
}
Tween Tweens::MoveLocal(Transform& t, const glm::vec3& to, float duration) {
    return TransformTween<glm::vec3>(
        t, [&t] { return t.localPosition(); }, [&t](glm::vec3 v) { t.SetLocalPosition(v); }, to, duration);
}
Tween Tweens::Scale(Transform& t, const glm::vec3& to, float duration) {
    return TransformTween<glm::vec3>(
        t, [&t] { return t.localScale(); }, [&t](glm::vec3 v) { t.SetLocalScale(v); }, to, duration);
}
Tween Tweens::Rotate(Transform& t, const glm::vec3& toEuler, float duration) {
    // The end is converted to a quaternion once and the steps are slerped, so a target 350 degrees
    // away about one axis is reached by turning 10 degrees the other way.
    return TransformTween<glm::quat>(
        t, [&t] { return t.rotation(); }, [&t](glm::quat q) { t.SetRotation(q); }, EulerToQuat(toEuler), duration);
}
Tween Tweens::RotateLocal(Transform& t, const glm::vec3& toEuler, float duration) {
    return TransformTween<glm::quat>(
        t, [&t] { return t.localRotation(); }, [&t](glm::quat q) { t.SetLocalRotation(q); }, EulerToQuat(toEuler),
        duration);
}

namespace {
TweenSystem* Existing(World* world) { return TweenSystem::Find(world ? *world : World::Get()); }
}  // namespace

int Tweens::Kill(const Object& target, bool complete, World* world) {
    TweenSystem* s = Existing(world);
    // Without a system there are no tweens, so 0 is the true count.
    return s ? s->Kill(target, complete) : 0;
}
int Tweens::Kill(const std::string& id, bool complete, World* world) {
    TweenSystem* s = Existing(world);
    return s ? s->Kill(id, complete) : 0;
}
int Tweens::KillAll(bool complete, World* world) {
    TweenSystem* s = Existing(world);
    return s ? s->KillAll(complete) : 0;
}
bool Tweens::IsTweening(const Object& target, World* world) {
    TweenSystem* s = Existing(world);
    return s && s->IsTweening(target);
}
std::size_t Tweens::ActiveCount(World* world) {
    TweenSystem* s = Existing(world);
    return s ? s->ActiveCount() : 0;
}

}  // namespace engine::tween
