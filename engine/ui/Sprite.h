#pragma once
// Sprite: an RGBA picture the UI draws, with an optional nine-slice border.
#include <glm/glm.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {

struct Sprite {
    std::string id;
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, top row first
    glm::vec4 border{0.0f};          // nine-slice insets in pixels: left, bottom, right, top
    float pixelsPerUnit = 100.0f;    // 100: one pixel is one layout unit
    std::uint64_t uid = 0;           // unique per registration, for texture caches
};

}  // namespace engine::ui
