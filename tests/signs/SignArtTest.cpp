// The signs drawn from their vector descriptions: every sign of the content draws at any size,
// its plate has the colour of its class, and a picture drawn at twice the size is the same
// picture (sharp at every UI scale, not a scaled copy). ZEN_SIGN_SHEET=<file.png> also writes all
// signs on one sheet, for looking at them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/render/Image.h"
#include "signs/SignArt.h"
#include "signs/SignData.h"
#include "signs/SignPainter.h"

namespace {

std::vector<std::string> SignIds(const std::string& prefix) {
    std::vector<std::string> ids;
    for (const std::string& id : engine::AssetDatabase::AllIds())
        if (id.rfind(prefix, 0) == 0) ids.push_back(id);
    return ids;
}

glm::u8vec4 At(const std::vector<std::uint8_t>& rgba, int w, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

class SignArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AssetDatabase::SetContentRoot(ZEN_CONTENT_DIR);
        engine::AssetDatabase::Clear();
        Signs::SignArt::Clear();
    }
};

TEST_F(SignArtTest, EveryClassHasAtLeastFifteenSignsAndEachDraws) {
    for (const char* cls : {"signs/regulatory/", "signs/warning/", "signs/information/"}) {
        const auto ids = SignIds(cls);
        EXPECT_GE(ids.size(), 15u) << cls;
        for (const std::string& id : ids) {
            const Signs::VectorPicture* pic = Signs::SignArt::Find(id);
            ASSERT_NE(pic, nullptr) << id;
            std::vector<std::string> problems;
            pic->Check(id + ": ", problems);
            EXPECT_TRUE(problems.empty()) << problems.front();
            const auto* rgba = Signs::SignArt::Pixels(id, {64, 64});
            ASSERT_NE(rgba, nullptr);
            int opaque = 0;
            for (std::size_t i = 3; i < rgba->size(); i += 4) opaque += (*rgba)[i] > 200;
            EXPECT_GT(opaque, 64 * 64 / 4) << id << " draws almost nothing";
        }
    }
}

TEST_F(SignArtTest, PlatesHaveTheirClassColours) {
    // Near the rim, a third of the way down the left edge: red for a prohibition and a warning,
    // blue for an information sign.
    const auto stop = Signs::SignArt::Pixels("signs/regulatory/SpeedLimit50", {100, 100});
    const auto warn = Signs::SignArt::Pixels("signs/warning/School", {100, 100});
    const auto info = Signs::SignArt::Pixels("signs/information/Hospital", {100, 100});
    ASSERT_TRUE(stop && warn && info);
    const glm::u8vec4 rim = At(*stop, 100, 6, 50), triangle = At(*warn, 100, 50, 12), plate = At(*info, 100, 8, 50);
    EXPECT_GT(rim.r, 170);
    EXPECT_LT(rim.g, 60);
    EXPECT_GT(triangle.r, 170);
    EXPECT_LT(triangle.g, 60);
    EXPECT_GT(plate.b, 130);
    EXPECT_LT(plate.r, 60);
    // The warning plate is a triangle: its top corners are empty.
    EXPECT_EQ(At(*warn, 100, 8, 8).a, 0);
}

TEST_F(SignArtTest, ALargerDrawingIsTheSamePictureWithFinerEdges) {
    const auto* small = Signs::SignArt::Pixels("signs/regulatory/Stop", {60, 60});
    const auto* large = Signs::SignArt::Pixels("signs/regulatory/Stop", {120, 120});
    ASSERT_TRUE(small && large);
    int differing = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            const glm::u8vec4 a = At(*small, 60, x, y), b = At(*large, 120, x * 2 + 1, y * 2 + 1);
            differing += std::abs(a.r - b.r) + std::abs(a.a - b.a) > 120;
        }
    EXPECT_LT(differing, 60 * 60 / 12) << "edges may differ, the picture may not";
}

TEST_F(SignArtTest, AnUnknownPictureDrawsNothingAndSaysSo) {
    EXPECT_EQ(Signs::SignArt::Find("signs/regulatory/NoSuchSign"), nullptr);
    EXPECT_EQ(Signs::SignArt::Sprite("signs/regulatory/NoSuchSign", {32, 32}), "");
}

TEST_F(SignArtTest, ContactSheetOnRequest) {
    const char* out = std::getenv("ZEN_SIGN_SHEET");
    if (!out || !*out) GTEST_SKIP() << "set ZEN_SIGN_SHEET=<file.png> to write every sign on one sheet";
    const int cell = 200, cols = 8;
    std::vector<std::string> ids = SignIds("signs/");
    for (const std::string& id : SignIds("quiz/")) ids.push_back(id);
    const int rows = static_cast<int>((ids.size() + cols - 1) / cols);
    engine::Image sheet(cols * cell, rows * cell);
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) sheet.Set(x, y, {200, 205, 210, 255});
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto* rgba = Signs::SignArt::Pixels(ids[i], {cell - 10, cell - 10});
        if (!rgba) continue;
        const int ox = static_cast<int>(i % cols) * cell + 5, oy = static_cast<int>(i / cols) * cell + 5;
        for (int y = 0; y < cell - 10; ++y)
            for (int x = 0; x < cell - 10; ++x) {
                const glm::u8vec4 p = At(*rgba, cell - 10, x, y);
                const glm::u8vec4 bg = sheet.At(ox + x, oy + y);
                const float a = p.a / 255.0f;
                sheet.Set(ox + x, oy + y, glm::u8vec4(glm::vec3(p) * a + glm::vec3(bg) * (1 - a), 255));
            }
    }
    EXPECT_TRUE(sheet.SavePng(out));
}

}  // namespace
