#pragma once
// DirectionalLight: the sun. Light travels along its object's +Z. The renderer uses the first
// enabled one; a scene without one gets a warm afternoon sun from RenderSettings' defaults.
// (Named apart from the game's own lamp component "Light" on car bodies.)

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/render/ComponentSet.h"

namespace engine {

class DirectionalLight : public Component {
public:
    glm::vec4 color{1.0f, 0.94f, 0.84f, 1.0f};
    float intensity = 0.88f;

    static void Describe(Fields<DirectionalLight>& f);
    void OnEnable() override;
    void OnDisable() override;

    // The sun the renderer uses (first enabled), or nullptr.
    static DirectionalLight* active();

private:
    static ComponentSet<DirectionalLight>& Enabled();
};

}  // namespace engine
