#pragma once
// ScrollRect: a scroll view. Dragging moves `content` (a child of `viewport`, by its
// anchoredPosition) along the enabled axes; on release it keeps moving with the drag's speed,
// slowing down by `decelerationRate` (the fraction of speed left after one second) when inertia
// is on. Movement limits:
//   Unrestricted  the content goes anywhere;
//   Elastic       it may be pulled past the edges with growing resistance and springs back in
//                 about `elasticity` seconds;
//   Clamped       it never passes the edges.
// Content smaller than the viewport stays aligned by its pivot. The normalised position is 0..1
// per axis (0 = left / bottom). Scrolling runs on real time, so lists work while paused. The
// mouse wheel scrolls by delta * scrollSensitivity layout units.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // defaults to this object's rect
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    SerializedEvent<glm::vec2> onValueChanged;  // the normalised position after each move

    glm::vec2 velocity() const { return velocity_; }
    void SetVelocity(glm::vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool isDragging() const { return dragging_; }

    glm::vec2 contentPosition() const;  // content's anchoredPosition
    void SetContentPosition(glm::vec2 p);
    glm::vec2 normalizedPosition();
    void SetNormalizedPosition(glm::vec2 p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(v, 1); }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    void OnDisable() override;
    void LateUpdate() override;
    static void Describe(Fields<ScrollRect>& f);

private:
    struct Bounds {
        glm::vec2 min{0.0f}, max{0.0f};
        glm::vec2 size() const { return max - min; }
    };
    RectTransform* View() const;
    void UpdateBounds();
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentAnchoredPosition(glm::vec2 p);
    void SetNormalizedAxis(float v, int axis);
    static float RubberDelta(float overStretch, float viewSize);

    Bounds view_, content_;
    glm::vec2 velocity_{0.0f};
    bool dragging_ = false;
    bool scrolling_ = false;
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 prevPosition_{0.0f};
    Bounds prevView_, prevContent_;
    bool hasPrev_ = false;
};

}  // namespace engine::ui
