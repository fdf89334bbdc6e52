#pragma once
// VectorPicture: a small picture described as data and drawn by code at whatever pixel size it is
// shown at (SignPainter), so it is sharp at every UI scale and no image files ship for it.
//
// `size` is the design space (100 x 100 for a sign; a road situation may be wider). `frame`
// names a standard sign plate drawn first, fitted to the design space:
//   "prohibitory"  white disc, red rim             "mandatory"  blue disc, white rim
//   "warning"      white triangle, red rim, up     "giveway"    white triangle, red rim, down
//   "stop"         red octagon, white rim          "info"       blue rounded box, white rim
//   "direction"    green rounded box, white rim    "" (none)
// `background` fills the whole design space first (situations). `strike` draws the red bar of a
// prohibition over everything, clipped to the disc. Then `shapes` in order.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Reflection.h"
#include "signs/VectorShape.h"

namespace Signs {

struct VectorPicture {
    std::string frame;
    glm::vec2 size{100.0f, 100.0f};
    std::string background;
    bool strike = false;
    std::vector<VectorShape> shapes;

    // Width over height (1 for a square design).
    float aspect() const { return size.y > 0.0f ? size.x / size.y : 1.0f; }
    // Problems a designer must fix (unknown frame or shape, bad colour, too few points), each
    // prefixed with `where`.
    void Check(const std::string& where, std::vector<std::string>& problems) const;

    static void Describe(engine::Fields<VectorPicture>& f);
};

}  // namespace Signs
