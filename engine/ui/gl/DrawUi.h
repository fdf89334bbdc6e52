#pragma once
// The window layer's entry points for the UI: call DrawUi after the 3D pass of each frame, with
// the framebuffer size in pixels. It lays the UI out for that size (Canvas::SetScreenSize), so
// pointer positions must be given to the EventSystem in framebuffer pixels, origin bottom left.
// Call ReleaseUiGl while the GL context is still current, before destroying it.

namespace engine {
class World;
}

namespace engine::ui {

void DrawUi(World& world, int framebufferWidth, int framebufferHeight);
void ReleaseUiGl();

}  // namespace engine::ui
