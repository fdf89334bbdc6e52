/*
 * Moves a content rect behind a viewport in answer to drags and the wheel, then lets it coast or
 * spring back. UpdateBounds measures both rects in the viewport's local space, and CalculateOffset
 * turns those bounds into the shift that closes a gap, so the bounds must be fresh before an
 * offset is asked for. The handlers move the content at once; LateUpdate does the settling,
 * derives velocity from the drag and raises onValueChanged. The dragging, scrolling and velocity
 * fields carry state from the handlers to LateUpdate.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {
namespace {
// Critically damped spring toward `target`, reaching it in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite when elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Polynomial approximation of e^-x, which stays between 0 and 1 for a long frame, so the
    // spring does not blow up.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // Do not overshoot.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0.0f;
    }
    return out;
}
}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject().GetComponent<RectTransform>();
}

// Gives the part of an overshoot that stays visible; it nears viewSize but does not reach it. An
// overshoot of 100 in a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5. An empty view returns
// the overshoot unchanged, so there is no resistance.
float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return over;
    return (1 - (1 / ((std::abs(over) * 0.55f / viewSize) + 1))) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

void ScrollRect::UpdateBounds() {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    if (!v) return;
    const Rect vr = v->rect();
    view_ = {vr.min(), vr.max()};
    if (!c) {
        // Equal bounds make the offsets zero when there is nothing to scroll.
        content_ = view_;
        return;
    }
    glm::vec2 corners[4];
    c->GetScreenCorners(corners);
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const glm::vec2& s : corners) {
        glm::vec2 local;
        if (!v->ScreenPointToLocal(s, local)) local = {0, 0};
        lo = glm::min(lo, local);
        hi = glm::max(hi, local);
    }
    // Content smaller than the view behaves as if it filled the view, aligned by its pivot.
    glm::vec2 size = hi - lo;
    glm::vec2 centre = (lo + hi) * 0.5f;
    // A view of 0..300 with content at 200..300 and pivot 1 has excess 200: the centre goes from
    // 250 to 150 and the size to 300, so the bounds match the view and no correction arises.
    const glm::vec2 excess = view_.size() - size;
    const glm::vec2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        if (excess[a] > 0) {
            centre[a] -= excess[a] * (pivot[a] - 0.5f);
            size[a] = view_.size()[a];
        }
    }
    content_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns what must be added after a move by delta to close a gap at an edge. With the view at
// 0..300 and content at 0..500, a delta x of 20 opens a gap on the left and gives -20. An axis
// that is switched off gets 0.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    const glm::vec2 lo = content_.min + delta, hi = content_.max + delta;
    if (horizontal) {
        const float minOffset = view_.min.x - lo.x;  // < 0: a gap on the left
        const float maxOffset = view_.max.x - hi.x;  // > 0: a gap on the right
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        const float maxOffset = view_.max.y - hi.y;  // > 0: a gap at the top (the top wins)
        const float minOffset = view_.min.y - lo.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

glm::vec2 ScrollRect::contentPosition() const {
    const RectTransform* c = content.Get();
    return c ? c->anchoredPosition() : glm::vec2(0.0f);
}

void ScrollRect::SetContentPosition(glm::vec2 p) {
    if (RectTransform* c = content.Get()) {
        c->SetAnchoredPosition(p);
        UpdateBounds();
    }
}

// Unlike SetContentPosition, keeps the current value on an axis that is switched off, so drags,
// wheel and inertia cannot move it.
void ScrollRect::SetContentAnchoredPosition(glm::vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    const glm::vec2 now = c->anchoredPosition();
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    if (p != now) {
        c->SetAnchoredPosition(p);
        UpdateBounds();
    }
}

glm::vec2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    glm::vec2 out(0.0f);
    for (int a = 0; a < 2; ++a) {
        const float hidden = content_.size()[a] - view_.size()[a];
        if (hidden <= 0.001f)
            out[a] = view_.min[a] > content_.min[a] + 0.001f ? 1.0f : 0.0f;
        else
            out[a] = (view_.min[a] - content_.min[a]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float hidden = content_.size()[axis] - view_.size()[axis];
    // With 200 hidden and the view starting at 0, a value of 0.25 wants the content's minimum at
    // -50. The value is not clamped here.
    const float wantMin = view_.min[axis] - value * hidden;
    glm::vec2 p = c->anchoredPosition();
    const float shift = wantMin - content_.min[axis];
    if (std::abs(shift) > 0.01f) {
        p[axis] += shift;
        c->SetAnchoredPosition(p);
        UpdateBounds();
    }
    // Cleared even when no shift was needed, so leftover inertia does not carry the content away
    // from the position set.
    velocity_[axis] = 0;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 p) {
    SetNormalizedAxis(p.x, 0);
    SetNormalizedAxis(p.y, 1);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button == PointerButton::Left) velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* v = View();
    if (e.button != PointerButton::Left || !isActiveAndEnabled() || !v || !content) return;
    UpdateBounds();
    // If the point cannot be mapped, dragging_ stays false and OnDrag ignores the rest of the
    // gesture.
    if (!v->ScreenPointToLocal(e.position, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* v = View();
    if (!dragging_ || e.button != PointerButton::Left || !isActiveAndEnabled() || !v || !content) return;
    glm::vec2 local;
    if (!v->ScreenPointToLocal(e.position, local)) return;
    UpdateBounds();
    // Measured from the start of the drag, not from the last event, so the rubber resistance does
    // not add up from event to event.
    glm::vec2 p = contentStart_ + (local - pointerStart_);
    const glm::vec2 offset = CalculateOffset(p - content->anchoredPosition());
    // First puts the content exactly at the edge; in Elastic mode the loop then gives back the
    // damped part of the overshoot.
    p += offset;
    if (movementType == MovementType::Elastic) {
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) p[a] -= RubberDelta(offset[a], view_.size()[a]);
    }
    SetContentAnchoredPosition(p);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    glm::vec2 delta = e.scrollDelta;
    // A vertical-only list scrolls with either wheel axis, and likewise a horizontal one.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    glm::vec2 p = content->anchoredPosition();
    p.x += delta.x * scrollSensitivity;
    p.y -= delta.y * scrollSensitivity;  // wheel up shows what is above
    // Clamped stops at the edge at once, while Elastic may pass it and is pulled back in
    // LateUpdate.
    if (movementType == MovementType::Clamped) p += CalculateOffset(p - content->anchoredPosition());
    SetContentAnchoredPosition(p);
    scrolling_ = true;
}

// Without this, a drag cut off by disabling would leave dragging_ set and hold back the settling
// after the object is enabled again.
void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c || !View()) return;
    UpdateBounds();
    // Unscaled time keeps the list settling while game time is slowed or paused.
    const float dt = gameObject().world().unscaledDeltaTime();
    const glm::vec2 offset = CalculateOffset({0, 0});
    if (dt > 0 && !dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 p = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity_[a];
                // A spring three times slower on a frame with wheel input, so it fights the wheel
                // less.
                const float smooth = scrolling_ ? elasticity * 3.0f : elasticity;
                p[a] = SmoothDamp(p[a], p[a] + offset[a], speed, smooth, dt);
                if (std::abs(speed) < 1) speed = 0;
                velocity_[a] = speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.25, half a second leaves 0.25^0.5 = 0.5, so 100 becomes 50.
                velocity_[a] *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
                if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
                p[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        if (movementType == MovementType::Clamped) p += CalculateOffset(p - c->anchoredPosition());
        SetContentAnchoredPosition(p);
    }
    const glm::vec2 now = c->anchoredPosition();
    if (dragging_ && inertia && dt > 0) {
        const glm::vec2 moved = (now - prevPosition_) / dt;
        // Blends toward the latest speed to even out jittery pointer input: a frame of 0.02 s
        // takes 20% of the difference, one of 0.1 s or longer takes all of it. This must run
        // before prevPosition_ is updated below.
        velocity_ += (moved - velocity_) * std::min(1.0f, dt * 10.0f);
    }
    const bool changed = !hasPrev_ || now != prevPosition_ || view_.min != prevView_.min || view_.max != prevView_.max ||
                         content_.min != prevContent_.min || content_.max != prevContent_.max;
    if (changed) {
        prevPosition_ = now;
        prevView_ = view_;
        prevContent_ = content_;
        // The first pass only records a baseline. The previous values are stored before the call,
        // so a listener that moves the content is noticed as a change on the next frame.
        if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
        hasPrev_ = true;
    }
    scrolling_ = false;
}

void ScrollRect::Describe(Fields<ScrollRect>& f) {
    f("content", &ScrollRect::content);
    f("viewport", &ScrollRect::viewport);
    f("horizontal", &ScrollRect::horizontal);
    f("vertical", &ScrollRect::vertical);
    f("movementType", &ScrollRect::movementType);
    f("elasticity", &ScrollRect::elasticity);
    f("inertia", &ScrollRect::inertia);
    f("decelerationRate", &ScrollRect::decelerationRate);
    f("scrollSensitivity", &ScrollRect::scrollSensitivity);
    f("onValueChanged", &ScrollRect::onValueChanged);
}

ZEN_COMPONENT(ScrollRect);

}  // namespace engine::ui
