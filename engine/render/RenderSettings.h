#pragma once
// RenderSettings: the scene's sky, ambient light and fog (one per scene; the first enabled one
// counts). The defaults are the game's look — a clear, bright afternoon with a soft haze — so a
// scene only carries one to change it.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/render/ComponentSet.h"

namespace engine {

class RenderSettings : public Component {
public:
    glm::vec4 skyTopColor{0.32f, 0.58f, 0.90f, 1.0f};
    glm::vec4 skyHorizonColor{0.80f, 0.89f, 0.97f, 1.0f};
    glm::vec4 skyGroundColor{0.80f, 0.89f, 0.97f, 1.0f};
    // Hemisphere ambient: what faces up gets the sky colour, what faces down the ground's.
    glm::vec4 ambientSkyColor{0.44f, 0.49f, 0.58f, 1.0f};
    glm::vec4 ambientGroundColor{0.32f, 0.30f, 0.27f, 1.0f};
    float ambientIntensity = 1.0f;
    bool fog = true;
    glm::vec4 fogColor{0.80f, 0.89f, 0.97f, 1.0f};
    float fogStart = 60.0f;  // metres from the camera
    float fogEnd = 320.0f;
    // The sun used when the scene has no DirectionalLight (Euler degrees, colour).
    glm::vec3 defaultSunAngles{48.0f, -35.0f, 0.0f};
    glm::vec4 defaultSunColor{0.88f, 0.82f, 0.72f, 1.0f};
    // The sky's clouds: how much of the sky they cover (0 none .. 1 overcast) and their lit
    // colour (their shaded undersides take the horizon colour).
    float cloudCover = 0.45f;
    glm::vec4 cloudColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Stars on the clear part of the night sky, 0 (none, by day) .. 1.
    float starBrightness = 0.0f;
    // How dark a cast shadow is: 1 leaves shadowed ground with ambient light only, 0 casts none
    // (a faint moon).
    float shadowStrength = 1.0f;
    // Street lamps and vehicle lamps are lit (night): PointLights marked
    // onlyWhenLampsLit shine and materials with a lamp emission glow.
    bool lampsLit = false;

    static void Describe(Fields<RenderSettings>& f);
    void OnEnable() override;
    void OnDisable() override;

    // The first enabled one, or nullptr (the renderer then uses a default-constructed set).
    static RenderSettings* active();

private:
    static ComponentSet<RenderSettings>& Enabled();
};

}  // namespace engine
