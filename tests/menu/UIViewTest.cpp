// Views: instant and animated show and hide, a change of mind halfway, input while hiding, and
// real time.

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIView.h"
#include "tests/menu/MenuFixture.h"

namespace {

using engine::ui::CanvasGroup;
using engine::ui::UIView;
using Visibility = UIView::Visibility;

// At the fixture's 60 frames a second, 0.25 * 60 = 15.
constexpr int kAnimationFrames = 15;  // 0.25 s

// The view starts out shown, without any call to Show(), and the counters record its show and hide
// events. Tests that need a hidden view therefore hide it instantly first.
class UIViewTest : public menutest::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        view = world->CreateObject("View")->AddComponent<UIView>();
        view->onShow.AddListener([this] { ++shows; });
        view->onHide.AddListener([this] { ++hides; });
    }
    CanvasGroup& Group() { return *view->GetComponent<CanvasGroup>(); }
    // One axis is enough here, as the tests only compare it with hiddenScale and with full size.
    float Scale() { return view->transform().localScale().x; }

    UIView* view = nullptr;
    int shows = 0;
    int hides = 0;
};

TEST_F(UIViewTest, InstantChangesTakeEffectAtOnce) {
    ASSERT_NE(view->GetComponent<CanvasGroup>(), nullptr) << "a view brings its own opacity group";
    view->Hide(true);
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_EQ(view->visibility(), Visibility::Hidden);
    // The view has to be hidden before this call, because showing a shown view raises no event and
    // `shows` would stay 0.
    view->Show(true);
    EXPECT_TRUE(view->gameObject().activeSelf());
    EXPECT_EQ(view->visibility(), Visibility::Visible);
    EXPECT_EQ(Group().alpha, 1.0f);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(hides, 1);
}

TEST_F(UIViewTest, AnAnimatedShowFadesAndGrowsInOnRealTime) {
    view->Hide(true);
    // With game time stopped, an animation that ran on scaled time would stay at its first frame,
    // so the progress below proves that views use real time.
    world->SetTimeScale(0.0f);
    view->Show();
    EXPECT_EQ(view->visibility(), Visibility::Showing);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(Group().alpha, 0.0f);
    EXPECT_FLOAT_EQ(Scale(), view->hiddenScale);
    // Integer division gives 7 of 15 frames, a little under half the time. The wide bounds below
    // do not depend on the exact curve of the fade.
    Step(kAnimationFrames / 2);
    EXPECT_GT(Group().alpha, 0.3f);
    EXPECT_LT(Group().alpha, 1.0f);
    Step(kAnimationFrames);
    EXPECT_EQ(view->visibility(), Visibility::Visible);
    EXPECT_FLOAT_EQ(Group().alpha, 1.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(UIViewTest, AnAnimatedHideStopsInputAtOnceAndDeactivatesAtTheEnd) {
    view->Hide();
    EXPECT_EQ(view->visibility(), Visibility::Hiding);
    EXPECT_FALSE(view->IsVisible());
    EXPECT_FALSE(Group().blocksRaycasts) << "no press reaches a view on its way out";
    EXPECT_FALSE(Group().interactable);
    // Two frames to spare, so the check does not hang on the exact frame in which the fade ends.
    Step(kAnimationFrames + 2);
    EXPECT_FALSE(view->gameObject().activeSelf());
    // Put back for whoever activates it some other way.
    EXPECT_EQ(Group().alpha, 1.0f);
    EXPECT_TRUE(Group().blocksRaycasts);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(UIViewTest, AShowWhileHidingWins) {
    view->Hide();
    Step(kAnimationFrames / 2);
    view->Show();
    // Long enough for both the new show and the rest of the interrupted hide, so a late end of
    // that hide would be caught.
    Step(kAnimationFrames * 2);
    EXPECT_TRUE(view->gameObject().activeSelf()) << "the old hide's end does not deactivate it";
    EXPECT_EQ(view->visibility(), Visibility::Visible);
    EXPECT_FLOAT_EQ(Group().alpha, 1.0f);
    EXPECT_TRUE(Group().blocksRaycasts);
}

TEST_F(UIViewTest, HidingAHiddenViewOrShowingAShownOneChangesNothing) {
    view->Show();
    EXPECT_EQ(view->visibility(), Visibility::Visible) << "already shown: no fade from nothing";
    EXPECT_EQ(Group().alpha, 1.0f);
    view->Hide(true);
    // The instant hide above has counted one; clearing it leaves only what the repeated Hide()
    // would add.
    hides = 0;
    view->Hide();
    EXPECT_EQ(hides, 0);
    EXPECT_FALSE(view->IsAnimating());
}

}  // namespace
