/*
 * Paints the card triangle into a pixel buffer held by a function-local static, so a repeated
 * Register() only hands over the same pixels.
 */
#include "signs/SignCardShapes.h"

#include <cstdint>
#include <vector>

#include "engine/ui/SdfPainter.h"
#include "engine/ui/SpriteRegistry.h"

namespace Signs {

void SignCardShapes::Register() {
    using P = engine::ui::SdfPainter;
    static const std::vector<std::uint8_t> triangle = [] {
        P painter(kWidth, kHeight);
        const float r = 26.0f;  // corner rounding
        // Corners lie 28 px in; growing the shape by 26 leaves a 2 px margin.
        const glm::vec2 a(kWidth / 2.0f, r + 2.0f), b(kWidth - r - 2.0f, kHeight - r - 2.0f),
            c(r + 2.0f, kHeight - r - 2.0f);
        painter.Draw([&](glm::vec2 p) { return P::Polygon(p, {a, b, c}) - r; }, glm::vec4(1.0f));
        return painter.Rgba();
    }();
    engine::ui::SpriteRegistry::Register(kTriangle, kWidth, kHeight, triangle);
}

}  // namespace Signs
