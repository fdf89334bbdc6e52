#pragma once
// RenderContentCheck: part of `zentaro validate`. Content validation builds every scene and
// prefab into a scratch world without running any game code; this check then looks at the
// renderers built there, so a misspelt mesh name or a missing texture is caught before anyone
// plays (at run time the renderer only logs them and draws nothing).

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {

class RenderContentCheck {
public:
    // Adds a problem for each renderer in `world` whose mesh or texture does not exist.
    static void CheckWorld(const World& world, const std::string& contentRoot,
                           std::vector<std::string>& problems);
};

}  // namespace engine
