#pragma once
// SignPainter: draws a VectorPicture into RGBA pixels (straight alpha, top row first) at a given
// pixel size. The design space is scaled uniformly to fit and centred; shapes are signed distance
// functions (SdfPainter), so every edge is anti-aliased at any size; text is shaped and rasterised
// by the UI's font layer at the pixel size it needs.

#include <cstdint>
#include <vector>

#include "signs/VectorPicture.h"

namespace Signs {

class SignPainter {
public:
    // Largest side drawn, in pixels (a picture asked for bigger is drawn at this size).
    static constexpr int kMaxPixels = 2048;

    static std::vector<std::uint8_t> Paint(const VectorPicture& picture, int width, int height);
    // A colour name or hex value; false when it is neither.
    static bool ParseColor(const std::string& text, glm::vec4& out);
    // Whether `frame` names a known sign plate ("" counts: no plate).
    static bool IsKnownFrame(const std::string& frame);
    static bool IsKnownShape(const std::string& shape);
};

}  // namespace Signs
