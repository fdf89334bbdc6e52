/*
 * Finds vector pictures by asset id and paints them to RGBA pixels, kept in one cache for the
 * whole process. Both forms of Pixels clamp the size, build a key from name and size, and paint
 * only when that key is new. Sprite builds on Pixels and hands the result to the sprite registry
 * under the same key.
 */
#include "signs/SignArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/ui/SpriteRegistry.h"
#include "signs/SignData.h"
#include "signs/SignPainter.h"

namespace Signs {

namespace {
// Reaching this count empties the whole pixel cache before the next entry goes in, so a pointer or
// reference from Pixels shouldn't be held across later calls.
constexpr std::size_t kMaxKept = 512;
struct Cache {
    std::map<std::string, std::vector<std::uint8_t>> pixels;  // by sprite id
    std::set<std::string> reported;
};
// Built on first use, so it doesn't depend on the start-up order of other statics.
Cache& C() {
    static Cache c;
    return c;
}
// The size is part of the key: "a" at 64 by 32 becomes "art/a@64x32".
std::string Key(const std::string& id, glm::ivec2 px) {
    return "art/" + id + "@" + std::to_string(px.x) + "x" + std::to_string(px.y);
}
}  // namespace

// Accepts either asset type and returns a pointer into the asset, which the caller doesn't own. An
// empty id gives null without a log entry.
const VectorPicture* SignArt::Find(const std::string& pictureId, bool log) {
    if (pictureId.empty()) return nullptr;
    engine::LoadContext ctx("assets/" + pictureId + ".json");
    if (auto asset = engine::AssetDatabase::Load(pictureId, &ctx)) {
        if (auto* sign = dynamic_cast<SignData*>(asset.get())) return &sign->signImage;
        if (auto* pic = dynamic_cast<Picture*>(asset.get())) return &pic->picture;
    }
    // The insert succeeds only the first time, so a bad id is logged once until Clear. With `log`
    // off the id isn't recorded, and a later call can still report it.
    if (log && C().reported.insert(pictureId).second)
        engine::Log::Error("Picture '{}' is neither a SignData nor a Picture asset; nothing is drawn for it",
                           pictureId);
    return nullptr;
}

// Shrinks one side of the box to match the picture's aspect: in a box of 200 by 100, aspect 1
// gives 100 by 100 and aspect 4 gives 200 by 50. No side falls below one pixel.
glm::ivec2 SignArt::Fit(const VectorPicture& picture, glm::ivec2 box) {
    box = glm::max(box, glm::ivec2(1));
    const float aspect = picture.aspect();
    glm::ivec2 px = box;
    if (static_cast<float>(box.x) / static_cast<float>(box.y) > aspect)
        px.x = std::max(1, static_cast<int>(std::lround(static_cast<float>(box.y) * aspect)));
    else
        px.y = std::max(1, static_cast<int>(std::lround(static_cast<float>(box.x) / aspect)));
    return glm::min(px, glm::ivec2(SignPainter::kMaxPixels));
}

const std::vector<std::uint8_t>* SignArt::Pixels(const std::string& pictureId, glm::ivec2 px) {
    px = glm::clamp(px, glm::ivec2(1), glm::ivec2(SignPainter::kMaxPixels));
    const std::string key = Key(pictureId, px);
    auto it = C().pixels.find(key);
    if (it == C().pixels.end()) {
        const VectorPicture* picture = Find(pictureId);
        // A failed lookup isn't cached, so the next call tries the asset again.
        if (!picture) return nullptr;
        // Resizing the window draws every picture at new sizes: the kept pixels are bounded.
        if (C().pixels.size() >= kMaxKept) C().pixels.clear();
        it = C().pixels.emplace(key, SignPainter::Paint(*picture, px.x, px.y)).first;
    }
    return &it->second;
}

// For pictures that aren't looked up by id. The key must change whenever the picture does, or the
// old pixels come back; it shares its names with the picture ids of the other form.
const std::vector<std::uint8_t>& SignArt::Pixels(const std::string& key, const VectorPicture& picture,
                                                 glm::ivec2 px) {
    px = glm::clamp(px, glm::ivec2(1), glm::ivec2(SignPainter::kMaxPixels));
    const std::string k = Key(key, px);
    auto it = C().pixels.find(k);
    if (it == C().pixels.end()) {
        if (C().pixels.size() >= kMaxKept) C().pixels.clear();
        it = C().pixels.emplace(k, SignPainter::Paint(picture, px.x, px.y)).first;
    }
    return it->second;
}

// Returns the name to draw the sprite by, or an empty string when the picture can't be found.
std::string SignArt::Sprite(const std::string& pictureId, glm::ivec2 px) {
    px = glm::clamp(px, glm::ivec2(1), glm::ivec2(SignPainter::kMaxPixels));
    const std::vector<std::uint8_t>* rgba = Pixels(pictureId, px);
    if (!rgba) return {};
    const std::string key = Key(pictureId, px);
    engine::ui::SpriteRegistry::Register(key, px.x, px.y, *rgba);
    return key;
}

// Ends the life of all pixels handed out and lets bad ids be logged again. Sprites already
// registered aren't touched here.
void SignArt::Clear() {
    C().pixels.clear();
    C().reported.clear();
}

}  // namespace Signs
