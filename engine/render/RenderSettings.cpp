/*
 * Exposes the scene's sky, light and fog settings as named fields and keeps track of which
 * instances are enabled. OnEnable and OnDisable add and remove the component in one shared set,
 * and active() searches that set for the settings to use.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

ZEN_COMPONENT(RenderSettings);

// Pairs each name with its member. A new setting needs a line here to be reachable by name.
void RenderSettings::Describe(Fields<RenderSettings>& f) {
    f("skyTopColor", &RenderSettings::skyTopColor);
    f("skyHorizonColor", &RenderSettings::skyHorizonColor);
    f("skyGroundColor", &RenderSettings::skyGroundColor);
    f("ambientSkyColor", &RenderSettings::ambientSkyColor);
    f("ambientGroundColor", &RenderSettings::ambientGroundColor);
    f("ambientIntensity", &RenderSettings::ambientIntensity);
    f("fog", &RenderSettings::fog);
    f("fogColor", &RenderSettings::fogColor);
    f("fogStart", &RenderSettings::fogStart);
    f("fogEnd", &RenderSettings::fogEnd);
    f("defaultSunAngles", &RenderSettings::defaultSunAngles);
    f("defaultSunColor", &RenderSettings::defaultSunColor);
    f("cloudCover", &RenderSettings::cloudCover);
    f("cloudColor", &RenderSettings::cloudColor);
    f("starBrightness", &RenderSettings::starBrightness);
    f("shadowStrength", &RenderSettings::shadowStrength);
    f("lampsLit", &RenderSettings::lampsLit);
}

ComponentSet<RenderSettings>& RenderSettings::Enabled() {
    // Built on the first call, so it exists before a component adds itself.
    static ComponentSet<RenderSettings> set;
    return set;
}

void RenderSettings::OnEnable() {
    Enabled().Add(this);
}
void RenderSettings::OnDisable() {
    Enabled().Remove(this);
}

RenderSettings* RenderSettings::active() {
    // Set order decides which one wins when several are enabled.
    for (RenderSettings* s : Enabled().items())
        if (s->isActiveAndEnabled()) return s;
    return nullptr;
}

}  // namespace engine
