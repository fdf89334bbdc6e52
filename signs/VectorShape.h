#pragma once
// VectorShape: one element of a picture drawn by code (a road sign's symbol, a part of a road
// situation). Coordinates are design units of the picture (see VectorPicture), y down.
//
//   "circle"   a disc of diameter size.x at `at`
//   "ring"     a ring of outer diameter size.x and thickness `width`
//   "rect"     a box of size `size` centred at `at`, corners rounded by `radius`, turned
//              clockwise by `rotation` degrees
//   "polygon"  the closed outline `points`, corners rounded by `radius`
//   "line"     the open path `points`, `width` wide with round ends (arrows, stick figures)
//   "arrow"    the path `points` with an arrowhead at its last point, `width` wide
//   "text"     `text` centred at `at`, fontSize design units high (bold unless `bold` is false)
// `color` is a name ("red", "white", ...) or #RGB / #RRGGBB / #RRGGBBAA; `erase` cuts the shape
// out of what is already painted instead of painting it.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Reflection.h"

namespace Signs {

struct VectorShape {
    std::string shape = "circle";
    glm::vec2 at{50.0f, 50.0f};
    glm::vec2 size{10.0f, 10.0f};
    float radius = 0.0f;    ///< design units, corner rounding
    float width = 4.0f;     ///< design units, line / ring thickness
    float rotation = 0.0f;  ///< degrees, clockwise on screen
    std::vector<glm::vec2> points;
    std::string color = "black";
    bool erase = false;
    std::string text;
    float fontSize = 20.0f;  ///< design units
    bool bold = true;

    static void Describe(engine::Fields<VectorShape>& f);
};

}  // namespace Signs
