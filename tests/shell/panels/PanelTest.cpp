// Pop-up panels: their animations on unscaled time, the panel manager's bookkeeping, the back
// key, and the ways a panel closes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/panels/PanelCloser.h"
#include "shell/panels/ScenePanelsManager.h"
#include "shell/panels/TweenedPanel.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "tests/core/CoreUiFixture.h"

namespace {

using engine::GameObject;
using engine::input::Gamepad;
using engine::input::GamepadButton;
using engine::input::Keyboard;

constexpr int kAnimationFrames = 15;  // 0.25 s at 60 frames per second

class PanelTest : public coretest::CoreUiFixture {
protected:
    // The base SetUp runs first because the manager object is created in its world. The listener
    // records the index of each announced close, so tests can check both which panel closed and
    // how often.
    void SetUp() override {
        CoreUiFixture::SetUp();
        manager = world().CreateObject("Panels")->AddComponent<ScenePanelsManager>();
        informed.clear();
        PanelsHandlerEvent::InformPanelClose().Add([this](int i) { informed.push_back(i); });
    }

    // An inactive panel in the middle of the canvas, with a close button and, if asked, an overlay.
    TweenedPanel* MakePanel(const std::string& name, AnimationAction open = AnimationAction::popUp,
                            AnimationAction close = AnimationAction::popUp, bool overlay = false) {
        GameObject* g = ui->Box(name, nullptr, {0, 0}, {300, 200});
        // Switched off before the component is added, so nothing opens until Open() activates the
        // object. That leaves a test time to set fields such as IgnorePanelController or
        // destroyOnClose first.
        g->SetActive(false);
        auto* panel = g->AddComponent<TweenedPanel>();
        panel->openAnimation = open;
        panel->closeAnimation = close;
        if (overlay) panel->OverlayPanel = ui->Box(name + "Overlay", g, {0, 0}, {300, 200});
        panel->_closeButton = MakeButton(name + "Close", g, {100, 60});
        return panel;
    }
    // Activating the object is all it takes to open a panel: the index is taken and the
    // animation's start state applied at once, before any Step.
    TweenedPanel* Open(TweenedPanel* panel) {
        panel->gameObject().SetActive(true);
        return panel;
    }
    static float Alpha(TweenedPanel* p) { return p->thisPanelCanvasGroup->alpha; }
    // Reads x alone, which stands for the whole scale as long as the panel is scaled evenly.
    static float Scale(TweenedPanel* p) { return p->transform().localScale().x; }
    static glm::vec2 Position(TweenedPanel* p) {
        return engine::ui::RectTransform::Of(p->gameObject()).anchoredPosition();
    }
    static bool Shown(TweenedPanel* p) { return p->gameObject().activeSelf(); }

    // Holds the key for one frame and releases it for another, so a second call counts as a new
    // press. Each call therefore moves running animations on by two frames.
    void PressBack() {
        Keyboard* k = input->FirstDevice<Keyboard>();
        k->SetKey(SDL_SCANCODE_ESCAPE, true);
        Step();
        k->SetKey(SDL_SCANCODE_ESCAPE, false);
        Step();
    }

