#pragma once
// PointerEventData: what the event system knows about one pointer (the mouse, or one finger)
// and hands to every pointer handler. Pointer ids: the mouse buttons are -1 (left), -2 (right),
// -3 (middle); touches are 0, 1, 2, ... as the platform numbers fingers.

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::ui {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEventData {
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    glm::vec2 position{0.0f};       // screen pixels, origin bottom left
    glm::vec2 delta{0.0f};          // since the previous event of this pointer
    glm::vec2 pressPosition{0.0f};  // where the current press began
    glm::vec2 scrollDelta{0.0f};

    Ref<GameObject> pointerCurrentRaycast;  // the top-most object under the pointer now
    Ref<GameObject> pointerEnter;           // the object the pointer is over (enter sent)
    std::vector<Ref<GameObject>> hovered;   // it and its ancestors that got enter
    Ref<GameObject> pointerPress;           // the object that handled pointer down (click target)
    Ref<GameObject> rawPointerPress;        // the object hit at pointer down
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;            // the object that takes drag events

    bool pressed = false;  // the button is held / the finger is down
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;  // real time of the last press

    bool used = false;
    void Use() { used = true; }

    bool IsTouch() const { return pointerId >= 0; }
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine::ui
