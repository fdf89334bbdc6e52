/*
 * Binds each shape member to the name reflection knows it by; the strings equal the member names,
 * so a rename has to change both.
 */
#include "signs/VectorShape.h"

namespace Signs {

void VectorShape::Describe(engine::Fields<VectorShape>& f) {
    f("shape", &VectorShape::shape);
    f("at", &VectorShape::at);
    f("size", &VectorShape::size);
    f("radius", &VectorShape::radius);
    f("width", &VectorShape::width);
    f("rotation", &VectorShape::rotation);
    f("points", &VectorShape::points);
    f("color", &VectorShape::color);
    f("erase", &VectorShape::erase);
    f("text", &VectorShape::text);
    f("fontSize", &VectorShape::fontSize);
    f("bold", &VectorShape::bold);
}

}  // namespace Signs
