#include "signs/SignVariant.h"

#include <algorithm>
#include <cctype>

namespace Signs {

namespace {
bool IsNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}
}  // namespace

bool SignVariant::IsKnownArrow(const std::string& arrow) {
    return arrow.empty() || arrow == "ahead" || arrow == "left" || arrow == "right";
}

std::string SignVariant::Suffix() const {
    std::string s;
    if (number > 0) s += "#" + std::to_string(number);
    if (arrow == "left" || arrow == "right") s += ">" + arrow;
    return s;
}

VectorPicture SignVariant::Apply(const VectorPicture& base) const {
    VectorPicture out = base;
    for (VectorShape& shape : out.shapes) {
        if (number > 0 && shape.shape == "text" && IsNumber(shape.text)) {
            const std::string text = std::to_string(std::min(number, 999));
            // Three digits in the space of two: narrower, so the number stays inside the ring.
            if (text.size() > shape.text.size()) shape.fontSize *= static_cast<float>(shape.text.size()) / static_cast<float>(text.size()) * 1.1f;
            shape.text = text;
        }
        if ((arrow == "left" || arrow == "right") && shape.shape == "arrow" && shape.points.size() == 2) {
            // Up the first half of the shaft, then across: a turn at the next junction.
            const glm::vec2 from = shape.points[0], to = shape.points[1];
            const float rise = glm::length(to - from);
            const float side = arrow == "left" ? -1.0f : 1.0f;
            const glm::vec2 bend{from.x - side * rise * 0.3f, from.y + (to.y - from.y) * 0.7f};
            const glm::vec2 start{bend.x, from.y};
            shape.points = {start, bend, {bend.x + side * rise * 0.85f, bend.y}};
        }
    }
    return out;
}

}  // namespace Signs
