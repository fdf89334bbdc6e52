/*
 * Turns a street-grid plan into flat lists of rectangles and placed objects; in the 2D vectors, x
 * is world x and y is world z. The constructor does the work in passes: streets and edge pavements
 * first, then a check for unused driveways, then blocks, outer rows and street furniture. AddStrip
 * cuts pavements around driveways, and Row fills a frontage with houses. Variation comes from Hash
 * over the plan's seed and indices, so the same plan gives the same layout.
 */
#include "city/CityLayout.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace city {

namespace {

// How far houses stand back from the pavement, and the deepest a house may be.
constexpr float kSetback = 1.5f;
constexpr float kMaxDepth = 14.0f;
// Street furniture stays this far from the ends of a pavement and from driveways.
constexpr float kFurnitureClearance = 1.5f;

// Accepts the corners in either order. Row depends on this: when its houses extend towards lower
// coordinates, the far edge is passed as the smaller value.
CityLayout::Rect MakeRect(float x0, float z0, float x1, float z1) {
    CityLayout::Rect r;
    r.min = {std::min(x0, x1), std::min(z0, z1)};
    r.max = {std::max(x0, x1), std::max(z0, z1)};
    return r;
}

// The coordinate along a strip (z for a strip along z) and across it.
float Along(const glm::vec2& p, bool alongZ) { return alongZ ? p.y : p.x; }
float Across(const glm::vec2& p, bool alongZ) { return alongZ ? p.x : p.y; }
glm::vec2 Point(float along, float across, bool alongZ) {
    return alongZ ? glm::vec2(across, along) : glm::vec2(along, across);
}
// A rectangle from its extents along and across a strip.
CityLayout::Rect StripRect(float a0, float a1, float c0, float c1, bool alongZ) {
    return alongZ ? MakeRect(c0, a0, c1, a1) : MakeRect(a0, c0, a1, c1);
}

}  // namespace

// Edges count as inside, and a positive tolerance widens the rectangle on all four sides.
bool CityLayout::Rect::Contains(const glm::vec2& p, float tolerance) const {
    return p.x >= min.x - tolerance && p.x <= max.x + tolerance && p.y >= min.y - tolerance &&
           p.y <= max.y + tolerance;
}

// The shared extent must exceed the tolerance on both axes, so at zero tolerance rectangles that
// merely touch, such as 0..10 and 10..20, do not overlap.
bool CityLayout::Rect::Overlaps(const Rect& o, float tolerance) const {
    return std::min(max.x, o.max.x) - std::max(min.x, o.min.x) > tolerance &&
           std::min(max.y, o.max.y) - std::max(min.y, o.min.y) > tolerance;
}

// Unsigned arithmetic wraps, so overflow is well defined. Callers take separate properties from
// different bits of one result, which is why the last steps fold high bits into low ones. Any
// change here reshuffles the houses and trees of existing plans.
unsigned CityLayout::Hash(int a, int b, int c, int d) {
    unsigned h = 2166136261u;
    for (int v : {a, b, c, d}) {
        h ^= static_cast<unsigned>(v) + 0x9e3779b9u + (h << 6) + (h >> 2);
        h *= 16777619u;
    }
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h;
}

CityLayout::CityLayout(const CityPlan& plan) : plan_(plan) {
    const float first = -plan_.margin;
    ground_ = MakeRect(first, first, plan_.StreetX(plan_.columns - 1) + plan_.margin,
                       plan_.StreetZ(plan_.rows - 1) + plan_.margin);
    // Sized before the passes below because AddStrip marks entries by driveway index.
    drivewayUsed_.assign(plan_.driveways.size(), false);
    LayStreets();
    LayEdgeStrips();
    // Checked after both pavement passes, since a driveway may lie on a street segment or on an
    // outer edge strip.
    for (std::size_t i = 0; i < drivewayUsed_.size(); ++i)
        if (!drivewayUsed_[i])
            problems_.push_back(fmt::format("driveways[{}] at ({}, {}) lies on no pavement beside a street",
                                            i, plan_.driveways[i].position.x, plan_.driveways[i].position.y));
    LayBlocks();
    if (plan_.outerBuildings) LayOuterRows();
    // Needs the strip indices gathered by LayStreets.
    LayStreetTrees();
}

// True when the neighbouring crossing at that offset is inside the grid, meaning a street leaves
// this crossing in that direction.
bool CityLayout::HasStreet(int column, int row, int dx, int dz) const {
    const int c = column + dx, r = row + dz;
    return c >= 0 && c < plan_.columns && r >= 0 && r < plan_.rows;
}

