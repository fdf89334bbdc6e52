/*
 * Maps a number in a range to the anchors of a fill and a handle, and maps pointer positions back
 * to that number. Setters and dragging end in Set, which clamps, moves the visuals and then raises
 * the event if asked to. A press sets the grab offset that later drags subtract, so OnPointerDown
 * has to come before OnDrag. Pressed and selected states come from the Selectable base, whose
 * handler runs first on a press.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

float Slider::Clamp(float v) const {
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    // std::clamp would let NaN through, so it is caught first; both infinities also become the
    // lower bound.
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

float Slider::value() const { return Clamp(value_); }

void Slider::SetRange(float min, float max) {
    minValue_ = min;
    maxValue_ = max;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    const float old = value();
    value_ = Clamp(v);
    UpdateVisuals();
    // Comes last so listeners see the new value and visuals. The comparison uses clamped values:
    // at 10 in a 0..10 range, setting 12 raises nothing.
    if (notify && value_ != old) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (minValue_ == maxValue_) return 0;
    // Also works when the range runs backwards: min 10, max 0 and value 7.5 give -2.5 / -10 =
    // 0.25.
    return std::clamp((value() - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) { SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(v, 0.0f, 1.0f)); }

// Changes anchors along the sliding axis only. At n = 0.3 the fill spans 0 to 0.3, or 0.7 to 1
// when reversed, and the handle sits at its moving end.
void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = AxisIndex();
    if (RectTransform* fill = fillRect.Get()) {
        glm::vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
        if (Reversed()) {
            lo[a] = 1 - n;
            hi[a] = 1;
        } else {
            lo[a] = 0;
            hi[a] = n;
        }
        if (lo != fill->anchorMin() || hi != fill->anchorMax()) fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        glm::vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
        lo[a] = hi[a] = Reversed() ? 1 - n : n;
        if (lo != handle->anchorMin() || hi != handle->anchorMax()) handle->SetAnchors(lo, hi);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // The area the handle (or fill) moves in: its parent, else the slider itself.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.Get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = f->parentRect();
    if (!area) area = &RectTransform::Of(gameObject());
    glm::vec2 local;
    if (!area->ScreenPointToLocal(e.position, local)) return;
    const Rect r = area->rect();
    const int a = AxisIndex();
    if (r.size()[a] <= 0) return;
    // With the area starting at -100 and 200 long, a local position of 50 and a grab offset of 10
    // give 140 / 200 = 0.7. SetNormalizedValue clamps positions past the ends.
    float t = (local[a] - grabOffset_[a] - r.min()[a]) / r.size()[a];
    if (Reversed()) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button != PointerButton::Left || !IsInteractable()) return;
    // Reset so the offset of an earlier press can't shift this one.
    grabOffset_ = {0, 0};
    // Pressing the handle keeps the grab point under the finger instead of jumping.
    if (RectTransform* h = handleRect.Get(); h && h->ContainsScreenPoint(e.position)) {
        glm::vec2 local;
        if (h->ScreenPointToLocal(e.position, local)) {
            const Rect hr = h->rect();
            glm::vec2 inHandle = local - hr.center();
            // Offset in the area's space: handle and area share orientation.
            grabOffset_ = inHandle * glm::vec2(h->transform().localScale());
        }
    } else {
        UpdateDrag(e);
    }
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Fields filled in through Describe bypass Set, so the value is brought into range here,
    // without raising the event.
    value_ = Clamp(value_);
    UpdateVisuals();
}

void Slider::Describe(Fields<Slider>& f) {
    f.Inherit<Selectable>();
    f("fillRect", &Slider::fillRect);
    f("handleRect", &Slider::handleRect);
    f("direction", &Slider::direction);
    f("minValue", &Slider::minValue_);
    f("maxValue", &Slider::maxValue_);
    f("wholeNumbers", &Slider::wholeNumbers_);
    f("value", &Slider::value_);
    f("onValueChanged", &Slider::onValueChanged);
}

ZEN_COMPONENT(Slider);

}  // namespace engine::ui
