#pragma once
// PointLight: a small local light — a street lamp, a car's headlight beam. It shines from its
// object's position up to `range` metres, falling off smoothly to nothing there; with a
// `spotAngle` it is a cone along the object's +Z instead (a headlight).
//
// The forward renderer shades each draw with at most Renderer::kMaxLightsPerDraw of them: the
// lights whose range reaches the drawn mesh, nearest to the camera first. That keeps the cost
// on a software GPU to the few surfaces a lamp actually reaches (a house far from every lamp
// pays nothing), where a fixed list of scene lights would make every pixel pay for all of them.
//
// A light marked `onlyWhenLampsLit` shines only while the scene's RenderSettings say the lamps
// are lit (the night preset): street lamps and headlights are authored once and the time of day
// switches them, with no script and no work in a headless run.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/render/ComponentSet.h"

namespace engine {

class PointLight : public Component {
public:
    glm::vec4 color{1.0f, 0.85f, 0.6f, 1.0f};
    float intensity = 1.0f;   ///< multiplies color, >= 0
    float range = 12.0f;      ///< metres, > 0: no light beyond it
    float spotAngle = 0.0f;   ///< degrees, the full cone along +Z; 0 = shines every way
    float spotSoftness = 0.3f;///< 0..1: the part of the cone's half-angle that fades to dark
    bool onlyWhenLampsLit = false;

    static void Describe(Fields<PointLight>& f);
    void OnEnable() override;
    void OnDisable() override;

    static const ComponentSet<PointLight>& enabledLights();

private:
    static ComponentSet<PointLight>& Enabled();
};

}  // namespace engine
