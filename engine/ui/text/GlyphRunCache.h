#pragma once
// GlyphRunCache: rasterised text runs, keyed by (family, face, pixel size, text), so unchanged
// labels are shaped and rasterised once. Text components hold the runs they show; Trim() frees
// runs nobody holds once the cache grows past its budget.

#include <memory>
#include <string_view>

#include "engine/ui/text/GlyphRun.h"

namespace engine::ui {

class GlyphRunCache {
public:
    static std::shared_ptr<const GlyphRun> Get(int family, FontSlot slot, int pixelSize, std::string_view text);
    // Drops unreferenced runs, least recently used first, until at most `keep` remain.
    static void Trim(std::size_t keep = 512);
    static std::size_t Count();
    static void Clear();
};

}  // namespace engine::ui
