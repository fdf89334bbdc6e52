// The game in a real window (offscreen video driver): a driving scene, a UI panel with Hindi
// text and the game's own screens (main menu, level list, the driving screen in English and
// Hindi, a result panel) are rendered, saved as PNGs, and checked for the colours that belong at
// known places.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Image.h"
#include "tests/support/WindowCapture.h"

namespace fs = std::filesystem;

namespace {

using zentaro_test::Area;
using zentaro_test::Count;
using zentaro_test::Describe;
using zentaro_test::Near;
using zentaro_test::Pixels;

class WindowSmoke : public zentaro_test::WindowCaptureTest {};

#define SKIP_WITHOUT_WINDOW() ZEN_SKIP_WITHOUT_WINDOW()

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

// The game's screens as a player sees them. Areas are fractions of the 16:9 window.
namespace {
const auto kWhite = [](glm::u8vec4 p) { return p.r > 225 && p.g > 225 && p.b > 225; };
const auto kGold = [](glm::u8vec4 p) { return p.r > 200 && p.g > 150 && p.b < 90; };
const auto kMenuBlue = [](glm::u8vec4 p) { return p.b > 90 && p.b > p.r + 40; };
}  // namespace

TEST_F(WindowSmoke, TheMainMenuShowsItsTitleAndPlayButton) {
    const engine::Image img = Screenshot("Main_Menu_template", 30);
    SKIP_WITHOUT_WINDOW();
    ASSERT_FALSE(img.empty());
    const Area sky{0.02f, 0.02f, 0.20f, 0.10f};
    const Area title{0.30f, 0.15f, 0.70f, 0.28f};
    const Area play{0.40f, 0.47f, 0.46f, 0.55f};  // the yellow button, left of its label
    EXPECT_GT(Count(img, sky, kMenuBlue), Pixels(img, sky) * 9 / 10) << Describe(img.At(20, 20));
    EXPECT_GT(Count(img, title, kWhite), Pixels(img, title) / 5) << "the game's name";
    EXPECT_GT(Count(img, play, kGold), Pixels(img, play) / 2) << Describe(img.At(img.width() * 43 / 100, img.height() / 2));
}

TEST_F(WindowSmoke, TheLevelListShowsACardPerLevelWithTheFirstOpen) {
    const engine::Image img = Screenshot("LevelListPreview", 70);
    SKIP_WITHOUT_WINDOW();
    ASSERT_FALSE(img.empty());
    const Area firstCard{0.05f, 0.55f, 0.28f, 0.62f};   // white card body under its picture
    const Area lockedCard{0.31f, 0.55f, 0.51f, 0.62f};  // greyed
    EXPECT_GT(Count(img, firstCard, kWhite), Pixels(img, firstCard) * 8 / 10);
    EXPECT_LT(Count(img, lockedCard, kWhite), Pixels(img, lockedCard) / 10) << "a locked card is greyed";
}

TEST_F(WindowSmoke, AResultPanelShowsItsStarsAndButtons) {
    const engine::Image img = Screenshot("ScreenPreviewSuccess", 70);
    SKIP_WITHOUT_WINDOW();
    ASSERT_FALSE(img.empty());
    const Area stars{0.35f, 0.42f, 0.65f, 0.58f};
    const Area nextButton{0.59f, 0.82f, 0.76f, 0.90f};
    const auto green = [](glm::u8vec4 p) { return p.g > 140 && p.g > p.r + 50 && p.g > p.b + 40; };
    EXPECT_GT(Count(img, stars, kGold), 1500) << "lit stars";
    EXPECT_GT(Count(img, nextButton, green), Pixels(img, nextButton) / 3) << "the Next Level button";
}

// The driving screen of a level, once with the stored language English and once Hindi: the road
// and the on-screen controls are there, and the labels change with the language.
TEST_F(WindowSmoke, TheDrivingScreenShowsTheControlsAndSpeaksTheChosenLanguage) {
    const fs::path english = DataDir("english", false), hindi = DataDir("hindi", true);
    // A desktop starts with the on-screen controls hidden: these players showed them.
    for (const fs::path& data : {english, hindi}) {
        ASSERT_TRUE(engine::PlayerPrefs::Open(data));
        engine::PlayerPrefs::SetString("OnScreenControlsSaveKey", R"({"showOnScreenControls":true,"touchSeen":false})");
        engine::PlayerPrefs::Close();
    }
    const std::string level = "--state Delhi --level \"Market Road\"";
    const engine::Image en = Capture(level, "driving-en", 30, english);
    SKIP_WITHOUT_WINDOW();
    const engine::Image hi = Capture(level, "driving-hi", 30, hindi);
    ASSERT_FALSE(en.empty());
    ASSERT_FALSE(hi.empty());
    ASSERT_EQ(en.width(), hi.width());

    const Area road{0.47f, 0.42f, 0.53f, 0.44f};  // ahead of the car, above the HUD's route arrow
    const auto asphalt = [](glm::u8vec4 p) { return std::abs(p.r - p.b) < 25 && p.r > 50 && p.r < 150; };
    EXPECT_GT(Count(en, road, asphalt), Pixels(en, road) * 8 / 10) << Describe(en.At(en.width() / 2, en.height() / 2));
    const Area speed{0.43f, 0.90f, 0.57f, 0.96f};  // the speed read-out's white figures
    EXPECT_GT(Count(en, speed, kWhite), 200);
    const Area pedal{0.89f, 0.66f, 0.96f, 0.94f};  // the accelerator, bottom right
    EXPECT_GT(Count(en, pedal, [](glm::u8vec4 p) { return p.r > 150 && std::abs(p.r - p.b) < 20; }),
              Pixels(en, pedal) / 3);

    // The control toggles under the clock carry words; in Hindi they are other pixels.
    const Area labels{0.01f, 0.12f, 0.30f, 0.18f};
    int differing = 0;
    for (int y = static_cast<int>(labels.y0 * en.height()); y < static_cast<int>(labels.y1 * en.height()); ++y)
        for (int x = static_cast<int>(labels.x0 * en.width()); x < static_cast<int>(labels.x1 * en.width()); ++x)
            differing += Near(en.At(x, y), hi.At(x, y).r, hi.At(x, y).g, hi.At(x, y).b, 40) ? 0 : 1;
    EXPECT_GT(differing, 300) << "the labels are not the English ones";
}
