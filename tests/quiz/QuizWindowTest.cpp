// The written test and the road signs in a real window (offscreen video driver), in English and
// Hindi: a question with its picture and marked answers, the score panel and each sign class are
// rendered and checked for the colours that belong at known places.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Image.h"
#include "tests/support/WindowCapture.h"

namespace {

using zentaro_test::Area;
using zentaro_test::Count;
using zentaro_test::Pixels;

bool SignRed(glm::u8vec4 p) { return p.r > 170 && p.g < 60 && p.b < 60; }
bool SignBlue(glm::u8vec4 p) { return p.b > 140 && p.r < 40 && p.g > 60 && p.g < 110; }
bool MarkGreen(glm::u8vec4 p) { return p.g > 160 && p.r < 110 && p.b < 130; }
bool MarkRed(glm::u8vec4 p) { return p.r > 200 && p.g > 60 && p.g < 100 && p.b < 100; }

class QuizWindowTest : public zentaro_test::WindowCaptureTest {
protected:
    // Renders `scene` with its own data folder (Hindi when asked) and loads the screenshot.
    engine::Image Capture(const std::string& scene, bool hindi) { return Screenshot(scene, 12, hindi); }
};

#define SKIP_WITHOUT_WINDOW() ZEN_SKIP_WITHOUT_WINDOW()

TEST_F(QuizWindowTest, AQuestionShowsItsSignAndTheMarksInBothLanguages) {
    const engine::Image en = Capture("QuizPreview", false);
    SKIP_WITHOUT_WINDOW();
    const engine::Image hi = Capture("QuizPreview", true);
    ASSERT_FALSE(en.empty());
    ASSERT_FALSE(hi.empty());
    const Area picture{0.06f, 0.34f, 0.35f, 0.77f}, options{0.38f, 0.40f, 0.94f, 0.83f};
    for (const engine::Image* img : {&en, &hi}) {
        EXPECT_GT(Count(*img, picture, SignRed), Pixels(*img, picture) / 10) << "the speed-limit sign's red ring";
        EXPECT_GT(Count(*img, options, MarkGreen), Pixels(*img, options) / 12) << "the correct option, green";
        EXPECT_GT(Count(*img, options, MarkRed), Pixels(*img, options) / 12) << "the chosen wrong option, red";
    }
    int differing = 0;
    const Area question{0.35f, 0.22f, 0.70f, 0.30f};
    for (int y = static_cast<int>(question.y0 * en.height()); y < static_cast<int>(question.y1 * en.height()); ++y)
        for (int x = static_cast<int>(question.x0 * en.width()); x < static_cast<int>(question.x1 * en.width()); ++x)
            differing += en.At(x, y) != hi.At(x, y);
    EXPECT_GT(differing, 400) << "the Hindi question is other text";
}

TEST_F(QuizWindowTest, TheScorePanelShowsTheResultOverTheQuestion) {
    for (bool hindi : {false, true}) {
        const engine::Image img = Capture("QuizScorePreview", hindi);
        SKIP_WITHOUT_WINDOW();
        ASSERT_FALSE(img.empty());
        const Area card{0.30f, 0.20f, 0.70f, 0.30f}, status{0.44f, 0.33f, 0.56f, 0.50f};
        EXPECT_GT(Count(img, card, [](glm::u8vec4 p) { return p.r > 240 && p.g > 240 && p.b > 240; }),
                  Pixels(img, card) * 6 / 10)
            << "the white card";
        EXPECT_GT(Count(img, status, MarkGreen), Pixels(img, status) / 14) << "7 of 10 passes: the green tick";
    }
}

TEST_F(QuizWindowTest, EachSignClassShowsItsCards) {
    struct Case {
        const char* scene;
        std::function<bool(glm::u8vec4)> plate;
        int fraction;  // at least 1/fraction of the grid in the class colour
    } cases[] = {{"SignsPreviewRegulatory", SignRed, 12}, {"SignsPreviewWarning", SignRed, 50},
                 {"SignsPreviewInformation", SignBlue, 9}};
    const Area grid{0.06f, 0.30f, 0.94f, 0.94f};
    for (const Case& c : cases)
        for (bool hindi : {false, true}) {
            const engine::Image img = Capture(c.scene, hindi);
            SKIP_WITHOUT_WINDOW();
            ASSERT_FALSE(img.empty());
            EXPECT_GT(Count(img, grid, c.plate), Pixels(img, grid) / c.fraction) << c.scene << (hindi ? " hi" : " en");
        }
}

}  // namespace
