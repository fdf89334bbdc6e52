#pragma once
// UiRaycaster: which UI objects are under a screen point, top-most first. A graphic is hit when
// it is enabled on an active object, has raycastTarget set, the point is inside its rect and
// inside every RectMask2D above it, and no canvas group above it turns blocksRaycasts off.
// Higher sortingOrder canvases are on top; within a canvas, later in draw order is on top.

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace engine::ui {

class Graphic;

struct UiRaycastHit {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    glm::vec2 screenPosition{0.0f};
    int depth = 0;  // draw position; larger is on top
};

class UiRaycaster {
public:
    static void RaycastAll(World& world, glm::vec2 screen, std::vector<UiRaycastHit>& out);
    static UiRaycastHit Raycast(World& world, glm::vec2 screen);  // gameObject null on a miss
};

}  // namespace engine::ui
