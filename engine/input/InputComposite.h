#pragma once
// InputComposite: a binding made of parts, each bound to its own controls.
//
//   "1DAxis" (also "Axis")     parts "negative", "positive"; parameters minValue (-1),
//                              maxValue (1), whichSideWins (0 neither: both held reads the
//                              middle; 1 positive; 2 negative). Reports a float.
//   "2DVector" (also "Dpad")   parts "up", "down", "left", "right"; parameter mode
//                              (0 digital normalised: diagonals have length 1; 1 digital;
//                              2 analog: the parts' own values). Reports a 2-vector.
// A part bound to several controls takes the strongest of them.

#include <string>
#include <string_view>

#include "engine/input/InputControl.h"

namespace engine::input {

class InputComposite {
public:
    enum class Kind { Axis1D, Vector2D };
    static constexpr int kMaxParts = 4;

    // Parses "1DAxis(whichSideWins=1)". False with a message in `error` if unknown.
    static bool Parse(std::string_view text, InputComposite& out, std::string& error);

    Kind kind() const { return kind_; }
    ControlType resultType() const {
        return kind_ == Kind::Axis1D ? ControlType::Axis : ControlType::Vector2;
    }
    int partCount() const { return kind_ == Kind::Axis1D ? 2 : 4; }
    // The index of a part name (case-insensitive), or -1.
    int PartIndex(std::string_view part) const;
    const char* PartName(int index) const;
    // The composite's value from its parts' magnitudes (index order as PartName), with
    // `pressPoint` deciding when a digital part counts as held.
    ControlValue Evaluate(const float* parts, float pressPoint) const;

private:
    Kind kind_ = Kind::Axis1D;
    float minValue_ = -1.f, maxValue_ = 1.f;
    int whichSideWins_ = 0;
    int mode_ = 0;
};

}  // namespace engine::input
