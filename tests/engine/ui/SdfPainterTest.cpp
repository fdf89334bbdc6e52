// The code painter's coverage maths: anti-aliased edges, holes, mirroring and the polygon sign.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/SdfPainter.h"

namespace {

using engine::ui::SdfPainter;
using glm::vec2;
using glm::vec4;

std::array<int, 4> PixelAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

TEST(SdfPainter, EdgeThroughAPixelCentreCoversHalfAndKeepsTheColour) {
    // A box from x = 0 to x = 1.5: pixel 0 is inside, pixel 1's centre lies on the edge.
    SdfPainter painter(4, 1);
    painter.Draw(
        [](vec2 p) {
            return SdfPainter::Box(p, {0.75f, 0.5f}, {0.75f, 4.0f});
        },
        vec4(0.2f, 0.4f, 1.0f, 1.0f));
    const auto rgba = painter.Rgba();
    EXPECT_EQ(PixelAt(rgba, 4, 0, 0)[3], 255);
    EXPECT_EQ(PixelAt(rgba, 4, 1, 0)[3], 128);
    EXPECT_EQ(PixelAt(rgba, 4, 2, 0)[3], 0);
    // Straight alpha: the half-covered pixel has the full colour, not a colour darkened by coverage.
    EXPECT_EQ(PixelAt(rgba, 4, 1, 0), (std::array<int, 4>{51, 102, 255, 128}));
    // Transparent pixels carry the colour of the painted pixels next to them (and, further out, the
    // picture's mean colour), so a scaled, filtered edge does not fringe dark.
    EXPECT_EQ(PixelAt(rgba, 4, 2, 0), (std::array<int, 4>{51, 102, 255, 0}));
    EXPECT_EQ(PixelAt(rgba, 4, 3, 0), (std::array<int, 4>{51, 102, 255, 0}));

    // A second half-covering coat over the first composites "over": 1 - (1 - 0.5)^2.
    painter.Draw([](vec2 p) { return p.x - 1.5f; }, vec4(0.2f, 0.4f, 1.0f, 1.0f));
    EXPECT_EQ(PixelAt(painter.Rgba(), 4, 1, 0)[3], 191);
}

TEST(SdfPainter, EraseCutsAHoleAndLeavesTheColourOfWhatRemains) {
    // Erasing from a picture loaded from bytes, as the struck-through menu icons do.
    std::vector<std::uint8_t> red(9 * 9 * 4);
    for (std::size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
    SdfPainter painter(9, 9, red);
    painter.Erase([](vec2 p) { return SdfPainter::Circle(p, {4.5f, 4.5f}, 2.0f); });
    const auto rgba = painter.Rgba();
    EXPECT_EQ(PixelAt(rgba, 9, 4, 4)[3], 0);                                  // the centre is clear
    EXPECT_EQ(PixelAt(rgba, 9, 0, 0), (std::array<int, 4>{255, 0, 0, 255}));  // far away: untouched
    // Pixel (6, 4) has its centre 2 from the hole's centre, on the edge: half erased, still red.
    EXPECT_EQ(PixelAt(rgba, 9, 6, 4), (std::array<int, 4>{255, 0, 0, 128}));
}

TEST(SdfPainter, FlipMirrorsEveryRow) {
    SdfPainter painter(7, 3);
    painter.Draw(
        [](vec2 p) {
            return SdfPainter::Polygon(p, {{0, 0}, {5, 0}, {0, 3}});
        },
        vec4(1, 0.5f, 0, 1));
    painter.Draw([](vec2 p) { return SdfPainter::Circle(p, {6.5f, 2.5f}, 0.6f); }, vec4(0, 0, 1, 0.5f));
    const auto before = painter.Rgba();
    painter.FlipHorizontally();
    const auto after = painter.Rgba();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(PixelAt(after, 7, x, y), PixelAt(before, 7, 6 - x, y)) << x << "," << y;
    EXPECT_NE(before, after);
}

TEST(SdfPainter, PolygonDistanceIsSignedForConcaveShapes) {
    // An L: the 10 x 10 square without its upper-right 5 x 5 quarter (y down).
    const std::vector<vec2> l = {{0, 0}, {5, 0}, {5, 5}, {10, 5}, {10, 10}, {0, 10}};
    struct Case {
        vec2 p;
        float distance;
    };
    const Case cases[] = {
        {{2, 2}, -2.0f},   // inside, nearest the top edge
        {{8, 2}, 3.0f},    // in the notch: outside, 3 from the notch's edges
        {{7, 3}, 2.0f},    // in the notch, nearer the inner edge
        {{8, 8}, -2.0f},   // inside the lower arm
        {{13, 14}, 5.0f},  // beyond the lower-right corner (3, 4, 5)
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SdfPainter::Polygon(c.p, l), c.distance, 1e-4f) << c.p.x << "," << c.p.y;
    // Corner order does not matter.
    const std::vector<vec2> reversed(l.rbegin(), l.rend());
    EXPECT_NEAR(SdfPainter::Polygon({8, 8}, reversed), -2.0f, 1e-4f);
}

}  // namespace
