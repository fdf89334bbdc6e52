#pragma once
// SpriteRegistry: the pictures UI images name by id. Sprites are registered by code (generated
// pictures) or produced on first use by a loader the platform layer installs (e.g. one that
// decodes content PNGs). A few plain shapes are built in, so screens look finished without art:
//   "ui/white"    a white pixel
//   "ui/rounded"  a white rounded rectangle (nine-slice border 24)
//   "ui/circle"   a white disc
// An unknown id logs a warning once; the image then draws as its plain colour.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine::ui {

class SpriteRegistry {
public:
    using Loader = std::function<bool(const std::string& id, Sprite& out)>;

    // Registers (or replaces) a sprite; false if the pixel data does not fit the size.
    static bool Register(const std::string& id, int width, int height, std::vector<std::uint8_t> rgba,
                         glm::vec4 border = glm::vec4(0.0f), float pixelsPerUnit = 100.0f);
    static void SetLoader(Loader loader);
    static std::shared_ptr<const Sprite> Find(const std::string& id);
    static void Remove(const std::string& id);
    static void Clear();  // everything but the built-in shapes
    // Changes whenever a sprite is registered, replaced or removed: holders of a sprite look it up
    // again only then (a mirror's picture is replaced under the same id ten times a second).
    static std::uint64_t generation();
};

}  // namespace engine::ui
