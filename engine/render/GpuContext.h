#pragma once
// GpuContext: which GL context GPU objects belong to.
//
// Meshes, textures and shaders outlive windows in tests and tools (a mesh cached by the mesh
// library, a material kept by a component). Deleting a GL name after its context is gone would
// call into a dead driver, so every GPU object remembers the epoch it was created in and only
// deletes its names while that same context is still current. Closing a window ends the epoch.

#include <cstdint>

namespace engine {

class GpuContext {
public:
    // The epoch of the live context; 0 when no context is current.
    static std::uint32_t Epoch();
    static bool Alive() { return Epoch() != 0; }
    // The window calls these when it creates and destroys its context.
    static void Begin(bool gles);
    static void End();
    // True when the live context is OpenGL ES (shaders then get "#version 300 es").
    static bool IsGles();
    // First line(s) of every shader for the live context: GLSL 3.30 core or GLSL ES 3.00.
    static const char* GlslHeader();
    static const char* GlslHeader(bool gles);
};

}  // namespace engine
