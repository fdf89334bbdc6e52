/*
 * Runs one UI frame, from layout to drawing, with a draw list and renderer that live across frames
 * so their buffers and textures are reused.
 */
#include "engine/ui/gl/DrawUi.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/gl/UiGlRenderer.h"

namespace engine::ui {
namespace {
UiGlRenderer& Renderer() {
    static UiGlRenderer r;
    return r;
}
UiDrawList& List() {
    static UiDrawList l;
    return l;
}
}  // namespace

void DrawUi(World& world, int width, int height) {
    if (width <= 0 || height <= 0) return;
    const glm::ivec2 screen = Canvas::ScreenSize();
    // Must come before Build, which lays canvases out for the current screen size.
    if (screen.x != width || screen.y != height) Canvas::SetScreenSize(width, height);
    UiDrawList& list = List();
    list.Build(world);
    Renderer().Draw(list, width, height, glm::vec2(width, height));
}

void ReleaseUiGl() { Renderer().Release(); }

}  // namespace engine::ui
