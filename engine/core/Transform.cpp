/*
 * Keeps a tree of local positions, rotations and scales, and derives world values by walking up
 * the parents on each request. World-space setters convert into the parent's space and go through
 * the local setters, which end in Touch. Parent and child links mirror each other, so both sides
 * have to change together, as SetParent does.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Maps degrees into [0, 360): -90 becomes 270. Results from 359.9995 up snap to 0, so rounding
// noise such as -0.0001 does not read as nearly a full turn.
float Wrap360(float deg) {
    float d = std::fmod(deg, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 359.9995f) d = 0.0f;
    return d;
}
}  // namespace

// The rightmost factor acts first: roll about Z, then pitch about X, then yaw about Y. QuatToEuler
// inverts exactly this order.
glm::quat EulerToQuat(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 QuatToEuler(const glm::quat& q) {
    // R = Ry * Rx * Rz; glm matrices are column-major: m[col][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // This element is -sin(pitch): a pitch of 30 degrees gives -0.5.
    const float m12 = m[2][1];
    float x, y, z;
    if (std::abs(m12) < 0.99999f) {
        x = std::asin(-m12);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // pitch at +-90 degrees: roll folded into yaw
        x = m12 < 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        // Yaw and roll share one axis here, so only their combination can be recovered.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

// World values of descendants depend on this transform, so their stamps must rise too, although
// their local values are unchanged.
void Transform::Touch() {
    ++changeStamp_;
    for (Transform* c : children_) c->Touch();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    Touch();
}
void Transform::SetLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    Touch();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    Touch();
}

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

glm::vec3 Transform::position() const {
    return parent_ ? glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
}
glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}
void Transform::SetRotation(const glm::quat& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}
void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

void Transform::Translate(const glm::vec3& d, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(d) : d));
}
void Transform::Rotate(const glm::vec3& euler, Space space) {
    const glm::quat r = EulerToQuat(euler);
    // Self multiplies on the right, turning about the object's own axes; otherwise the turn goes
    // on the left of the world rotation.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * r);
    else
        SetRotation(r * rotation());
}
void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 f = target - position();
    // The limit is a squared length: a target closer than about 1e-6 gives no usable direction, so
    // the rotation stays.
    if (glm::dot(f, f) < 1e-12f) return;
    f = glm::normalize(f);
    glm::vec3 r = glm::cross(worldUp, f);
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::vec3(0, 0, 1), f);  // looking straight up/down
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    if (p == parent_) return;
    // Walking up from the new parent catches both self-parenting and cycles; a cycle would make
    // the upward walks endless.
    for (Transform* a = p; a; a = a->parent_) {
        if (a == this) {
            Log::Error("SetParent: '{}' cannot become a child of its own descendant '{}'", name(), p->name());
            return;
        }
    }
    GameObject& g = gameObject();
    const bool wasActive = g.activeInHierarchy();
    const glm::vec3 wp = position();
    const glm::quat wr = rotation();
    const glm::vec3 ws = lossyScale();
    if (parent_) {
        std::erase(parent_->children_, this);
    } else if (p) {
        // leaving the root level: nothing to remember
    }
    // Must run before parent_ changes: afterwards root() would be this object, not the old root
    // whose scene handle it takes over.
    if (!p) g.sceneHandle_ = root().gameObject().sceneHandle_;
    parent_ = p;
    if (p) p->children_.push_back(this);
    if (worldPositionStays) {
        localPosition_ = p ? p->InverseTransformPoint(wp) : wp;
        localRotation_ = p ? glm::normalize(glm::inverse(p->rotation()) * wr) : wr;
        const glm::vec3 ps = p ? p->lossyScale() : glm::vec3(1.0f);
        // World scale 6 under a parent scale of 2 stores 3; a zero parent axis keeps the world
        // value instead of dividing by zero.
        localScale_ = glm::vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                                ps.z != 0 ? ws.z / ps.z : ws.z);
    }
    Touch();
    const bool nowActive = g.activeInHierarchy();
    if (wasActive != nowActive) g.PropagateActivation(nowActive);
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->name() == head) {
            if (slash == std::string_view::npos) return c;
            // A failed descent moves on to the next child, so a later sibling of the same name can
            // still match.
            if (Transform* t = c->Find(path.substr(slash + 1))) return t;
        }
    }
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    std::erase(v, this);
    // The size is taken after removal: with four children, index 9 clamps to 3, the last place.
    const auto i = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(v.size())));
    v.insert(v.begin() + static_cast<std::ptrdiff_t>(i), this);
    Touch();
}

}  // namespace engine
