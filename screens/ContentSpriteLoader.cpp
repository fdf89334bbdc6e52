/*
 * Turns a sprite id into a PNG path below the content root and decodes that file into the sprite
 * the registry passes in. Install must run before images ask for such sprites; from then on each
 * load passes through PathFor, and a false result means no picture was filled in.
 */
#include "screens/ContentSpriteLoader.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/ui/SpriteRegistry.h"

std::optional<std::string> ContentSpriteLoader::PathFor(const std::string& spriteId) {
    if (spriteId.empty() || spriteId.front() == '/' || spriteId.find('\\') != std::string::npos ||
        spriteId.find(':') != std::string::npos)
        return std::nullopt;
    // The check goes part by part, so "levels/../x" is refused while a name such as "a..b" passes.
    // "levels/Delhi/RingRoad" becomes "images/levels/Delhi/RingRoad.png".
    for (const auto& part : std::filesystem::path(spriteId))
        if (part == ".." || part == ".") return std::nullopt;
    return std::string(kFolder) + "/" + spriteId + ".png";
}

void ContentSpriteLoader::Install() {
    engine::ui::SpriteRegistry::SetLoader([](const std::string& id, engine::ui::Sprite& out) {
        const std::optional<std::string> relative = PathFor(id);
        if (!relative) {
            engine::Log::Error("Sprite '{}' refused: a picture is named by its path below content/{} (no '..', not absolute)",
                               id, kFolder);
            return false;
        }
        const std::string& root = engine::AssetDatabase::ContentRoot();
        const std::string file = root.empty() ? *relative : root + "/" + *relative;
        // With an error code the file test reports trouble as false instead of throwing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) return false;  // the registry reports the missing sprite
        engine::Image image = engine::Image::Load(file);
        if (image.empty()) return false;
        out.width = image.width();
        out.height = image.height();
        // Four bytes per pixel; widening the width first keeps the product out of int arithmetic.
        out.rgba.assign(image.data(), image.data() + static_cast<std::size_t>(image.width()) * image.height() * 4);
        return true;
    });
}
