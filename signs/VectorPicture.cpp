/*
 * Tests a picture description against what SignPainter can draw, collecting all problems in one
 * pass instead of stopping at the first, and binds the fields for reflection.
 */
#include "signs/VectorPicture.h"

#include "signs/SignPainter.h"

namespace Signs {

void VectorPicture::Check(const std::string& where, std::vector<std::string>& problems) const {
    if (!SignPainter::IsKnownFrame(frame)) problems.push_back(where + "unknown frame '" + frame + "'");
    // Written as a negated "greater than" so that a NaN size is reported too.
    if (!(size.x > 0.0f && size.y > 0.0f)) problems.push_back(where + "size must be positive");
    glm::vec4 c;
    // An empty background means none and is allowed; a shape's colour has no such exception. The
    // parsed value in c is not used further.
    if (!background.empty() && !SignPainter::ParseColor(background, c))
        problems.push_back(where + "background '" + background + "' is not a colour");
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const VectorShape& s = shapes[i];
        const std::string at = where + "shapes[" + std::to_string(i) + "]: ";
        if (!SignPainter::IsKnownShape(s.shape)) problems.push_back(at + "unknown shape '" + s.shape + "'");
        if (!SignPainter::ParseColor(s.color, c)) problems.push_back(at + "color '" + s.color + "' is not a colour");
        if ((s.shape == "polygon" && s.points.size() < 3) ||
            ((s.shape == "line" || s.shape == "arrow") && s.points.size() < 2))
            problems.push_back(at + "a " + s.shape + " needs more points");
        if (s.shape == "text" && s.text.empty()) problems.push_back(at + "a text shape needs a text");
    }
    // strike does not count as content: a picture with nothing but a strike is still reported as
    // empty.
    if (shapes.empty() && frame.empty() && background.empty()) problems.push_back(where + "the picture is empty");
}

void VectorPicture::Describe(engine::Fields<VectorPicture>& f) {
    f("frame", &VectorPicture::frame);
    f("size", &VectorPicture::size);
    f("background", &VectorPicture::background);
    f("strike", &VectorPicture::strike);
    f("shapes", &VectorPicture::shapes);
}

}  // namespace Signs
