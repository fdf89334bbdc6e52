/*
 * Keeps the enabled suns in a shared set, filled and emptied by OnEnable and OnDisable, and picks
 * the one to light the scene.
 */
#include "engine/render/DirectionalLight.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

ZEN_COMPONENT(DirectionalLight);

void DirectionalLight::Describe(Fields<DirectionalLight>& f) {
    f("color", &DirectionalLight::color);
    f("intensity", &DirectionalLight::intensity);
}

ComponentSet<DirectionalLight>& DirectionalLight::Enabled() {
    static ComponentSet<DirectionalLight> set;
    return set;
}

void DirectionalLight::OnEnable() {
    Enabled().Add(this);
}
void DirectionalLight::OnDisable() {
    Enabled().Remove(this);
}

// Enabling order decides: a second sun takes over only once the first is disabled or inactive.
DirectionalLight* DirectionalLight::active() {
    for (DirectionalLight* l : Enabled().items())
        if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

}  // namespace engine
