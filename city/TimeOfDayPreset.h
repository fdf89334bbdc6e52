#pragma once
// TimeOfDayPreset: how the city looks at one time of day — the sun, the sky, ambient light and
// fog, and whether the lamps are lit. An asset under content/assets/timeofday/ ("day", "dusk",
// "night"); a level's layout names one with a TimeOfDay component.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Assets.h"
#include "engine/core/ReflectionFwd.h"

namespace engine {
class DirectionalLight;
class RenderSettings;
}  // namespace engine

namespace city {

class TimeOfDayPreset : public engine::Asset {
public:
    // The sun (or the moon): where it stands (Euler degrees of the light's travel: x = height
    // above the horizon, y = compass turn) and its light.
    glm::vec3 sunAngles{50.0f, -38.0f, 0.0f};
    glm::vec4 sunColor{1.0f, 0.94f, 0.84f, 1.0f};
    float sunIntensity = 0.88f;           ///< >= 0
    float shadowStrength = 1.0f;          ///< 0..1, see RenderSettings
    glm::vec4 skyTopColor{0.32f, 0.58f, 0.90f, 1.0f};
    glm::vec4 skyHorizonColor{0.80f, 0.89f, 0.97f, 1.0f};
    glm::vec4 skyGroundColor{0.80f, 0.89f, 0.97f, 1.0f};
    glm::vec4 ambientSkyColor{0.44f, 0.49f, 0.58f, 1.0f};
    glm::vec4 ambientGroundColor{0.32f, 0.30f, 0.27f, 1.0f};
    float ambientIntensity = 1.0f;        ///< >= 0
    glm::vec4 fogColor{0.80f, 0.89f, 0.97f, 1.0f};
    float fogStart = 60.0f;               ///< metres, >= 0
    float fogEnd = 320.0f;                ///< metres, > fogStart
    float cloudCover = 0.45f;             ///< 0..1
    glm::vec4 cloudColor{1.0f, 1.0f, 1.0f, 1.0f};
    float starBrightness = 0.0f;          ///< 0..1
    bool lampsLit = false;                ///< street lamps and car lamps on

    // What is wrong with the values, one message each (empty when they can be used).
    std::vector<std::string> Problems() const;
    // Writes the look into the scene's environment and sun (either may be null).
    void ApplyTo(engine::RenderSettings* settings, engine::DirectionalLight* sun) const;

    static void Describe(engine::Fields<TimeOfDayPreset>& f);
};

}  // namespace city
