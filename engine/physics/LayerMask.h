#pragma once
// LayerMask: a set of the 32 object layers, as a bit mask (bit n = layer n), and the layer names.
//
// Layers 0..5 carry the engine's built-in names ("Default", "TransparentFX", "Ignore Raycast",
// "Water", "UI"; 3 has none); the game names the others with SetLayerName. In content a mask is
// either an integer or a list of layer names and numbers: ["Default", "Vehicle", 9].

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ReflectionFwd.h"

namespace engine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : value(bits) {}

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && (value & (1u << layer)) != 0;
    }
    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask Nothing() { return LayerMask(0u); }
    static constexpr LayerMask Of(int layer) {
        return layer >= 0 && layer < kLayerCount ? LayerMask(1u << layer) : LayerMask();
    }

    // -1 when no layer has that name.
    static int NameToLayer(const std::string& name);
    // Empty when the layer has no name (or is out of range).
    static std::string LayerToName(int layer);
    // Names a layer (0..31); an empty name removes it. Returns false for an out-of-range layer.
    static bool SetLayerName(int layer, const std::string& name);
    // The mask of the named layers; unknown names are logged and skipped.
    static LayerMask GetMask(const std::vector<std::string>& names);

    friend constexpr bool operator==(LayerMask a, LayerMask b) { return a.value == b.value; }

    std::uint32_t value = 0;
};

template <>
struct FieldCodec<LayerMask> {
    static bool Read(const Json& j, LayerMask& v, LoadContext& ctx);
    static void Write(const LayerMask& v, Json& out);
};

}  // namespace engine
