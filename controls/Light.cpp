/*
 * Every change of brightness ends in Write, which remembers the value, has Prepare give the
 * material a colour to emit and then sets the shader value. The brake and turn calls only choose
 * between a blend, a pulse and zero. Nothing here runs by itself after Start, so a pulse moves on
 * only while a caller repeats TurnSideLight, frame after frame.
 */
#include "controls/Light.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"

void Light::Start() { Write(emission_); }

void Light::Prepare() {
    // prepared_ is set only once a renderer has been found, so a lamp without a mesh tries again
    // on its next Write.
    if (prepared_) return;
    if (!renderer) renderer = GetComponent<engine::MeshRenderer>();
    engine::MeshRenderer* r = renderer.Get();
    if (!r) return;
    engine::Material& m = r->material();
    const glm::vec4 e = m.emissionColor();
    if (e.r + e.g + e.b <= 0.0f) m.SetColor("_EmissionColor", m.color());
    prepared_ = true;
}

void Light::Write(float value) {
    emission_ = value;
    Prepare();
    if (engine::MeshRenderer* r = renderer.Get(); r && prepared_) r->material().SetFloat(kEmissionValue, value);
}

void Light::SingleLerp(float initialIntensity, float finalIntensity) {
    Write(initialIntensity + (finalIntensity - initialIntensity) * std::clamp(duration, 0.0f, 1.0f));
}

void Light::LoopLerp(float finalIntensity) {
    // A zero period would make fmod return NaN, and a zero duration would divide by zero.
    if (finalIntensity <= 0.0f || duration == 0.0f) {
        Write(0.0f);
        return;
    }
    const double period = 2.0 * finalIntensity;
    const float r = static_cast<float>(std::fmod(engine::Time::time(), period));
    // With intensity 1 and duration 1, 2.5 seconds of play give r = 0.5 and emission 0.5, and 3
    // seconds give r = 1 and the peak of 1.
    Write((finalIntensity - std::abs(r - finalIntensity)) / duration);
}

void Light::TurnBrakeLight(bool on) {
    if (on)
        SingleLerp(0.0f, intensity);
    else
        SingleLerp(intensity, 0.0f);
}

void Light::TurnSideLight(engine::TurnsStates state) {
    switch (state) {
        case engine::TurnsStates::Left:
            if (lightType == ELightType::LeftSideLight)
                LoopLerp(intensity);
            else
                Write(0.0f);
            break;
        case engine::TurnsStates::Right:
            if (lightType == ELightType::RightSideLight)
                LoopLerp(intensity);
            else
                Write(0.0f);
            break;
        case engine::TurnsStates::Alarm:
            if (lightType != ELightType::FrontLight) Write(0.0f);
            break;
        case engine::TurnsStates::Off:
        default:
            Write(0.0f);
            break;
    }
}

void Light::Describe(engine::Fields<Light>& f) {
    f("lightType", &Light::lightType);
    f("duration", &Light::duration);
    f("intensity", &Light::intensity);
    f("renderer", &Light::renderer);
}

ZEN_COMPONENT(Light);