    ScenePanelsManager* manager = nullptr;
    std::vector<int> informed;
};

TEST_F(PanelTest, OpenAnimationRunsOnRealTimeWhileTheGameIsPaused) {
    // Paused before the panel opens, so an animation running on game time would never leave its
    // start values and the checks below would fail.
    GameManager::Pause(true);
    TweenedPanel* panel = Open(MakePanel("Pause", AnimationAction::popUp, AnimationAction::popUp, true));
    engine::ui::CanvasGroup* overlay = panel->overlayCanvasGroup();
    ASSERT_NE(overlay, nullptr) << "the overlay got an opacity group";
    EXPECT_EQ(Alpha(panel), 0.0f);
    EXPECT_EQ(Scale(panel), 0.0f);

    // Integer division gives 7 frames, about 47% of the 15-frame pop, so the opacity must be well
    // between its ends.
    Step(kAnimationFrames / 2);
    EXPECT_GT(Alpha(panel), 0.2f);
    EXPECT_LT(Alpha(panel), 0.8f);
    EXPECT_EQ(overlay->alpha, 0.0f) << "the overlay waits for the pop to end";

    // Nine more frames make 16 in all, one past the end of the pop: the panel has arrived and the
    // overlay has just begun its own fade.
    Step(kAnimationFrames / 2 + 2);
    EXPECT_FLOAT_EQ(Alpha(panel), 1.0f);
    EXPECT_FLOAT_EQ(Scale(panel), 1.0f);
    EXPECT_GT(overlay->alpha, 0.0f);
    Step(kAnimationFrames + 1);
    EXPECT_FLOAT_EQ(overlay->alpha, 1.0f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(engine::Time::time(), 0.0) << "no game time passed while it animated";
}

// Every kind of animation brings the panel to the middle, fully shown, and takes it away again
// with its close button.
TEST_F(PanelTest, EveryAnimationOpensToTheMiddleAndClosesWithItsButton) {
    struct Case {
        AnimationAction action;
        glm::vec2 startPosition;  // where the opening starts (the off-screen point for slides)
        glm::vec2 closingEnd;     // where the closing ends
        float closingScale;
    };
    // A slide leaves on the side opposite to where it came in: slideToRight starts at x = -1500,
    // rests at 0 and ends at 1500. The two pops differ only in closing, where popUp grows to twice
    // its size and popIn shrinks to nothing.
    const Case cases[] = {
        {AnimationAction::popUp, {0, 0}, {0, 0}, 2.0f},
        {AnimationAction::popIn, {0, 0}, {0, 0}, 0.0f},
        {AnimationAction::slideToRight, {-1500, 0}, {1500, 0}, 1.0f},
        {AnimationAction::slideToLeft, {1500, 0}, {-1500, 0}, 1.0f},
        {AnimationAction::slideUp, {0, -1500}, {0, 1500}, 1.0f},
        {AnimationAction::slideDown, {0, 1500}, {0, -1500}, 1.0f},
        {AnimationAction::fadeInOut, {0, 0}, {0, 0}, 1.0f},
        {AnimationAction::noAction, {0, 0}, {0, 0}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        TweenedPanel* panel = Open(MakePanel("Panel", c.action, c.action));
        EXPECT_EQ(Position(panel), c.startPosition);
        Step(kAnimationFrames + 2);
        EXPECT_EQ(Position(panel), glm::vec2(0, 0));
        EXPECT_FLOAT_EQ(Alpha(panel), 1.0f);
        EXPECT_FLOAT_EQ(Scale(panel), 1.0f);

        std::vector<float> scales;
        std::vector<glm::vec2> positions;
        panel->_closeButton->Press();
        EXPECT_TRUE(panel->isClosing);
        // Samples are taken before each Step, so the last one shows the frame before the panel was
        // hidden. The frame limit ends the loop even if the panel never hides.
        for (int i = 0; i < kAnimationFrames + 2 && Shown(panel); ++i) {
            scales.push_back(Scale(panel));
            positions.push_back(Position(panel));
            Step();
        }
        EXPECT_FALSE(Shown(panel)) << "hidden at the end of the closing animation";
        // The last sample falls short of the real end values, hence the wide tolerances: 0.35 in
        // scale and 400 of the 1500 units of travel. Without an animation there may be no sample
        // at all, and back() on an empty vector is undefined.
        if (c.action != AnimationAction::noAction) {
            ASSERT_FALSE(scales.empty());
            EXPECT_NEAR(scales.back(), c.closingScale, 0.35f);
            EXPECT_NEAR(glm::distance(positions.back(), c.closingEnd), 0.0f, 400.0f);
        }
        // Destruction takes effect at the end of the frame, so the Step clears this panel away
        // before the next case opens its own.
        engine::Destroy(&panel->gameObject());
        Step();
    }
}

// Drives the manager directly, without panels: each GetMyIndex() call both hands out an index and
// lists it as open. Removing 2 from 1, 2, 3 leaves 3 on top, and removing 3 makes 1 the top again.
// The next index is still 4, since freed numbers are not reused; only CloseAllPanels() restarts
// the count at 1. Removing the unknown 42 changes nothing, and a current index of 0 means no panel
// is open.
TEST_F(PanelTest, ManagerKeepsTheOpenPanelsInOpeningOrder) {
    EXPECT_EQ(manager->GetMyIndex(), 1);
    EXPECT_EQ(manager->GetMyIndex(), 2);
    EXPECT_EQ(manager->GetMyIndex(), 3);
    manager->RemoveThePanelInfo(2);
    EXPECT_EQ(manager->openPanels(), (std::vector<int>{1, 3}));
    EXPECT_EQ(manager->currentPanelIndex(), 3);
    manager->RemoveThePanelInfo(3);
    EXPECT_EQ(manager->currentPanelIndex(), 1) << "the top is the last one left";
    EXPECT_EQ(manager->GetMyIndex(), 4) << "indices keep growing within the scene";
    manager->RemoveThePanelInfo(42);
    EXPECT_EQ(manager->openPanels(), (std::vector<int>{1, 4}));
    manager->CloseAllPanels();
    EXPECT_FALSE(manager->IsPanelOpen());
    EXPECT_EQ(manager->currentPanelIndex(), 0);
    EXPECT_EQ(manager->GetMyIndex(), 1);
}

// A panel with IgnorePanelController set stays out of the bookkeeping: it holds kNoIndex, is
// missing from the open list, and its closing announces nothing. That is why only index 1 is
// recorded although two panels close.
TEST_F(PanelTest, PanelsTakeIndicesWhenTheyOpenAndGiveThemBackWhenTheyClose) {
    TweenedPanel* a = Open(MakePanel("A"));
    TweenedPanel* b = Open(MakePanel("B"));
    TweenedPanel* outside = MakePanel("Toast");
    outside->IgnorePanelController = true;
    Open(outside);
    EXPECT_EQ(a->index, 1);
    EXPECT_EQ(b->index, 2);
    EXPECT_EQ(outside->index, TweenedPanel::kNoIndex);
    EXPECT_EQ(manager->openPanels(), (std::vector<int>{1, 2}));
    EXPECT_EQ(b->transform().GetSiblingIndex(), a->transform().GetSiblingIndex() + 1)
        << "the newer draws in front";

    // No Step follows, so the index has to be released within the call itself and not when the
    // animation ends. Panel B keeps its index 2.
    a->ClosedWithButtonClick();
    EXPECT_EQ(manager->openPanels(), (std::vector<int>{2})) << "released when the closing starts";
    outside->ClosedWithButtonClick();
    EXPECT_EQ(informed, (std::vector<int>{1}));
}

TEST_F(PanelTest, BackKeyClosesOnlyTheTopPanelThenAsksForTheExitPanel) {
    int exitRequests = 0;
    PanelsHandlerEvent::OnRequestExitPanelOpen().Add([&] { ++exitRequests; });
    TweenedPanel* bottom = Open(MakePanel("Bottom"));
    TweenedPanel* top = Open(MakePanel("Top"));
    Step(kAnimationFrames + 2);

    // The press uses two frames of the 15-frame closing, so the top panel is still on its way out
    // here and is hidden only after the next wait.
    PressBack();
    EXPECT_TRUE(top->isClosing);
    EXPECT_FALSE(bottom->isClosing);
    EXPECT_EQ(exitRequests, 0);
    Step(kAnimationFrames + 2);
    EXPECT_FALSE(Shown(top));
    EXPECT_TRUE(Shown(bottom));

    // This press is used up by closing the last panel and must not also count as a request for the
    // exit panel.
    PressBack();
    Step(kAnimationFrames + 2);
    EXPECT_FALSE(Shown(bottom));
    EXPECT_EQ(exitRequests, 0);

    PressBack();
    EXPECT_EQ(exitRequests, 1) << "with no panel open the back key asks for the exit panel";
}

TEST_F(PanelTest, PanelThatRefusesTheBackKeyStaysOpen) {
    TweenedPanel* panel = Open(MakePanel("Consent"));
    // Set after opening, so the refusal has to work on a panel that is already on screen. The wait
    // after the press is long enough for a wrongly started closing to finish and show up.
    panel->SetCanCloseWithEscapeButton(false);
    Step(kAnimationFrames + 2);
    PressBack();
    Step(kAnimationFrames + 2);
    EXPECT_TRUE(Shown(panel));
    EXPECT_FALSE(panel->isClosing);
}

TEST_F(PanelTest, GamepadEastButtonIsTheBackKeyOnlyWhileAPanelIsOpen) {
    int exitRequests = 0;
    PanelsHandlerEvent::OnRequestExitPanelOpen().Add([&] { ++exitRequests; });
    Gamepad* pad = input->AddDevice<Gamepad>();
    auto pressEast = [&] {
        pad->SetButton(GamepadButton::East, true);
        Step();
        pad->SetButton(GamepadButton::East, false);
        Step();
    };
    // With no panel open, East does nothing at all, whereas Escape in the same state asks for the
    // exit panel.
    pressEast();
    EXPECT_EQ(exitRequests, 0) << "B is the handbrake while driving";
    TweenedPanel* panel = Open(MakePanel("Pause"));
    // Pressed right after opening, so the closing also has to work while the opening animation is
    // still running.
    pressEast();
    EXPECT_TRUE(panel->isClosing);
}

// Tries three ways to close in a row, two button closes and then a deactivation during the closing
// animation. The index must be announced by the first one only.
TEST_F(PanelTest, ClosingTwiceAnnouncesTheCloseOnce) {
    TweenedPanel* panel = Open(MakePanel("Panel"));
    Step(3);
    panel->ClosedWithButtonClick();
    panel->ClosedWithButtonClick();
    panel->gameObject().SetActive(false);
    EXPECT_EQ(informed, (std::vector<int>{1}));
}

// No close method is called: deactivating the object alone has to announce the close and release
// the index, and both happen without a further frame.
TEST_F(PanelTest, DisablingAnOpenPanelClosesIt) {
    TweenedPanel* panel = Open(MakePanel("Panel"));
    Step(3);
    panel->gameObject().SetActive(false);
    EXPECT_EQ(informed, (std::vector<int>{1}));
    EXPECT_FALSE(manager->IsPanelOpen());
}

TEST_F(PanelTest, PanelClosedWhileTheSceneChangesHidesAtOnce) {
    TweenedPanel* panel = Open(MakePanel("Panel"));
    Step(kAnimationFrames + 2);
    // Once this event has been raised, closing skips its animation, so the panel is hidden on
    // return from the call with no Step in between.
    PanelsHandlerEvent::SceneIsBeingChangedEvent().Raise();
    panel->ClosedWithButtonClick();
    EXPECT_FALSE(Shown(panel));
}

TEST_F(PanelTest, ForceCloseAllHidesEveryPanelAtOnce) {
    TweenedPanel* a = Open(MakePanel("A"));
    TweenedPanel* b = Open(MakePanel("B"));
    // Three of 15 frames leave both panels half open, so the forced close has to stop running
    // animations as well as hide the objects.
    Step(3);
    PanelsHandlerEvent::OnForceCLoseAllPanels().Raise();
    EXPECT_FALSE(Shown(a));
    EXPECT_FALSE(Shown(b));
    EXPECT_FALSE(manager->IsPanelOpen());
    Step(kAnimationFrames + 2);
    EXPECT_FALSE(Shown(a)) << "no half-done animation brings it back";
}

TEST_F(PanelTest, PanelReopenedWhileClosingStaysOpen) {
    TweenedPanel* panel = Open(MakePanel("Panel"));
    Step(kAnimationFrames + 2);
    panel->ClosedWithButtonClick();
    Step(3);
    // The close is not over yet; opening again starts afresh and the old close has no say.
    panel->gameObject().SetActive(false);
    panel->gameObject().SetActive(true);
    // Thirty frames cover the 12 left of the old closing as well as the full 15 of the new
    // opening, so a leftover close would hide the panel before the checks.
    Step(kAnimationFrames * 2);
    EXPECT_TRUE(Shown(panel));
    EXPECT_FLOAT_EQ(Alpha(panel), 1.0f);
}

TEST_F(PanelTest, DestroyOnClosePanelGoesWithoutStoppingOtherPanels) {
    // With noAction as the closing animation, the close is over within one frame and destruction
    // follows directly.
    TweenedPanel* toast = Open(MakePanel("Toast", AnimationAction::popUp, AnimationAction::noAction));
    toast->destroyOnClose = true;
    Step(kAnimationFrames + 2);
    // The Ref turns false once the panel is destroyed, which the raw pointer cannot show; toast
    // must not be used after that Step.
    engine::Ref<TweenedPanel> toastRef(toast);
    TweenedPanel* other = Open(MakePanel("Other"));
    // The other panel is only two frames into its opening when the toast goes, so finishing it
    // proves that its animation was not stopped too.
    Step(2);
    toast->ClosedWithButtonClick();
    Step();
    EXPECT_FALSE(toastRef) << "destroyed at the end of the frame";
    Step(kAnimationFrames);
    EXPECT_FLOAT_EQ(Alpha(other), 1.0f) << "the other panel finished opening";
    EXPECT_FLOAT_EQ(Scale(other), 1.0f);
}

TEST_F(PanelTest, OverlayClickClosesWhenAllowed) {
    TweenedPanel* panel = MakePanel("Panel", AnimationAction::fadeInOut, AnimationAction::fadeInOut, true);
    panel->CanCloseWithOverlayPanel = true;
    panel->OverlayPanel->transform().SetAsFirstSibling();  // behind the close button
    Open(panel);
    // Allows for two animations in a row, the panel's fade and then the overlay's, before the tap.
    Step(kAnimationFrames * 2 + 2);
    ASSERT_NE(panel->overlayButton(), nullptr);
    // The point lies inside the 300 by 200 overlay, which reaches 150 units sideways and 100 up
    // and down from the middle.
    ui->events->Tap(ui->At({-100, -60}));
    EXPECT_TRUE(panel->isClosing);
}

TEST_F(PanelTest, PanelCloserClosesItsPanelAfterOneSecondOfRealTime) {
    GameManager::Pause(true);
    TweenedPanel* panel = MakePanel("Notice");
    auto* closer = panel->gameObject().AddComponent<PanelCloser>();
    closer->PanelToClose = panel;
    Open(panel);
    // 55 frames are about 0.92 s and the next 10 bring it to about 1.08 s, so the two checks
    // enclose the one-second mark without depending on the exact frame.
    Step(55);
    EXPECT_FALSE(panel->isClosing);
    Step(10);
    EXPECT_TRUE(panel->isClosing) << "one second later, though the game is paused";
    Step(kAnimationFrames + 2);
    EXPECT_FALSE(Shown(panel));
}

}  // namespace
