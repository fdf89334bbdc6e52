#pragma once
// Light: one lamp of the car body (a mesh), lit by writing the emission strength
// "_EmissionValue" of the lamp's own material instance.
//
//   TurnBrakeLight(on)    SingleLerp(0, intensity) when on, else SingleLerp(intensity, 0)
//   SingleLerp(a, b)      emission = a + (b - a) x clamp01(duration): with duration 1 the lamp
//                         jumps straight to b
//   LoopLerp(f)           emission = (f - |r - f|) / duration, r = seconds of play wrapped into
//                         [0, 2f): a triangle wave between 0 and f with a period of 2f seconds
//   TurnSideLight(state)  Left pulses the left indicator lamps and darkens every other lamp,
//                         Right the same for the right ones; Alarm leaves front lamps as they are
//                         and darkens every other lamp; Off darkens the lamp
//
// So `intensity` is both the lamp's full emission and the half-period of its pulse. A lamp
// whose material emits no colour is given its own base colour to emit, so it glows in the
// colour it is painted.

#include "controls/ELightType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehiclekit/TurnsStates.h"

class Light : public engine::Component {
public:
    static constexpr const char* kEmissionValue = "_EmissionValue";

    ELightType lightType = ELightType::BrakeLight;
    float duration = 1.0f;   // blend factor for brake lamps, divisor for pulsing lamps
    float intensity = 1.0f;  // full emission; also the pulse's half-period in seconds
    engine::Ref<engine::MeshRenderer> renderer;  // the lamp mesh; found on the first frame when unset

    void TurnBrakeLight(bool on);
    void TurnSideLight(engine::TurnsStates state);
    void SingleLerp(float initialIntensity, float finalIntensity);
    void LoopLerp(float finalIntensity);
    // The emission last written (0 before any).
    float Emission() const { return emission_; }

    void Start() override;

    static void Describe(engine::Fields<Light>& f);

private:
    void Prepare();
    void Write(float value);

    float emission_ = 0.0f;
    bool prepared_ = false;
};
