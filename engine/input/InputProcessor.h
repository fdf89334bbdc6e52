#pragma once
// InputProcessor: a transformation applied to a binding's (or an action's) value.
//
//   scale(factor=f)            multiplies the value (every component of a vector)
//   scaleVector2(x=,y=)        per component (defaults 1); scaleVector3(x=,y=,z=)
//   invert                     negates the value; invertVector2(invertX=1,invertY=1)
//   normalize(min=,max=,zero=) maps [min, max] to [0, 1]; with zero above min, [min, zero]
//                              maps to [-1, 0] and [zero, max] to [0, 1] (per component)
//   normalizeVector2, normalizeVector3   scales a non-zero vector to length 1
//   clamp(min=,max=)           limits each component
//   axisDeadzone(min=,max=)    |v| below min reads 0, above max reads 1, rescaled between
//   stickDeadzone(min=,max=)   the same on a vector's length
// Processors apply in the order written. Names and parameters are checked when a table loads.

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputControl.h"

namespace engine::input {

class InputProcessor {
public:
    enum class Kind {
        Scale,
        ScaleVector2,
        ScaleVector3,
        Invert,
        InvertVector2,
        InvertVector3,
        Normalize,
        NormalizeVector2,
        NormalizeVector3,
        Clamp,
        AxisDeadzone,
        StickDeadzone
    };

    // Parses a processor list ("scale(factor=2);invert"); an empty text is no processor. False
    // with a message in `error` for an unknown name, an unknown parameter or bad syntax.
    static bool ParseList(std::string_view text, std::vector<InputProcessor>& out, std::string& error);
    static ControlValue ApplyAll(const std::vector<InputProcessor>& list, ControlValue value);

    ControlValue Apply(ControlValue value) const;
    Kind kind() const { return kind_; }

private:
    Kind kind_ = Kind::Scale;
    float a_ = 1, b_ = 1, c_ = 1;  // the kind's parameters, in the order listed above
};

}  // namespace engine::input