void CityLayout::LayStreets() {
    const float h = plan_.HalfRoad(), J = plan_.JunctionHalf(), edge = h + CityPlan::kKerb + plan_.pavementWidth;
    for (int c = 0; c < plan_.columns; ++c) {
        for (int r = 0; r < plan_.rows; ++r) {
            const float x = plan_.StreetX(c), z = plan_.StreetZ(r);
            // A side reaches J where a street joins and only h where none does, because
            // LayEdgeStrips puts pavement directly beyond h there. Crossing (0, 0) is therefore
            // short to the west and south.
            junctions_.push_back(MakeRect(x - (HasStreet(c, r, -1, 0) ? J : h), z - (HasStreet(c, r, 0, -1) ? J : h),
                                          x + (HasStreet(c, r, 1, 0) ? J : h), z + (HasStreet(c, r, 0, 1) ? J : h)));
            // The segment to the north (along z) and the one to the east (along x).
            if (r + 1 < plan_.rows) {
                // Segments run between the junction squares, so road and junction rectangles meet
                // without overlapping.
                const float z0 = z + J, z1 = plan_.StreetZ(r + 1) - J;
                roads_.push_back({StripRect(z0, z1, x - h, x + h, true), true, 0});
                // The sign of toRoad tells on which side the asphalt lies: 1 for higher
                // coordinates across the strip, -1 for lower. This strip is west of the road, so
                // it gets 1.
                AddSegmentStrip(StripRect(z0, z1, x - edge, x - h, true), true, 1);
                AddSegmentStrip(StripRect(z0, z1, x + h, x + edge, true), true, -1);
            }
            if (c + 1 < plan_.columns) {
                const float x0 = x + J, x1 = plan_.StreetX(c + 1) - J;
                roads_.push_back({StripRect(x0, x1, z - h, z + h, false), false, 0});
                AddSegmentStrip(StripRect(x0, x1, z - edge, z - h, false), false, 1);
                AddSegmentStrip(StripRect(x0, x1, z + h, z + edge, false), false, -1);
            }
        }
    }
}

// Closes the sides of crossings where no street leaves. These strips bypass AddSegmentStrip, so
// they receive no trees or lamps, and they get no kerbs across their outer ends.
void CityLayout::LayEdgeStrips() {
    const float h = plan_.HalfRoad(), J = plan_.JunctionHalf(), edge = h + CityPlan::kKerb + plan_.pavementWidth;
    for (int c = 0; c < plan_.columns; ++c) {
        for (int r = 0; r < plan_.rows; ++r) {
            const float x = plan_.StreetX(c), z = plan_.StreetZ(r);
            const bool west = HasStreet(c, r, -1, 0), east = HasStreet(c, r, 1, 0);
            const bool south = HasStreet(c, r, 0, -1), north = HasStreet(c, r, 0, 1);
            // Strips along z own the outer corners.
            const float z0 = south ? z - J : z - edge, z1 = north ? z + J : z + edge;
            if (!west) AddStrip(StripRect(z0, z1, x - edge, x - h, true), true, 1, false, false);
            if (!east) AddStrip(StripRect(z0, z1, x + h, x + edge, true), true, -1, false, false);
            // Stops at the road edge where a strip along z already covers the corner. At crossing
            // (0, 0) that strip takes x - edge to x - h, and this one starts at x - h, so the two
            // do not overlap.
            const float x0 = west ? x - J : x - h, x1 = east ? x + J : x + h;
            if (!south) AddStrip(StripRect(x0, x1, z - edge, z - h, false), false, 1, false, false);
            if (!north) AddStrip(StripRect(x0, x1, z + h, z + edge, false), false, -1, false, false);
        }
    }
}

// Driveways can split one strip into several pieces, so everything appended by the call is
// recorded. Indices are stored because growing pavements_ may move its elements.
void CityLayout::AddSegmentStrip(const Rect& r, bool alongZ, int toRoad) {
    const std::size_t before = pavements_.size();
    AddStrip(r, alongZ, toRoad, true, true);
    for (std::size_t i = before; i < pavements_.size(); ++i) segmentStrips_.push_back(i);
}

