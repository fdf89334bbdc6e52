// The game in a real window (offscreen video driver): a driving scene and a UI panel with Hindi
// text are rendered, saved as PNGs, and checked for the colours that belong at known places.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/render/Image.h"
#include "tests/support/ZentaroRun.h"

namespace fs = std::filesystem;

namespace {

class WindowSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        // CI sets these; a developer's desktop run gets the same conditions (an X or Wayland
        // driver already chosen is kept).
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("ALSOFT_DRIVERS", "null", 0);
        dir_ = fs::temp_directory_path() / ("zen-window-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Renders `scene` for ten frames and loads the screenshot; skips the test when the machine
    // cannot give the game a window with a GL context.
    engine::Image Screenshot(const std::string& scene) {
        const fs::path png = dir_ / (scene + ".png");
        const zentaro_test::Result r = zentaro_test::RunZentaro("play --scene " + scene + " --screenshot " + png.string() + " --frames 10 --data-dir " +
                              (dir_ / "data").string());
        if (r.code == 1 && r.out.find("cannot open the game window") != std::string::npos) {
            skipped_ = true;
            return {};
        }
        EXPECT_EQ(r.code, 0) << r.out;
        EXPECT_NE(r.out.find("Screenshot saved"), std::string::npos) << r.out;
        engine::Image image = engine::Image::Load(png.string());
        EXPECT_FALSE(image.empty()) << "no PNG at " << png;
        return image;
    }

    fs::path dir_;
    bool skipped_ = false;
};

#define SKIP_WITHOUT_WINDOW()                                                                         \
    if (skipped_)                                                                                     \
    GTEST_SKIP() << "no window with a GL context can be created here (SDL_VIDEODRIVER=offscreen needs " \
                    "EGL with Mesa; or run under xvfb-run)"

// Fractional image coordinates, y from the top.
struct Area {
    float x0, y0, x1, y1;
};

// How many pixels of `area` satisfy `test`.
int Count(const engine::Image& img, Area a, const std::function<bool(glm::u8vec4)>& test) {
    int n = 0;
    for (int y = static_cast<int>(a.y0 * img.height()); y < static_cast<int>(a.y1 * img.height()); ++y)
        for (int x = static_cast<int>(a.x0 * img.width()); x < static_cast<int>(a.x1 * img.width()); ++x)
            n += test(img.At(x, y)) ? 1 : 0;
    return n;
}
int Pixels(const engine::Image& img, Area a) {
    return (static_cast<int>(a.y1 * img.height()) - static_cast<int>(a.y0 * img.height())) *
           (static_cast<int>(a.x1 * img.width()) - static_cast<int>(a.x0 * img.width()));
}

bool Near(glm::u8vec4 p, int r, int g, int b, int tolerance = 8) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

std::string Describe(glm::u8vec4 p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

}  // namespace

TEST_F(WindowSmoke, TheDrivingSceneShowsSkyGrassRoadAndTheCar) {
    const engine::Image img = Screenshot("TestDrive");
    SKIP_WITHOUT_WINDOW();
    ASSERT_FALSE(img.empty());
    const auto sky = [](glm::u8vec4 p) { return p.b > 170 && p.b > p.r + 30; };
    const auto grass = [](glm::u8vec4 p) { return p.g > p.r + 30 && p.g > p.b + 40; };
    const auto road = [](glm::u8vec4 p) { return std::abs(p.r - p.b) < 20 && p.r > 60 && p.r < 150; };
    const auto red = [](glm::u8vec4 p) { return p.r > 150 && p.g < 80 && p.b < 80; };
    const Area top{0.40f, 0.02f, 0.60f, 0.10f};           // above the buildings, over the road
    const Area leftVerge{0.00f, 0.75f, 0.06f, 0.98f};     // grass left of the near road edge
    const Area nearRoad{0.30f, 0.92f, 0.45f, 0.98f};      // lane in front of the camera
    const Area car{0.42f, 0.45f, 0.58f, 0.70f};           // the car ahead of the camera
    EXPECT_GT(Count(img, top, sky), Pixels(img, top) * 9 / 10) << "top " << Describe(img.At(img.width() / 2, 20));
    EXPECT_GT(Count(img, leftVerge, grass), Pixels(img, leftVerge) * 9 / 10)
        << "verge " << Describe(img.At(10, img.height() * 9 / 10));
    EXPECT_GT(Count(img, nearRoad, road), Pixels(img, nearRoad) * 9 / 10)
        << "road " << Describe(img.At(img.width() * 3 / 8, img.height() * 19 / 20));
    EXPECT_GT(Count(img, car, red), Pixels(img, car) / 4)
        << "car " << Describe(img.At(img.width() / 2, img.height() * 55 / 100));
}

TEST_F(WindowSmoke, TheUiPanelShowsShapedHindiAndEnglishText) {
    const engine::Image img = Screenshot("UiSample");
    SKIP_WITHOUT_WINDOW();
    ASSERT_FALSE(img.empty());
    // Colours of content/scenes/UiSample.json; the panel is 800x440 reference units centred on
    // a 1280x720 reference screen.
    const auto background = [](glm::u8vec4 p) { return Near(p, 237, 240, 230); };
    const auto panel = [](glm::u8vec4 p) { return Near(p, 31, 64, 140); };
    const auto white = [](glm::u8vec4 p) { return p.r > 220 && p.g > 220 && p.b > 220; };
    const auto yellow = [](glm::u8vec4 p) { return p.r > 200 && p.g > 160 && p.b < 110; };
    const Area corner{0.00f, 0.00f, 0.12f, 0.15f};
    const Area panelEdge{0.19f, 0.20f, 0.24f, 0.78f};  // inside the panel's left margin, no text
    const Area hindi{0.25f, 0.20f, 0.75f, 0.48f};
    const Area english{0.22f, 0.56f, 0.78f, 0.72f};
    EXPECT_GT(Count(img, corner, background), Pixels(img, corner) * 95 / 100) << Describe(img.At(4, 4));
    EXPECT_GT(Count(img, panelEdge, panel), Pixels(img, panelEdge) * 95 / 100)
        << Describe(img.At(img.width() / 5, img.height() / 2));
    EXPECT_GT(Count(img, hindi, white), 2000) << "the Hindi line is drawn";
    EXPECT_EQ(Count(img, hindi, yellow), 0);
    EXPECT_GT(Count(img, english, yellow), 2000) << "the English line is drawn";
    EXPECT_EQ(Count(img, english, white), 0);

    // Shaped Devanagari hangs from one unbroken headline across the word; missing-glyph boxes
    // or unjoined letters would leave gaps in every row.
    int textLeft = img.width(), textRight = -1, longestRun = 0;
    for (int y = static_cast<int>(hindi.y0 * img.height()); y < static_cast<int>(hindi.y1 * img.height()); ++y) {
        int run = 0;
        for (int x = static_cast<int>(hindi.x0 * img.width()); x < static_cast<int>(hindi.x1 * img.width()); ++x) {
            if (white(img.At(x, y))) {
                textLeft = std::min(textLeft, x);
                textRight = std::max(textRight, x);
                longestRun = std::max(longestRun, ++run);
            } else {
                run = 0;
            }
        }
    }
    ASSERT_GT(textRight, textLeft);
    EXPECT_GT(longestRun, (textRight - textLeft) * 6 / 10)
        << "headline " << longestRun << " px over a word " << (textRight - textLeft) << " px wide";
}
