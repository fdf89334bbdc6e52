// The canvas fit by screen shape: the width/height match within its limits, the aspect classes
// of the main camera, and the missing-camera report.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "screens/UIScaler.h"

namespace {

// Checks UIScaler's two static calculations against tables of cases, then runs the component
// inside a world. The scene tests set the screen size and build their objects first, and a single
// step is enough for the match, resolution and aspect class to be written. Log lines gathered by
// the fixture show which aspect was reported and whether a camera was missed.
TEST(UIScalerTest, MatchFollowsTheScreenShapeWithinItsLimits) {
    struct Case {
        float width, height, match;
        const char* what;
    };
    // Between the limits the expected match is height / width: 720 / 1280 = 0.5625. The 2400x1000
    // screen would give about 0.417 and is raised to 0.55, yet exactly 2:1 keeps its 0.5, so the
    // raise applies only beyond that shape. Portrait would give 1.78 and stops at 1, and a zero
    // width gives 0 instead of a division by zero.
    for (const Case& c : {Case{1280, 720, 0.5625f, "16:9 landscape"}, Case{1000, 500, 0.5f, "exactly 2:1"},
                          Case{2400, 1000, 0.55f, "very wide: raised to 0.55"}, Case{720, 1280, 1.0f, "portrait: by height"},
                          Case{1000, 1000, 1.0f, "square"}, Case{0, 720, 0.0f, "no screen"}})
        EXPECT_FLOAT_EQ(UIScaler::MatchFor(c.width, c.height), c.match) << c.what;
}

TEST(UIScalerTest, ClassifiesTheAspect) {
    struct Case {
        float aspect;
        EAspectRatio ratio;
    };
    // 1.7 and 1.5 belong to the wider class, while 1.69 and 1.49 drop to the next. Portrait shapes
    // land in the last class.
    for (const Case& c : {Case{2.1f, EAspectRatio::SixteenNine}, Case{1.7f, EAspectRatio::SixteenNine},
                          Case{1.69f, EAspectRatio::ThreeTwo}, Case{1.5f, EAspectRatio::ThreeTwo},
                          Case{1.49f, EAspectRatio::FourThree}, Case{0.56f, EAspectRatio::FourThree}})
        EXPECT_EQ(UIScaler::Classify(c.aspect), c.ratio) << c.aspect;
}

class UIScalerSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The capture holds a pointer to this fixture, so TearDown has to remove it before the
        // fixture is destroyed.
        engine::Log::SetCapture([this](engine::LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }
    void TearDown() override { engine::Log::SetCapture(nullptr); }
    bool Logged(engine::LogLevel level, const std::string& text) const {
        for (const auto& [l, t] : lines)
            if (l == level && t == text) return true;
        return false;
    }
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

TEST_F(UIScalerSceneTest, SetsTheCanvasMatchAndReportsAMissingCamera) {
    engine::World world;
    engine::ui::Canvas::SetScreenSize(720, 1280);
    engine::GameObject* canvas = world.CreateObject("Canvas");
    auto* scaler = canvas->AddComponent<engine::ui::CanvasScaler>();
    auto* fit = canvas->AddComponent<UIScaler>();
    world.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1.0f);
    EXPECT_EQ(fit->resolution, glm::vec2(720, 1280));
    // The match and resolution above are set even though no camera exists.
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "No Camera Found"));
}

TEST_F(UIScalerSceneTest, ClassifiesTheMainCamera) {
    engine::World world;
    engine::ui::Canvas::SetScreenSize(1280, 720);
    engine::GameObject* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();  // 1280x720 until it has drawn
    engine::GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::ui::CanvasScaler>();
    auto* fit = canvas->AddComponent<UIScaler>();
    world.Step(1.0f / 60);
    EXPECT_EQ(fit->screenRatio, EAspectRatio::SixteenNine);
    EXPECT_NEAR(fit->cameraAspectRatio, 1280.0f / 720.0f, 1e-4f);
    EXPECT_TRUE(Logged(engine::LogLevel::Normal, "16:9"));
    EXPECT_FALSE(Logged(engine::LogLevel::Error, "No Camera Found"));
}

}  // namespace
