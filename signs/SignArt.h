#pragma once
// SignArt: turns a picture id (a SignData or Picture asset id) into a UI sprite drawn at a pixel
// size. Each (picture, size) pair is drawn once per process and registered with the sprite
// registry as "art/<id>@<w>x<h>"; asking again re-registers the kept pixels (cheap), so the
// sprite survives a registry clear.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Signs {

struct VectorPicture;

class SignArt {
public:
    // The vector picture of an asset id, or nullptr when the id names neither a sign nor a
    // picture (logged once per id when `log`).
    static const VectorPicture* Find(const std::string& pictureId, bool log = true);
    // The sprite id for `pictureId` at exactly `pixels` (registered now); "" when the id is unknown.
    static std::string Sprite(const std::string& pictureId, glm::ivec2 pixels);
    // The largest size of the picture's aspect that fits in `box` pixels.
    static glm::ivec2 Fit(const VectorPicture& picture, glm::ivec2 box);
    // RGBA pixels of the picture at `pixels` (drawn or taken from the cache).
    static const std::vector<std::uint8_t>* Pixels(const std::string& pictureId, glm::ivec2 pixels);
    // RGBA pixels of a picture made in code (a variant of a sign, see SignVariant), drawn once and
    // kept under `key` (which must name the picture uniquely, e.g. the sign id and the variant).
    static const std::vector<std::uint8_t>& Pixels(const std::string& key, const VectorPicture& picture,
                                                   glm::ivec2 pixels);
    // Forgets the drawn pictures (tests; content reloads).
    static void Clear();
};

}  // namespace Signs
