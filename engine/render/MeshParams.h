#pragma once
// MeshParams: the knobs of a procedural mesh. Every kind reads the fields it needs; a zero
// size component means "the kind's default" (see MeshLibrary for each kind's defaults).

#include <string>

#include <glm/glm.hpp>

namespace engine {

struct MeshParams {
    glm::vec3 size{0.0f};       // metres: x width, y height, z length
    int lanes = 0;              // road: lanes over both directions (0: 2)
    int count = 0;              // parking bays side by side, building floors (0: kind default)
    int seed = 0;               // picks a variant (tree shape, building style, kerb colours)
    bool stopLine = false;      // road: stop line at the +Z end across the lanes heading +Z
    bool stopLineBack = false;  // road: stop line at the -Z end across the lanes heading -Z
    bool zebra = false;         // road: zebra crossing before the +Z end

    // Canonical text of the parameters (cache key).
    std::string Key() const;
    friend bool operator==(const MeshParams&, const MeshParams&) = default;
};

}  // namespace engine
