// The safe-area fit: insets in the parent's layout units, per axis, re-applied when the area
// changes.

#include <gtest/gtest.h>


#include "engine/ui/CanvasScaler.h"
#include "screens/SafeAreaContainer.h"
#include "screens/ScreenSafeArea.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::ui::Rect;
using engine::ui::RectTransform;

class SafeAreaTest : public ::testing::Test {
protected:
    void TearDown() override { ScreenSafeArea::Reset(); }

    // A full-screen panel under the canvas, fitted on the first frame.
    SafeAreaContainer* Panel(uitest::UiScene& ui) {
        engine::GameObject* g = ui.Object("Panel");
        RectTransform::Of(*g).StretchToParent();
        return g->AddComponent<SafeAreaContainer>();
    }
    static glm::vec2 OffsetMin(SafeAreaContainer* c) { return RectTransform::Of(c->gameObject()).offsetMin(); }
    static glm::vec2 OffsetMax(SafeAreaContainer* c) { return RectTransform::Of(c->gameObject()).offsetMax(); }
};

TEST_F(SafeAreaTest, AScreenWithoutANotchKeepsZeroOffsets) {
    uitest::UiScene ui(1280, 720);
    SafeAreaContainer* panel = Panel(ui);
    ui.world.Step(1.0f / 60);
    EXPECT_EQ(OffsetMin(panel), glm::vec2(0, 0));
    EXPECT_EQ(OffsetMax(panel), glm::vec2(0, 0));
    EXPECT_EQ(panel->lastSafeArea(), (Rect{0, 0, 1280, 720}));
}

TEST_F(SafeAreaTest, InsetsEachEdgeByTheCutOutsInLayoutUnitsAndSkipsIgnoredAxes) {
    struct Case {
        bool ignoreHorizontal, ignoreVertical;
        glm::vec2 min, max;
    };
    // A 2560x1440 screen drawn at half scale (the canvas is 1280 units wide): a notch of 160 px
    // on the left, a rounded corner of 80 px on the right, a home bar of 40 px at the bottom and a
    // status bar of 60 px at the top.
    for (const Case& c : {Case{false, false, {80, 20}, {-40, -30}}, Case{true, false, {0, 20}, {0, -30}},
                          Case{false, true, {80, 0}, {-40, 0}}, Case{true, true, {0, 0}, {0, 0}}}) {
        uitest::UiScene ui(2560, 1440);
        auto* scaler = ui.root->AddComponent<engine::ui::CanvasScaler>();
        scaler->uiScaleMode = engine::ui::ScaleMode::ConstantPixelSize;
        scaler->scaleFactor = 2.0f;
        ScreenSafeArea::Set({160, 40, 2560 - 160 - 80, 1440 - 40 - 60});
        SafeAreaContainer* panel = Panel(ui);
        panel->IgnoreHorizontalSafeArea = c.ignoreHorizontal;
        panel->IgnoreVerticalSafeArea = c.ignoreVertical;
        ui.world.Step(1.0f / 60);
        EXPECT_EQ(OffsetMin(panel), c.min) << c.ignoreHorizontal << c.ignoreVertical;
        EXPECT_EQ(OffsetMax(panel), c.max) << c.ignoreHorizontal << c.ignoreVertical;
    }
}

TEST_F(SafeAreaTest, FollowsAChangedSafeAreaOnTheNextFrame) {
    uitest::UiScene ui(1280, 720);
    SafeAreaContainer* panel = Panel(ui);
    ui.world.Step(1.0f / 60);
    ScreenSafeArea::Set({44, 0, 1280 - 88, 720});  // the phone turned: notch on both sides
    ui.world.Step(1.0f / 60);
    EXPECT_EQ(OffsetMin(panel), glm::vec2(44, 0));
    EXPECT_EQ(OffsetMax(panel), glm::vec2(-44, 0));
    ScreenSafeArea::Reset();
    ui.world.Step(1.0f / 60);
    EXPECT_EQ(OffsetMin(panel), glm::vec2(0, 0));
}

TEST_F(SafeAreaTest, AReportedAreaIsClippedToTheScreen) {
    uitest::UiScene ui(1280, 720);
    ScreenSafeArea::Set({-20, -20, 2000, 2000});
    EXPECT_EQ(ScreenSafeArea::Get(), (Rect{0, 0, 1280, 720}));
    ScreenSafeArea::Set({0, 0, 0, 100});  // empty: back to the whole screen
    EXPECT_EQ(ScreenSafeArea::Get(), (Rect{0, 0, 1280, 720}));
}

}  // namespace
