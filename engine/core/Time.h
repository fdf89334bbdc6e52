#pragma once
// Static access to the current world's clocks, as the game reads them.
#include "engine/core/World.h"

namespace engine {

struct Time {
    static float deltaTime() { return World::Get().deltaTime(); }  // fixedDeltaTime inside FixedUpdate
    static float unscaledDeltaTime() { return World::Get().unscaledDeltaTime(); }
    static float fixedDeltaTime() { return World::Get().fixedDeltaTime(); }
    static float timeScale() { return World::Get().timeScale(); }
    static void SetTimeScale(float s) { World::Get().SetTimeScale(s); }
    static double time() { return World::Get().time(); }  // scaled seconds since start
    static double fixedTime() { return World::Get().fixedTime(); }
    static double unscaledTime() { return World::Get().unscaledTime(); }
    static double realtimeSinceStartup() { return World::Get().unscaledTime(); }
    static std::uint64_t frameCount() { return World::Get().frameCount(); }
};

}  // namespace engine
