#pragma once
// SignVariant: a roadside sign drawn from the road-sign study's picture with one thing changed,
// so every number and turn a level needs comes from the same drawing instead of one asset each:
//
//   number   the picture's number text shows this instead ("signs/regulatory/SpeedLimit50"
//            drawn with 30 is the 30 km/h limit); 0 keeps the drawing's own text
//   arrow    "left" or "right": the picture's straight-ahead arrow bends that way at its middle
//            (a direction sign before a turn); "" or "ahead" keeps it straight
//
// A variant the picture cannot take (no number text, no arrow) leaves the picture as drawn.

#include <string>

#include "signs/VectorPicture.h"

namespace Signs {

struct SignVariant {
    int number = 0;     ///< 1..999; 0: none
    std::string arrow;  ///< "", "ahead", "left" or "right"

    bool plain() const { return number <= 0 && (arrow.empty() || arrow == "ahead"); }
    // What to add to the sign id to name the variant's pixels ("" for the plain picture).
    std::string Suffix() const;
    // `base` with the variant applied.
    VectorPicture Apply(const VectorPicture& base) const;
    // Whether `arrow` is one of the names above.
    static bool IsKnownArrow(const std::string& arrow);
};

}  // namespace Signs
