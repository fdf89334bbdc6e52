/*
 * Checks the values of a time-of-day preset and copies them into the render settings and the sun.
 * Problems and ApplyTo are independent: ApplyTo writes whatever it holds, so the values have to be
 * checked beforehand, as TimeOfDay::Find does. The two helpers append a message for a bad value
 * and leave the list alone for a good one, so an empty list means that every check passed.
 */
#include "city/TimeOfDayPreset.h"

#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/RenderSettings.h"

namespace city {

namespace {
void Range(std::vector<std::string>& out, const char* field, float v, float lo, float hi) {
    // The finite test is needed for NaN, which compares false with both limits and would otherwise
    // pass. The limits themselves are allowed.
    if (!std::isfinite(v) || v < lo || v > hi)
        out.push_back(std::string(field) + " is " + std::to_string(v) + "; it must lie in " + std::to_string(lo) +
                      " .. " + std::to_string(hi));
}
// Checks red, green and blue but not alpha, and stops at the first bad channel, so a colour adds
// one message at most. Values above 1 are accepted up to 4.
void Colour(std::vector<std::string>& out, const char* field, const glm::vec4& c) {
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(c[i]) || c[i] < 0.0f || c[i] > 4.0f) {
            out.push_back(std::string(field) + " has a channel of " + std::to_string(c[i]) +
                          "; colour channels lie in 0 .. 4");
            return;
        }
}
}  // namespace

std::vector<std::string> TimeOfDayPreset::Problems() const {
    std::vector<std::string> p;
    // Angles have no range, only the need to be finite. Each bad one adds the same message, so it
    // can appear three times.
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(sunAngles[i])) p.push_back("sunAngles must be three finite angles in degrees");
    Range(p, "sunIntensity", sunIntensity, 0.0f, 8.0f);
    Range(p, "shadowStrength", shadowStrength, 0.0f, 1.0f);
    Range(p, "ambientIntensity", ambientIntensity, 0.0f, 8.0f);
    Range(p, "fogStart", fogStart, 0.0f, 10000.0f);
    Range(p, "fogEnd", fogEnd, 0.0f, 10000.0f);
    // Compared only when both are finite, since Range has already reported the others. Equal
    // distances are refused too: a start and end of 60 gives a message.
    if (std::isfinite(fogStart) && std::isfinite(fogEnd) && fogEnd <= fogStart)
        p.push_back("fogEnd (" + std::to_string(fogEnd) + ") must be further than fogStart (" +
                    std::to_string(fogStart) + ")");
    Range(p, "cloudCover", cloudCover, 0.0f, 1.0f);
    Range(p, "starBrightness", starBrightness, 0.0f, 1.0f);
    Colour(p, "sunColor", sunColor);
    Colour(p, "skyTopColor", skyTopColor);
    Colour(p, "skyHorizonColor", skyHorizonColor);
    Colour(p, "skyGroundColor", skyGroundColor);
    Colour(p, "ambientSkyColor", ambientSkyColor);
    Colour(p, "ambientGroundColor", ambientGroundColor);
    Colour(p, "fogColor", fogColor);
    Colour(p, "cloudColor", cloudColor);
    return p;
}

void TimeOfDayPreset::ApplyTo(engine::RenderSettings* s, engine::DirectionalLight* sun) const {
    if (s) {
        s->skyTopColor = skyTopColor;
        s->skyHorizonColor = skyHorizonColor;
        s->skyGroundColor = skyGroundColor;
        s->ambientSkyColor = ambientSkyColor;
        s->ambientGroundColor = ambientGroundColor;
        s->ambientIntensity = ambientIntensity;
        // Fog is switched on by every preset; one that wants a clear view has to move the
        // distances out.
        s->fog = true;
        s->fogColor = fogColor;
        s->fogStart = fogStart;
        s->fogEnd = fogEnd;
        s->defaultSunAngles = sunAngles;
        // The settings get one colour with the intensity multiplied in, while the light below
        // takes the two apart. With the default values, (1.0, 0.94, 0.84) times 0.88 gives about
        // (0.88, 0.83, 0.74).
        s->defaultSunColor = sunColor * sunIntensity;
        s->cloudCover = cloudCover;
        s->cloudColor = cloudColor;
        s->starBrightness = starBrightness;
        s->shadowStrength = shadowStrength;
        s->lampsLit = lampsLit;
    }
    if (sun) {
        sun->transform().SetEulerAngles(sunAngles);
        sun->color = sunColor;
        sun->intensity = sunIntensity;
    }
}

// A new field has to be added here, in Problems and in ApplyTo by hand, as none of them finds
// fields by itself.
void TimeOfDayPreset::Describe(engine::Fields<TimeOfDayPreset>& f) {
    f("sunAngles", &TimeOfDayPreset::sunAngles);
    f("sunColor", &TimeOfDayPreset::sunColor);
    f("sunIntensity", &TimeOfDayPreset::sunIntensity);
    f("shadowStrength", &TimeOfDayPreset::shadowStrength);
    f("skyTopColor", &TimeOfDayPreset::skyTopColor);
    f("skyHorizonColor", &TimeOfDayPreset::skyHorizonColor);
    f("skyGroundColor", &TimeOfDayPreset::skyGroundColor);
    f("ambientSkyColor", &TimeOfDayPreset::ambientSkyColor);
    f("ambientGroundColor", &TimeOfDayPreset::ambientGroundColor);
    f("ambientIntensity", &TimeOfDayPreset::ambientIntensity);
    f("fogColor", &TimeOfDayPreset::fogColor);
    f("fogStart", &TimeOfDayPreset::fogStart);
    f("fogEnd", &TimeOfDayPreset::fogEnd);
    f("cloudCover", &TimeOfDayPreset::cloudCover);
    f("cloudColor", &TimeOfDayPreset::cloudColor);
    f("starBrightness", &TimeOfDayPreset::starBrightness);
    f("lampsLit", &TimeOfDayPreset::lampsLit);
}

ZEN_ASSET(TimeOfDayPreset);

}  // namespace city
