/*
 * Keeps one process-wide table of layer names and converts between names, indices and 32-bit
 * masks. The lookups and SetLayerName work on the same table, so a renamed layer affects later
 * lookups but not masks already built, which hold bits only. FieldCodec writes a mask as an
 * integer and reads either an integer or a mixed list of names and numbers.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace engine {
namespace {
// The table is built on first use, which keeps it available to code that runs during static
// initialisation.
std::array<std::string, LayerMask::kLayerCount>& names() {
    static std::array<std::string, LayerMask::kLayerCount> n = [] {
        std::array<std::string, LayerMask::kLayerCount> a;
        a[0] = "Default";
        a[1] = "TransparentFX";
        a[2] = "Ignore Raycast";
        a[4] = "Water";
        a[5] = "UI";
        return a;
    }();
    return n;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed layers are stored as empty strings, so without this test an empty name would match
    // the first of them, layer 3 by default.
    if (name.empty()) return -1;
    const auto& n = names();
    for (int i = 0; i < kLayerCount; ++i)
        if (n[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return names()[static_cast<std::size_t>(layer)];
}

// Names are not checked for duplicates; when two layers share one, NameToLayer finds the lower
// index.
bool LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("SetLayerName: layer {} is out of range (0..31)", layer);
        return false;
    }
    names()[static_cast<std::size_t>(layer)] = name;
    return true;
}

LayerMask LayerMask::GetMask(const std::vector<std::string>& list) {
    LayerMask m;
    for (const std::string& name : list) {
        const int layer = NameToLayer(name);
        if (layer < 0)
            Log::Warning("LayerMask: no layer is named '{}'", name);
        else
            m.value |= 1u << layer;
    }
    return m;
}

void FieldCodec<LayerMask>::Write(const LayerMask& v, Json& out) { out = v.value; }

bool FieldCodec<LayerMask>::Read(const Json& j, LayerMask& v, LoadContext& ctx) {
    if (j.is_number_integer() || j.is_number_unsigned()) {
        const long long bits = j.get<long long>();
        // Signed and unsigned spellings of the same bits are both accepted: -1 and 4294967295 each
        // become a mask with all 32 bits set.
        if (bits < -2147483648LL || bits > 0xFFFFFFFFLL) {
            ctx.Error("layer mask " + std::to_string(bits) + " does not fit in 32 bits");
            return false;
        }
        v.value = static_cast<std::uint32_t>(bits);
        return true;
    }
    if (!j.is_array()) {
        ctx.Error("expected a layer mask (an integer or a list of layer names), found " + JsonTypeName(j));
        return false;
    }
    // Collected in a local so that v stays unchanged when an entry is rejected. ["Default", 9]
    // gives 1 | 512 = 513, and an empty list gives 0.
    LayerMask m;
    for (const Json& e : j) {
        int layer = -1;
        if (e.is_string()) {
            layer = LayerMask::NameToLayer(e.get<std::string>());
            if (layer < 0) {
                ctx.Error("no layer is named '" + e.get<std::string>() + "'");
                return false;
            }
        } else if (e.is_number_integer()) {
            layer = e.get<int>();
            if (layer < 0 || layer >= LayerMask::kLayerCount) {
                ctx.Error("layer " + std::to_string(layer) + " is out of range (0..31)");
                return false;
            }
        } else {
            ctx.Error("expected a layer name or number in the mask, found " + JsonTypeName(e));
            return false;
        }
        m.value |= 1u << layer;
    }
    v = m;
    return true;
}

}  // namespace engine
