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
    // Registers `id` to be drawn on demand: the first Find of it calls `paint`, which registers
    // it (and may register others of its group, each with a plain Register). Pictures drawn by
    // code cost milliseconds each, and a headless run, which draws nothing, never looks them up.
    // Register or Remove of the id drops the pending painter.
    static void RegisterOnDemand(const std::string& id, std::function<void()> paint);
    // True when `id` is registered or waiting to be drawn on demand (nothing is drawn).
    static bool Known(const std::string& id);
    // True when `id` has its pixels registered (not merely waiting to be drawn).
    static bool Registered(const std::string& id);
    static void SetLoader(Loader loader);
    static std::shared_ptr<const Sprite> Find(const std::string& id);
    static void Remove(const std::string& id);
    static void Clear();  // everything but the built-in shapes (pending painters too)
    // Changes whenever a sprite is registered, replaced or removed: holders of a sprite look it up
    // again only then (a mirror's picture is replaced under the same id ten times a second).
    static std::uint64_t generation();
};

}  // namespace engine::ui
