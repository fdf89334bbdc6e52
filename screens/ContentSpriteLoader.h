#pragma once
// ContentSpriteLoader: lets UI images name pictures that ship as PNG files under the content
// root's images/ folder: the sprite "levels/Delhi/RingRoad" is content/images/levels/Delhi/
// RingRoad.png, decoded the first time an image asks for it (SpriteRegistry caches it). Ids
// are content paths, so one that could leave the folder ("..", absolute, backslashes) is refused
// with a message instead of being opened.

#include <optional>
#include <string>

class ContentSpriteLoader {
public:
    ContentSpriteLoader() = delete;

    static constexpr const char* kFolder = "images";

    // Makes SpriteRegistry load unknown ids from content PNGs.
    static void Install();
    // The file a sprite id names (below the content root), or nothing for an unsafe id.
    static std::optional<std::string> PathFor(const std::string& spriteId);
};
