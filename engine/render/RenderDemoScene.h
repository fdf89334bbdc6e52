#pragma once
// RenderDemoScene: a small city block built in code ("RenderDemo") — roads with a signalled
// junction, pavements, buildings, trees, a parking lot with a barrier, cones and a few vehicles
// — with a FlyCamera. It is what the window shows before the game's own scenes exist, and what
// the renderer's tests and benchmarks draw.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/ReflectionFwd.h"
#include "engine/core/World.h"

namespace engine {

class RenderDemoScene {
public:
    static constexpr const char* kName = "RenderDemo";
    // Makes "RenderDemo" loadable through Content (idempotent).
    static void Register();
    // Builds the scene's objects into `scene`.
    static bool Build(World& world, Scene& scene, LoadContext& ctx);

    // The camera pose the scene starts with (behind the red hatchback, looking up the road).
    static glm::vec3 StartCameraPosition();
    static glm::vec3 StartCameraAngles();
    // Where the red hatchback stands (tests look for its paint there).
    static glm::vec3 HeroCarPosition();
    static glm::vec4 HeroCarColor();
};

}  // namespace engine
