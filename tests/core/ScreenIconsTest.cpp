// The icons the in-level screens draw by code, and that every picture those screens name exists.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ScreenIcons.h"
#include "engine/ui/SpriteRegistry.h"

namespace {

using engine::ui::Sprite;
using engine::ui::SpriteRegistry;

struct Coverage {
    double covered = 0;       // share of pixels more than half opaque
    bool clearBorder = true;  // the outermost ring of pixels is (almost) transparent
    bool white = true;        // every visible pixel is white
};

Coverage Measure(const Sprite& s) {
    Coverage c;
    int covered = 0;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            const std::uint8_t* p = &s.rgba[static_cast<std::size_t>((y * s.width + x) * 4)];
            if (p[3] > 127) ++covered;
            const bool edge = x == 0 || y == 0 || x == s.width - 1 || y == s.height - 1;
            if (edge && p[3] > 8) c.clearBorder = false;
            if (p[3] > 8 && (p[0] < 250 || p[1] < 250 || p[2] < 250)) c.white = false;
        }
    c.covered = static_cast<double>(covered) / (s.width * s.height);
    return c;
}

TEST(ScreenIcons, EveryIconIsAVisibleShapeThatAnImageColourCanTint) {
    ScreenIcons::Register();
    // A list, not a std::set: GCC 12 at -O3 reports a false -Wstringop-overread inside the
    // set's lexicographic compare of byte vectors.
    std::vector<std::vector<std::uint8_t>> seen;
    for (const std::string& id : ScreenIcons::Ids()) {
        SCOPED_TRACE(id);
        const auto sprite = SpriteRegistry::Find(id);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->width, ScreenIcons::kSize);
        EXPECT_EQ(sprite->height, ScreenIcons::kSize);
        const Coverage c = Measure(*sprite);
        // A shape: neither nearly empty nor a filled square, and not cut off at the edges.
        EXPECT_GT(c.covered, 0.05);
        EXPECT_LT(c.covered, 0.80);
        EXPECT_TRUE(c.clearBorder);
        // Only the star has colours of its own; every other icon takes its Image's colour.
        EXPECT_EQ(c.white, id != ScreenIcons::kStar);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), sprite->rgba), 0) << "drawn the same as another icon";
        seen.push_back(sprite->rgba);
    }
}

TEST(ScreenIcons, TheStarIsGoldInsideWithADarkerRim) {
    ScreenIcons::Register();
    const auto star = SpriteRegistry::Find(ScreenIcons::kStar);
    ASSERT_NE(star, nullptr);
    auto pixel = [&](int x, int y) {
        return &star->rgba[static_cast<std::size_t>((y * star->width + x) * 4)];
    };
    const std::uint8_t* middle = pixel(64, 80);
    EXPECT_EQ(middle[3], 255);
    EXPECT_GT(middle[0], 230);
    EXPECT_GT(middle[1], 170);
    EXPECT_LT(middle[2], 110);
    // Down from the middle to the bottom edge of the star: the last opaque pixels are the rim.
    int y = 80;
    while (y < star->height - 1 && pixel(64, y + 1)[3] > 200) ++y;
    const std::uint8_t* rim = pixel(64, y - 1);
    EXPECT_LT(rim[1], middle[1] - 40) << "rim at y " << y;
    // The unlit star is the same picture tinted black; its socket is the plain star shape.
    const auto shape = SpriteRegistry::Find(ScreenIcons::kStarShape);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->rgba[static_cast<std::size_t>((80 * 128 + 64) * 4 + 3)], 255);
}

TEST(ScreenIcons, ComeBackAfterTheRegistryHasBeenCleared) {
    ScreenIcons::Register();
    SpriteRegistry::Clear();
    ScreenIcons::Register();
    for (const std::string& id : ScreenIcons::Ids()) EXPECT_NE(SpriteRegistry::Find(id), nullptr) << id;
}

// Every picture id the in-level screens name (Image sprites and the sprite fields of their
// components) is drawn by ScreenIcons or built into the UI, so no image falls back to a flat
// rectangle.
TEST(ScreenIcons, EveryPictureTheInLevelScreensNameExists) {
    ScreenIcons::Register();
    std::vector<std::string> missing;
    std::function<void(const nlohmann::json&, const std::string&)> visit = [&](const nlohmann::json& j,
                                                                               const std::string& file) {
        if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                const std::string& key = it.key();
                const bool names = key == "sprite" || (key.size() > 6 && key.ends_with("Sprite"));
                if (names && it->is_string() && !SpriteRegistry::Find(it->get<std::string>()))
                    missing.push_back(file + ": " + it->get<std::string>());
                visit(*it, file);
            }
        } else if (j.is_array()) {
            for (const auto& e : j) visit(e, file);
        }
    };
    for (const char* prefab : {"Notices", "LevelHud", "PauseMenu", "ResultScreen"}) {
        const std::string file = std::string(ZEN_CONTENT_DIR) + "/prefabs/ui/" + prefab + ".json";
        std::ifstream in(file);
        ASSERT_TRUE(in) << file;
        visit(nlohmann::json::parse(in), prefab);
    }
    EXPECT_TRUE(missing.empty()) << missing.front();
}

}  // namespace