// Works in along and across coordinates so that one routine serves both directions. kerbStart and
// kerbEnd say whether the strip's own ends get a kerb; ends made by a driveway always get one.
void CityLayout::AddStrip(const Rect& r, bool alongZ, int toRoad, bool kerbStart, bool kerbEnd) {
    const float a0 = Along(r.min, alongZ), a1 = Along(r.max, alongZ);
    const float c0 = Across(r.min, alongZ), c1 = Across(r.max, alongZ);
    // Driveways cut the strip into pieces; each cut is paved.
    struct Cut {
        float from, to;
    };
    std::vector<Cut> cuts;
    for (std::size_t i = 0; i < plan_.driveways.size(); ++i) {
        const CityPlan::Driveway& d = plan_.driveways[i];
        // The tolerance accepts a driveway placed up to 0.3 outside the strip.
        if (!r.Contains(d.position, 0.3f)) continue;
        const float a = Along(d.position, alongZ);
        // Clamped to the strip, so a driveway near a corner does not pave beyond the pavement's
        // end.
        const Cut cut{std::max(a0, a - d.width * 0.5f), std::min(a1, a + d.width * 0.5f)};
        // Such a driveway is not marked as used by this strip.
        if (cut.to <= cut.from) continue;
        cuts.push_back(cut);
        paved_.push_back(StripRect(cut.from, cut.to, c0, c1, alongZ));
        drivewayUsed_[i] = true;
    }
    // The pieces are built from low to high, while the plan may list driveways in any order.
    std::sort(cuts.begin(), cuts.end(), [](const Cut& x, const Cut& y) { return x.from < y.from; });

    // The long kerb lies inside the strip, along the edge that touches the road.
    const float kerbC0 = toRoad > 0 ? c1 - CityPlan::kKerb : c0;
    float from = a0;
    bool capFrom = kerbStart;
    auto piece = [&](float to, bool capTo) {
        // Drops slivers, and also the negative lengths that overlapping driveways produce.
        if (to - from < 0.5f) return;
        pavements_.push_back({StripRect(from, to, c0, c1, alongZ), alongZ, toRoad});
        kerbs_.push_back({StripRect(from, to, kerbC0, kerbC0 + CityPlan::kKerb, alongZ), alongZ});
        // Kerbs across the ends that face asphalt (a junction corner or a driveway).
        if (capFrom) kerbs_.push_back({StripRect(from, from + CityPlan::kKerb, c0, c1, alongZ), !alongZ});
        if (capTo) kerbs_.push_back({StripRect(to - CityPlan::kKerb, to, c0, c1, alongZ), !alongZ});
    };
    // A strip 0..40 with cuts 8..12 and 28..32 yields pieces 0..8, 12..28 and 32..40.
    for (const Cut& cut : cuts) {
        piece(cut.from, true);
        // The maximum handles nested cuts: after 8..20, a cut of 10..12 must not pull the start
        // back to 12.
        from = std::max(from, cut.to);
        capFrom = true;
    }
    piece(a1, kerbEnd);
}

// The block lies between crossing (column, row) and the next one on both axes, so the last column
// and row have no block of their own.
CityLayout::Rect CityLayout::BlockInterior(int column, int row) const {
    const float J = plan_.JunctionHalf();
    return MakeRect(plan_.StreetX(column) + J, plan_.StreetZ(row) + J, plan_.StreetX(column + 1) - J,
                    plan_.StreetZ(row + 1) - J);
}

// Entries that do not hold exactly two numbers are ignored.
bool CityLayout::IsLot(int column, int row) const {
    return std::any_of(plan_.lots.begin(), plan_.lots.end(),
                       [&](const std::vector<int>& b) { return b.size() == 2 && b[0] == column && b[1] == row; });
}

bool CityLayout::IsPark(int column, int row) const {
    return std::any_of(plan_.parks.begin(), plan_.parks.end(),
                       [&](const std::vector<int>& b) { return b.size() == 2 && b[0] == column && b[1] == row; });
}

