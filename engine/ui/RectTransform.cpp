/*
 * Works out a UI rectangle from its parent's rect, the anchors, pivot and size delta, and keeps
 * the Transform's local position in step with it. Sync is the centre: it first takes in a move
 * made through the Transform, then writes the position the layout asks for. Setters sync, change
 * their field and sync again, while sizes are computed on demand up the parent chain rather than
 * stored. Screen queries sync the ancestors first and then use the world matrix.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::ui {

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return *object.AddComponent<RectTransform>();
}

void RectTransform::Awake() {
    for (RectTransform* other : GetComponents<RectTransform>()) {
        if (other != this) {
            Log::Error("'{}' already has a RectTransform; the second one is removed", name());
            engine::Destroy(this);
            return;
        }
    }
}

// Only the direct parent counts: a plain Transform in between ends the layout chain, and this rect
// is then sized and placed as a root.
RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

// With a parent 400 wide, anchors 0..1 and a sizeDelta of -20, the width is 400 * 1 - 20 = 380.
glm::vec2 RectTransform::size() const {
    if (const RectTransform* p = parentRect()) return p->size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return sizeDelta_;
}

Rect RectTransform::rect() const {
    const glm::vec2 s = size();
    const glm::vec2 lo = -pivot_ * s;
    return {lo.x, lo.y, s.x, s.y};
}

// The pivot picks a point between the two anchors, in the parent's local space. For a parent
// spanning -200..200, anchors 0..1 and pivot 0.25 give -200 + 400 * 0.25 = -100.
glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* p = parentRect();
    if (!p) return {0, 0};
    const Rect pr = p->rect();
    const glm::vec2 lo = pr.min() + anchorMin_ * pr.size();
    const glm::vec2 hi = pr.min() + anchorMax_ * pr.size();
    return lo + (hi - lo) * pivot_;
}

// A pending move is measured against the reference it was made under. With reference 50 and offset
// 10 the Transform is at 60; a tween to 70 while the parent's resize shifts the reference to 100
// gives offset 20, and the Transform goes to 120.
void RectTransform::Sync() const {
    Transform& t = transform();
    const glm::vec3 lp = t.localPosition();
    const glm::vec2 local(lp.x, lp.y);
    const Transform* p = t.parent();
    const ObjectId parentId = p ? p->Id() : ObjectId{};
    const glm::vec2 ref = AnchorReference();
    if (synced_ && local != lastLocal_) {
        // Moved through the Transform: by a tween or code (same parent), or re-parented with the
        // world position kept.
        anchoredPosition_ = local - (parentId == lastParent_ ? lastReference_ : ref);
    }
    const glm::vec2 want = ref + anchoredPosition_;
    if (want != local) t.SetLocalPosition({want.x, want.y, lp.z});
    lastLocal_ = want;
    lastReference_ = ref;
    lastParent_ = parentId;
    synced_ = true;
}

void RectTransform::SyncSubtree() const {
    Sync();
    for (Transform* c : transform().children())
        if (auto* rt = c->gameObject().GetComponent<RectTransform>()) rt->SyncSubtree();
}

// A move alone leaves the children's references as they are, since those are in this rect's local
// space; a change of rect shifts them, so the subtree must follow.
void RectTransform::Changed(bool sizeChanged) {
    if (sizeChanged)
        SyncSubtree();
    else
        Sync();
}

glm::vec2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}
glm::vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
glm::vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }

void RectTransform::SetAnchorMin(glm::vec2 v) {
    Sync();
    anchorMin_ = v;
    Changed(true);
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
    Sync();
    anchorMax_ = v;
    Changed(true);
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    Changed(true);
}
void RectTransform::SetPivot(glm::vec2 v) {
    Sync();
    pivot_ = v;
    Changed(true);  // the children's anchors are measured from the rect, which moved
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
    Sync();
    sizeDelta_ = v;
    Changed(true);
}
void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    // Takes in a pending Transform move first; otherwise the Sync below would find it and
    // overwrite v.
    Sync();
    anchoredPosition_ = v;
    Sync();
}
// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, a delta of
// 10 shrinks the size by 10 and shifts the pivot by 5, so offsetMax changes by 5 - 10 * 0.5 = 0.
void RectTransform::SetOffsetMin(glm::vec2 v) {
    const glm::vec2 delta = v - offsetMin();
    sizeDelta_ -= delta;
    anchoredPosition_ += delta * (glm::vec2(1.0f) - pivot_);
    Changed(true);
}
void RectTransform::SetOffsetMax(glm::vec2 v) {
    const glm::vec2 delta = v - offsetMax();
    sizeDelta_ += delta;
    anchoredPosition_ += delta * pivot_;
    Changed(true);
}
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
    Sync();
    const int a = static_cast<int>(axis);
    const RectTransform* p = parentRect();
    const float parentSize = p ? p->size()[a] : 0.0f;
    // Inverts size(): for a parent of 200 and anchors 0.25..0.75, asking for 150 stores 150 - 100
    // = 50.
    sizeDelta_[a] = s - parentSize * (anchorMax_[a] - anchorMin_[a]);
    Changed(true);
}
void RectTransform::StretchToParent() {
    Sync();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchoredPosition_ = {0, 0};
    Changed(true);
}

glm::mat4 RectTransform::localToScreen() const {
    // The world matrix depends on the ancestors' Transforms too, so they must be in line before it
    // is read.
    for (const RectTransform* rt = this; rt; rt = rt->parentRect()) rt->Sync();
    return transform().localToWorldMatrix();
}

bool RectTransform::ScreenPointToLocal(glm::vec2 screen, glm::vec2& local) const {
    const glm::mat4 m = localToScreen();
    // Orthographic ray along z: solve m * (x, y, 0, 1) = (screen, *, 1) for x and y.
    const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    const float det = a * d - b * c;
    // Written as a negated test so that a NaN determinant is refused as well.
    if (!(std::abs(det) > 1e-12f)) return false;
    const float rx = screen.x - m[3][0], ry = screen.y - m[3][1];
    // Inverse of the 2x2 part: with scale 2 and translation 100, screen x 120 gives rx 20 and
    // local x 2 * 20 / 4 = 10.
    local = {(d * rx - b * ry) / det, (a * ry - c * rx) / det};
    return std::isfinite(local.x) && std::isfinite(local.y);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    glm::vec2 local;
    return ScreenPointToLocal(screen, local) && rect().Contains(local);
}

void RectTransform::GetScreenCorners(glm::vec2 out[4]) const {
    const glm::mat4 m = localToScreen();
    const Rect r = rect();
    const glm::vec2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec4 p = m * glm::vec4(corners[i], 0.0f, 1.0f);
        out[i] = {p.x, p.y};
    }
}

Rect RectTransform::ScreenBounds() const {
    glm::vec2 c[4];
    GetScreenCorners(c);
    glm::vec2 lo = c[0], hi = c[0];
    for (int i = 1; i < 4; ++i) {
        lo = glm::min(lo, c[i]);
        hi = glm::max(hi, c[i]);
    }
    return Rect::MinMax(lo, hi);
}

void RectTransform::Describe(Fields<RectTransform>& f) {
    f("anchorMin", &RectTransform::anchorMin_);
    f("anchorMax", &RectTransform::anchorMax_);
    f("pivot", &RectTransform::pivot_);
    f("sizeDelta", &RectTransform::sizeDelta_);
    f("anchoredPosition", &RectTransform::anchoredPosition_);
}

ZEN_COMPONENT(RectTransform);

}  // namespace engine::ui
