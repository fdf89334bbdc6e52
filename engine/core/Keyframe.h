#pragma once
// Keyframe: one point of an AnimationCurve with its incoming and outgoing slopes (value per unit
// of time). An infinite tangent makes the curve hold the key's value until the next key.

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

}  // namespace engine
