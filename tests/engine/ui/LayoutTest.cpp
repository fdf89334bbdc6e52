/*
 * Checks the arithmetic of UI layout: how CanvasScaler picks a scale, and how RectTransform turns
 * anchors, pivot, size and position into screen pixels. Most tests use a UiScene of 800 x 600 at
 * scale 1, change one object and compare its ScreenBounds with numbers worked out by hand. Bounds
 * are in pixels from the bottom left corner of the screen. Changes to a rect show up in the next
 * read, while a new screen size is followed by UpdateLayout before anything is read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasScaler.h"

using namespace uitest;

namespace {

// x and y are the lower left corner. The small tolerance absorbs float rounding. A failure is
// reported at these lines, not at the caller, so look at the values to tell which call it was.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

TEST(CanvasScalerTest, ScaleBlendsWidthAndHeightRatiosInLogSpace) {
    struct Case {
        glm::vec2 screen, reference;
        float match, expected;
    };
    // The expected scale is 2 to the power of the blended log2 ratios. For 1600x600 against
    // 800x600 the ratios are 2 and 1, their logs 1 and 0; a match of 0.5 gives 2^0.5, about 1.414.
    // Where both ratios are equal, as with 1.5 or 0.5, the match value makes no difference.
    const Case cases[] = {
        {{1600, 1200}, {800, 600}, 0.0f, 2.0f},             // both ratios 2
        {{1600, 600}, {800, 600}, 0.0f, 2.0f},              // width only
        {{1600, 600}, {800, 600}, 1.0f, 1.0f},              // height only
        {{1600, 600}, {800, 600}, 0.5f, std::sqrt(2.0f)},   // halfway in log space, not 1.5
        {{1600, 300}, {800, 600}, 0.5f, 1.0f},              // x2 and x0.5 cancel
        {{1920, 1080}, {1280, 720}, 0.25f, 1.5f},
        {{400, 300}, {800, 600}, 0.7f, 0.5f},
        {{1600, 600}, {800, 600}, 3.0f, 1.0f},              // match is clamped to 0..1
        {{1600, 600}, {0, 600}, 0.5f, 1.0f},                // a bad reference falls back to 1
    };
    for (const Case& c : cases) {
        // ComputeScale takes the screen size as an argument, so a bare world without a canvas is
        // enough.
        World world;
        CanvasScaler* s = world.CreateObject("c")->AddComponent<CanvasScaler>();
        s->uiScaleMode = ScaleMode::ScaleWithScreenSize;
        s->referenceResolution = c.reference;
        s->matchWidthOrHeight = c.match;
        EXPECT_NEAR(s->ComputeScale(c.screen), c.expected, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST(CanvasScalerTest, ScaledCanvasCoversTheScreenInReferenceUnits) {
    UiScene ui(1600, 900);
    auto* scaler = ui.root->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {800, 450};
    GameObject* corner = ui.Object("corner");
    auto& rt = RectTransform::Of(*corner);
    rt.SetAnchors({1, 1}, {1, 1});
    rt.SetPivot({1, 1});
    rt.SetSizeDelta({100, 50});
    rt.SetAnchoredPosition({0, 0});
    ui.canvas->UpdateLayout();
    EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), 2.0f);
    // The local rect is measured from the pivot in the middle, hence -400 and -225. Its size is
    // 1600 x 900 divided by the scale of 2.
    ExpectRect(RectTransform::Of(*ui.root).rect(), -400, -225, 800, 450);
    ExpectRect(rt.ScreenBounds(), 1400, 800, 200, 100);  // 100x50 units = 200x100 pixels, top right
}

TEST(RectTransformTest, AnchorsPivotAndPositionPlaceTheRect) {
    UiScene ui;  // 800 x 600, scale 1
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect screen;
    };
    // Size is the anchor span times the parent size plus sizeDelta, and position offsets the pivot
    // from its place within the anchors. In the last case the anchors span x 200 to 600, so the
    // width is 400 and the left pivot sits at 200 + 10 = 210. In y the anchors meet at 300, and a
    // height of 100 around a middle pivot starts at 250.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {350, 275, 100, 50}},
        {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {690, 540, 100, 50}},   // top right, inset
        {{0, 0}, {0, 0}, {0, 0}, {20, 30}, {10, 10}, {20, 30, 10, 10}},         // bottom left
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {-40, 60}, {20, 5, 760, 60}},       // stretched across the bottom
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 800, 600}},       // fills the canvas
        {{0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0.5f}, {10, 0}, {0, 100}, {210, 250, 400, 100}},
    };
    for (const Case& c : cases) {
        GameObject* g = ui.Object("box");
        auto& rt = RectTransform::Of(*g);
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.position);
        const Rect r = rt.ScreenBounds();
        ExpectRect(r, c.screen.x, c.screen.y, c.screen.width, c.screen.height);
        // Exact comparison: working out the bounds must not alter the position that was set.
        EXPECT_EQ(rt.anchoredPosition(), c.position);
    }
}

TEST(RectTransformTest, OffsetsDescribeTheEdgesOfAStretchedRect) {
    UiScene ui;
    auto& rt = RectTransform::Of(*ui.Object("panel"));
    rt.StretchToParent();
    rt.SetOffsetMin({10, 20});
    // The offsets run from each anchor corner to the matching rect corner, so negative maximum
    // values pull the top right edge inwards. The width is 800 - 10 - 30 = 760 and the height 600
    // - 20 - 40 = 540.
    rt.SetOffsetMax({-30, -40});
    ExpectRect(rt.ScreenBounds(), 10, 20, 760, 540);
    EXPECT_EQ(rt.offsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(rt.offsetMax(), glm::vec2(-30, -40));
    // Nested: a child anchored to the panel's right edge follows it.
    GameObject* child = ui.Object("child", &rt.gameObject());
    auto& c = RectTransform::Of(*child);
    c.SetAnchors({1, 0.5f}, {1, 0.5f});
    c.SetSizeDelta({20, 20});
    c.SetAnchoredPosition({0, 0});
    // The panel's right edge is at 770 and its vertical middle at 20 + 270 = 290. The child is
    // centred there, so its corner is at 760, 280.
    ExpectRect(c.ScreenBounds(), 760, 280, 20, 20);
    // Moves the panel's right edge from 770 to 670. The child's bounds must follow although
    // nothing was set on the child.
    rt.SetOffsetMax({-130, -40});
    ExpectRect(c.ScreenBounds(), 660, 280, 20, 20);
}

TEST(RectTransformTest, ScreenResizeKeepsAnchoredPositions) {
    UiScene ui;
    auto& rt = RectTransform::Of(*ui.Object("badge"));
    rt.SetAnchors({1, 0}, {1, 0});
    rt.SetPivot({1, 0});
    rt.SetSizeDelta({50, 50});
    rt.SetAnchoredPosition({-10, 10});
    ExpectRect(rt.ScreenBounds(), 740, 10, 50, 50);
    Canvas::SetScreenSize(1000, 500);
    ui.canvas->UpdateLayout();
    // The bottom right anchor moves with the wider screen: 1000 - 10 - 50 = 940, where it was 800
    // - 10 - 50 = 740.
    ExpectRect(rt.ScreenBounds(), 940, 10, 50, 50);
    EXPECT_EQ(rt.anchoredPosition(), glm::vec2(-10, 10));
}

TEST(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    UiScene ui;
    auto& rt = RectTransform::Of(*ui.Object("panel"));
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetAnchoredPosition({100, 100});
    // Transform positions of UI objects are screen pixels.
    EXPECT_NEAR(rt.transform().position().x, 100, 1e-3f);
    EXPECT_NEAR(rt.transform().position().y, 100, 1e-3f);
    // Written through the transform, not the rect. With both anchors at the bottom left corner and
    // a scale of 1, the anchored position must come out as the same numbers.
    rt.transform().SetPosition({300, 200, 0});
    EXPECT_NEAR(rt.anchoredPosition().x, 300, 1e-3f);
    EXPECT_NEAR(rt.anchoredPosition().y, 200, 1e-3f);
    // ... and a later screen change keeps that new place relative to the anchor.
    Canvas::SetScreenSize(1000, 700);
    ui.canvas->UpdateLayout();
    EXPECT_NEAR(rt.ScreenBounds().center().x, 300, 1e-3f);
}

TEST(RectTransformTest, TransformTweensSlidePanels) {
    UiScene ui;
    auto& rt = RectTransform::Of(*ui.Object("panel"));
    rt.transform().SetLocalPosition({-1500, 0, 0});  // off screen to the left
    // SetUpdate(true) makes the tween ignore the time scale; without it the panel would stay off
    // screen, as the scale is 0 below. Ten steps of 0.05 s are twice its 0.25 s length.
    tween::Tweens::MoveLocal(rt.transform(), {0, 0, 0}, 0.25f).SetUpdate(true);
    ui.world.SetTimeScale(0);  // panels slide in while the game is paused
    for (int i = 0; i < 10; ++i) ui.world.Step(0.05f);
    EXPECT_NEAR(rt.anchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(rt.ScreenBounds().center().x, 400.0f, 1e-3f);
}

TEST(RectTransformTest, ReparentingKeepsTheLocalOrTheWorldPlace) {
    UiScene ui;
    GameObject* a = ui.Object("a", nullptr, {-200, 0}, {200, 200});
    GameObject* b = ui.Object("b", nullptr, {200, 0}, {200, 200});
    GameObject* item = ui.Object("item", a, {10, 0}, {20, 20});
    // Parent a is centred at x 200 and b at x 600. Keeping the local 10 moves the item from 210 to
    // 610.
    item->transform().SetParent(&b->transform(), false);  // local place kept
    EXPECT_EQ(RectTransform::Of(*item).anchoredPosition(), glm::vec2(10, 0));
    EXPECT_NEAR(RectTransform::Of(*item).ScreenBounds().center().x, 610, 1e-3f);
    item->transform().SetParent(&a->transform(), true);  // world place kept
    EXPECT_NEAR(RectTransform::Of(*item).ScreenBounds().center().x, 610, 1e-3f);
    // To stay at 610 on screen under a, whose centre is at 200, the local offset has to become
    // 410.
    EXPECT_NEAR(RectTransform::Of(*item).anchoredPosition().x, 410, 1e-3f);
}

TEST(RectTransformTest, RotationAndScaleAffectScreenPoints) {
    UiScene ui;
    GameObject* g = ui.Object("wheel", nullptr, {0, 0}, {200, 100});
    g->transform().SetLocalEulerAngles({0, 0, 90});
    auto& rt = RectTransform::Of(*g);
    ExpectRect(rt.ScreenBounds(), 350, 200, 100, 200);  // turned a quarter: tall, not wide
    // This point is inside only because of the turn: unrotated, the rect spans y 250 to 350. The
    // next point is the reverse, inside the unrotated x range of 300 to 500 but outside the turned
    // one.
    EXPECT_TRUE(rt.ContainsScreenPoint({400, 390}));
    EXPECT_FALSE(rt.ContainsScreenPoint({480, 300}));
    g->transform().SetLocalScale({0, 0, 1});  // popped to nothing: never contains a point
    EXPECT_FALSE(rt.ContainsScreenPoint({400, 300}));
}

TEST(RectTransformTest, OneRectTransformPerObject) {
    UiScene ui;
    GameObject* g = ui.Object("g");
    // Remembered so the last check can show that the original component survives, not merely that
    // one is left.
    RectTransform* first = g->GetComponent<RectTransform>();
    g->AddComponent<RectTransform>();  // a second one is refused and removed at the end of the frame
    ui.world.Step(0.01f);
    EXPECT_EQ(g->GetComponents<RectTransform>().size(), 1u);
    EXPECT_EQ(g->GetComponent<RectTransform>(), first);
}

}  // namespace
