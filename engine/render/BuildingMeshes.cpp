/*
 * Builds one building mesh from a size, a floor count and a seed. The body, roof, parapet and roof
 * structure are placed first in building coordinates; then a single loop dresses the four walls,
 * each described by a Wall so the same code serves every side. Details are flat rectangles lifted
 * slightly off the wall, and their different lifts decide which one shows in front. The colour set
 * on the builder applies to the shapes that follow, so SetColor has to come before them.
 */
#include "engine/render/BuildingMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Palette.h"

namespace engine {
namespace {
// Zero, negative and NaN values all fail the comparison and give the fallback.
float Or(float v, float fallback) {
    return v > 0.0f ? v : fallback;
}

constexpr std::array<glm::vec3, 4> kAwnings = {glm::vec3(0.86f, 0.30f, 0.26f), glm::vec3(0.20f, 0.55f, 0.62f),
                                               glm::vec3(0.95f, 0.66f, 0.20f),
                                               glm::vec3(0.36f, 0.60f, 0.32f)};

// One wall seen from outside: origin at its bottom-left corner, `along` to the right, `out`
// its outward normal.
struct Wall {
    glm::vec3 origin;
    glm::vec3 along;
    glm::vec3 out;
    float length;
};

// Turns wall coordinates into building coordinates: u along the wall, y up, lift outward. On the
// first wall of a 12 by 12 building, u 2, y 3, lift 0.02 gives (-4, 3, -6.02).
glm::vec3 At(const Wall& w, float u, float y, float lift) {
    return w.origin + w.along * u + glm::vec3(0, y, 0) + w.out * lift;
}

void WallRect(MeshBuilder& b, const Wall& w, float u0, float y0, float u1, float y1, float lift) {
    b.Quad(At(w, u0, y0, lift), At(w, u1, y0, lift), At(w, u1, y1, lift), At(w, u0, y1, lift), w.out);
}
}  // namespace

std::shared_ptr<Mesh> BuildingMeshes::Building(const MeshParams& p) {
    // A city block at most: beyond that the window grid alone would be a million triangles.
    const float w = std::min(Or(p.size.x, 12.0f), 200.0f), h = std::min(Or(p.size.y, 15.0f), 300.0f),
                d = std::min(Or(p.size.z, 12.0f), 200.0f);
    // The default height of 15 gives 15 / 3.2 = 4.69, so 5 floors of 3 each. The lower bound of 1
    // also keeps the division for floorH valid.
    const int floors = std::clamp(p.count > 0 ? p.count : static_cast<int>(std::round(h / 3.2f)), 1, 80);
    // The second remainder brings negative seeds into 0..7: -3 becomes 5, which has shops and
    // bands but wide windows.
    const unsigned style = static_cast<unsigned>(((p.seed % 8) + 8) % 8);
    const bool shops = (style & 1u) != 0;
    const bool tall = (style & 2u) != 0;   // tall narrow windows instead of wide ones
    const bool bands = (style & 4u) != 0;  // white bands between floors
    const float floorH = h / static_cast<float>(floors);
    const float hw = w * 0.5f, hd = d * 0.5f;

    MeshBuilder b;
    // Walls (paintable) and roof.
    b.SetColor(Palette::Wall, 1.0f);
    b.Box({0, h * 0.5f, 0}, {w, h, d}, false);
    b.SetColor(Palette::Roof);
    // Inset by the parapet's thickness and raised 0.01, so it does not share a plane with the top
    // of the box.
    b.GroundRect(-hw + 0.25f, -hd + 0.25f, hw - 0.25f, hd - 0.25f, h + 0.01f);
    // Parapet.
    b.SetColor(Palette::Wall * 0.92f, 1.0f);
    b.Box({0, h + 0.3f, -hd + 0.125f}, {w, 0.6f, 0.25f}, false);
    b.Box({0, h + 0.3f, hd - 0.125f}, {w, 0.6f, 0.25f}, false);
    // The side pieces are 0.5 shorter, fitting between the front and back ones without overlapping
    // at the corners.
    b.Box({-hw + 0.125f, h + 0.3f, 0}, {0.25f, 0.6f, d - 0.5f}, false);
    b.Box({hw - 0.125f, h + 0.3f, 0}, {0.25f, 0.6f, d - 0.5f}, false);
    // Something on the roof: a stair housing or a water tank.
    b.SetColor(Palette::Concrete);
    // Styles 0, 3 and 6 get the box, the others the cylinder; both shrink on narrow buildings.
    if (style % 3 == 0) {
        b.Box({hw * 0.35f, h + 1.1f, -hd * 0.3f}, {std::min(3.0f, w * 0.3f), 2.2f, std::min(3.0f, d * 0.3f)},
              false);
    } else {
        b.Cylinder({-hw * 0.4f, h, hd * 0.35f}, {0, 1, 0}, std::min(1.0f, w * 0.1f), 1.6f, 8);
    }

    const std::array<Wall, 4> walls = {
        Wall{{-hw, 0, -hd}, {1, 0, 0}, {0, 0, -1}, w}, Wall{{hw, 0, hd}, {-1, 0, 0}, {0, 0, 1}, w},
        Wall{{hw, 0, -hd}, {0, 0, 1}, {1, 0, 0}, d}, Wall{{-hw, 0, hd}, {0, 0, -1}, {-1, 0, 0}, d}};
    const float bay = tall ? 2.4f : 3.4f;
    const float winW = tall ? 1.0f : 2.0f;
    // Sill plus height reaches 0.80 of a floor for tall windows and 0.77 for wide ones, leaving
    // room below the next floor.
    const float winH = tall ? floorH * 0.58f : floorH * 0.45f;
    const float sill = tall ? floorH * 0.22f : floorH * 0.32f;
    for (const Wall& wall : walls) {
        // Rounds down, then stretches the bays to fill the wall: length 12 with bays of 3.4 gives
        // 3 bays of 4. A wall shorter than one bay still gets one.
        const int bays = std::max(1, static_cast<int>(wall.length / bay));
        const float step = wall.length / static_cast<float>(bays);
        for (int f = 0; f < floors; ++f) {
            const float y = floorH * static_cast<float>(f);
            if (f == 0 && shops) {
                // Shop fronts: big dark panes under a striped awning.
                const glm::vec3 awning =
                    kAwnings[(style + static_cast<unsigned>(wall.length)) % kAwnings.size()];
                for (int i = 0; i < bays; ++i) {
                    const float u = step * static_cast<float>(i);
                    b.SetColor(Palette::WindowFrame);
                    WallRect(b, wall, u + 0.25f, 0.0f, u + step - 0.25f, floorH * 0.78f, 0.02f);
                    b.SetColor(Palette::ShopGlass);
                    WallRect(b, wall, u + 0.35f, 0.0f, u + step - 0.35f, floorH * 0.72f, 0.03f);
                    b.SetColor(i % 2 ? awning : Palette::WindowFrame);
                    const glm::vec3 a0 = At(wall, u + 0.1f, floorH * 0.86f, 0.0f),
                                    a1 = At(wall, u + step - 0.1f, floorH * 0.86f, 0.0f);
                    const glm::vec3 a2 = At(wall, u + step - 0.1f, floorH * 0.7f, 1.1f),
                                    a3 = At(wall, u + 0.1f, floorH * 0.7f, 1.1f);
                    // The same corners are added twice with opposite normals, giving the sloping
                    // awning an upper and a lower face.
                    b.Quad(a0, a1, a2, a3, wall.out + glm::vec3(0, 1.5f, 0));
                    b.Quad(a0, a1, a2, a3, -wall.out - glm::vec3(0, 1.5f, 0));
                }
                // Shop floors skip the ordinary windows below.
                continue;
            }
            for (int i = 0; i < bays; ++i) {
                const float u = step * (static_cast<float>(i) + 0.5f);
                b.SetColor(Palette::WindowFrame);
                WallRect(b, wall, u - winW * 0.5f - 0.1f, y + sill - 0.1f, u + winW * 0.5f + 0.1f,
                         y + sill + winH + 0.1f, 0.02f);
                b.SetColor(Palette::WindowGlass);
                WallRect(b, wall, u - winW * 0.5f, y + sill, u + winW * 0.5f, y + sill + winH, 0.035f);
            }
            // The band straddles the floor line, so the ground floor has none; its lift of 0.015
            // keeps it behind the window frames.
            if (bands && f > 0) {
                b.SetColor(Palette::WindowFrame);
                WallRect(b, wall, 0.0f, y - 0.12f, wall.length, y + 0.12f, 0.015f);
            }
        }
    }
    return b.Build("building");
}

}  // namespace engine