void CityLayout::LayBlocks() {
    for (int c = 0; c + 1 < plan_.columns; ++c) {
        for (int r = 0; r + 1 < plan_.rows; ++r) {
            const Rect interior = BlockInterior(c, r);
            // Tested before parks, so a block listed as both becomes a paved lot.
            if (IsLot(c, r)) {
                paved_.push_back(interior);
                continue;
            }
            Rect inner = interior;
            inner.min += glm::vec2(kSetback);
            inner.max -= glm::vec2(kSetback);
            // Depends only on the plan's seed and the block's position, so turning another block
            // into a park leaves this one's houses unchanged.
            const int seed = plan_.seed * 1000 + c * 37 + r * 11;
            if (IsPark(c, r)) {
                // Trees on a loose grid, each nudged a little.
                int k = 0;
                for (float x = inner.min.x + 4.0f; x < inner.max.x - 3.0f; x += 9.0f) {
                    for (float z = inner.min.y + 4.0f; z < inner.max.y - 3.0f; z += 9.0f) {
                        const unsigned hsh = Hash(seed, k++, 7, 0);
                        // Gives -1.5 to 1.49 on each axis; a remainder of 150 means no shift. The
                        // grid starts 4 from the low edges and stops 3 short of the high ones, so
                        // a nudged tree stays inside.
                        const glm::vec2 jitter(static_cast<float>(hsh % 300u) / 100.0f - 1.5f,
                                               static_cast<float>((hsh >> 9) % 300u) / 100.0f - 1.5f);
                        trees_.push_back({glm::vec2(x, z) + jitter, static_cast<int>(hsh >> 20)});
                    }
                }
                continue;
            }
            const glm::vec2 size = inner.Size();
            // Half the shorter side less 1 leaves at least 2 between rows back to back. A shorter
            // side of 24 gives 11; below 14 the depth falls under 6 and Row builds nothing.
            const float depth = std::min(kMaxDepth, std::min(size.x, size.y) * 0.5f - 1.0f);
            Row(false, inner.min.x, inner.max.x, inner.min.y, 1, depth, seed + 1);
            Row(false, inner.min.x, inner.max.x, inner.max.y, -1, depth, seed + 2);
            // The side rows start past the depth of the two rows above plus 2, so houses do not
            // collide at the block's corners.
            Row(true, inner.min.y + depth + 2.0f, inner.max.y - depth - 2.0f, inner.min.x, 1, depth, seed + 3);
            Row(true, inner.min.y + depth + 2.0f, inner.max.y - depth - 2.0f, inner.max.x, -1, depth, seed + 4);
        }
    }
}

// Lines the far side of the outermost streets. Here the houses extend away from the grid, so the
// west and south rows pass -1. The rows span block lengths only, which leaves the city's outer
// corners empty.
void CityLayout::LayOuterRows() {
    const float J = plan_.JunctionHalf();
    const float westFront = plan_.StreetX(0) - J - kSetback;
    const float eastFront = plan_.StreetX(plan_.columns - 1) + J + kSetback;
    const float southFront = plan_.StreetZ(0) - J - kSetback;
    const float northFront = plan_.StreetZ(plan_.rows - 1) + J + kSetback;
    for (int r = 0; r + 1 < plan_.rows; ++r) {
        const float z0 = plan_.StreetZ(r) + J + kSetback, z1 = plan_.StreetZ(r + 1) - J - kSetback;
        Row(true, z0, z1, westFront, -1, kMaxDepth, plan_.seed * 1000 + 700 + r);
        Row(true, z0, z1, eastFront, 1, kMaxDepth, plan_.seed * 1000 + 750 + r);
    }
    for (int c = 0; c + 1 < plan_.columns; ++c) {
        const float x0 = plan_.StreetX(c) + J + kSetback, x1 = plan_.StreetX(c + 1) - J - kSetback;
        Row(false, x0, x1, southFront, -1, kMaxDepth, plan_.seed * 1000 + 800 + c);
        Row(false, x0, x1, northFront, 1, kMaxDepth, plan_.seed * 1000 + 850 + c);
    }
}

