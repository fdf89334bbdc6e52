/*
 * Registers the light's authored fields and keeps the set of enabled lights. OnEnable() and
 * OnDisable() maintain the set through the private Enabled(), while other code gets it read-only
 * from enabledLights().
 */
#include "engine/render/PointLight.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

ZEN_COMPONENT(PointLight);

void PointLight::Describe(Fields<PointLight>& f) {
    f("color", &PointLight::color);
    f("intensity", &PointLight::intensity);
    f("range", &PointLight::range);
    f("spotAngle", &PointLight::spotAngle);
    f("spotSoftness", &PointLight::spotSoftness);
    f("onlyWhenLampsLit", &PointLight::onlyWhenLampsLit);
}

// Created on first use, so it does not depend on static initialisation order.
ComponentSet<PointLight>& PointLight::Enabled() {
    static ComponentSet<PointLight> set;
    return set;
}

const ComponentSet<PointLight>& PointLight::enabledLights() {
    return Enabled();
}

void PointLight::OnEnable() {
    Enabled().Add(this);
}
void PointLight::OnDisable() {
    Enabled().Remove(this);
}

}  // namespace engine
