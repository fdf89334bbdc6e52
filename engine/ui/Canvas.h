#pragma once
// Canvas: the root of a tree of UI objects drawn over the 3D scene (screen-space overlay).
//
// A root canvas (one with no Canvas above it) covers the whole screen: its rect is the screen
// size divided by the scale factor (from a CanvasScaler on the same object, else 1) and its
// Transform maps layout units to screen pixels (origin bottom left, y up). Root canvases draw in
// ascending sortingOrder (ties: the one enabled first draws first), each in depth-first sibling
// order, so later siblings draw on top and are hit first. A canvas below another one draws in
// place with its parent (its sortingOrder is not used); disabling such a Canvas component hides
// its subtree.
//
// The screen size is set by the window layer (or a test) with SetScreenSize, in the pixels the
// UI is drawn in (the framebuffer), and pointer positions are given in the same pixels.

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

namespace engine {
class World;
}

namespace engine::ui {

class Canvas final : public Component {
public:
    int sortingOrder = 0;

    static void SetScreenSize(int width, int height);
    static glm::ivec2 ScreenSize();

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Layout units -> pixels of the root canvas.
    float scaleFactor();

    // Fits a root canvas to the screen (cheap when nothing changed). Called by the UI passes.
    void UpdateLayout();

    // Enabled root canvases of the world in draw order.
    static std::vector<Canvas*> RootCanvases(World& world);
    // The same into a caller-owned buffer (cleared first), so per-frame callers allocate nothing.
    static void RootCanvases(World& world, std::vector<Canvas*>& out);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<Canvas>& f);

private:
    std::uint64_t enableOrder_ = 0;
    glm::vec2 laidOutScreen_{-1.0f};
    float laidOutScale_ = -1.0f;
};

}  // namespace engine::ui