// Places houses side by side from `from` to `to` with their fronts on the line `front`. inward is
// 1 or -1, the direction from that line into the plot.
void CityLayout::Row(bool alongZ, float from, float to, float front, int inward, float maxDepth, int seed) {
    if (maxDepth < 6.0f) return;
    float a = from;
    for (int k = 0;; ++k) {
        // One hash supplies the whole house: width 10 to 16, depth 10 to 14 before the limit,
        // height 9 to 30, and a gap of 1.5 to 3.5 to the next.
        const unsigned h = Hash(seed, k, 3, 1);
        float width = 10.0f + static_cast<float>(h % 7u);
        const float depth = std::min(maxDepth, 10.0f + static_cast<float>((h >> 4) % 5u));
        const float height = 9.0f + static_cast<float>((h >> 8) % 22u);
        const float gap = 1.5f + static_cast<float>((h >> 16) % 3u);
        // With 30 available, a first house of 14 and a gap of 2.5 put the next at 16.5. A width of
        // 15 would end at 31.5, so it shrinks to 13.5.
        if (a + width > to) {
            // The last house takes what is left when that makes a sensible house.
            if (to - a < 8.0f) break;
            width = to - a;
        }
        Building b;
        b.size = {width, height, depth};
        b.seed = static_cast<int>(h >> 20);
        // Half the depth behind the front line, so houses of different depths still share a
        // straight frontage.
        const float across = front + static_cast<float>(inward) * depth * 0.5f;
        b.centre = Point(a + width * 0.5f, across, alongZ);
        // The front (local +Z) faces the street, which lies against `inward`.
        if (alongZ)
            b.yaw = inward > 0 ? -90.0f : 90.0f;
        else
            b.yaw = inward > 0 ? 180.0f : 0.0f;
        b.footprint = StripRect(a, a + width, front, front + static_cast<float>(inward) * depth, alongZ);
        buildings_.push_back(b);
        a += width + gap;
        if (a >= to) break;
    }
}

void CityLayout::LayStreetTrees() {
    // Switches off lamps as well as trees, and keeps the divisions by spacing below valid.
    if (plan_.treeSpacing <= 0.0f) return;
    const float spacing = plan_.treeSpacing;
    for (std::size_t index : segmentStrips_) {
        const Strip& s = pavements_[index];
        const float a0 = Along(s.area.min, s.alongZ) + kFurnitureClearance;
        const float a1 = Along(s.area.max, s.alongZ) - kFurnitureClearance;
        // The side of the strip away from the road, and the kerb side.
        const float outer = s.toRoad > 0 ? Across(s.area.min, s.alongZ) + 0.9f : Across(s.area.max, s.alongZ) - 0.9f;
        const float kerbSide =
            s.toRoad > 0 ? Across(s.area.max, s.alongZ) - CityPlan::kKerb - 0.4f : Across(s.area.min, s.alongZ) + CityPlan::kKerb + 0.4f;
        // Lamp arms (local +X) reach towards the road.
        float lampYaw;
        if (s.alongZ)
            lampYaw = s.toRoad > 0 ? 0.0f : 180.0f;
        else
            lampYaw = s.toRoad > 0 ? -90.0f : 90.0f;
        // Positions on a grid shared by the whole street, so pieces cut by a driveway line up.
        const long first = static_cast<long>(std::ceil(a0 / spacing - 0.5));
        // Trees stand at half steps and lamps at whole steps. With spacing 10 and a range of 12 to
        // 43, n starts at 1: trees go to 15, 25 and 35, and lamp positions are 20, 30 and 40. The
        // loop ends at 5, when both lie past the range.
        for (long n = first;; ++n) {
            const float treeAt = (static_cast<float>(n) + 0.5f) * spacing;
            const float lampAt = static_cast<float>(n) * spacing;
            if (treeAt > a1 && lampAt > a1) break;
            if (treeAt >= a0 && treeAt <= a1)
                trees_.push_back({Point(treeAt, outer, s.alongZ),
                                  static_cast<int>(Hash(plan_.seed, static_cast<int>(n), static_cast<int>(index), 5) % 3u)});
            // Strips with toRoad 1 take even n and the others odd, so lamps alternate across the
            // street. Comparing the remainder with zero also works for negative n.
            const bool lampSide = ((n % 2) == 0) == (s.toRoad > 0);
            if (lampSide && lampAt >= a0 && lampAt <= a1) lamps_.push_back({Point(lampAt, kerbSide, s.alongZ), lampYaw});
        }
    }
}

// Paved lots and driveway cuts count as asphalt too, and points on an edge are included.
bool CityLayout::OnAsphalt(const glm::vec2& p) const {
    for (const Strip& r : roads_)
        if (r.area.Contains(p)) return true;
    for (const Rect& r : junctions_)
        if (r.Contains(p)) return true;
    for (const Rect& r : paved_)
        if (r.Contains(p)) return true;
    return false;
}

// Gathers the same three lists that OnAsphalt tests, so a new kind of asphalt must be added to
// both. Rectangles can overlap where driveways do.
std::vector<CityLayout::Rect> CityLayout::AsphaltAreas() const {
    std::vector<Rect> out;
    for (const Strip& r : roads_) out.push_back(r.area);
    out.insert(out.end(), junctions_.begin(), junctions_.end());
    out.insert(out.end(), paved_.begin(), paved_.end());
    return out;
}

}  // namespace city
