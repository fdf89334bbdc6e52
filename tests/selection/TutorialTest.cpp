// The first-run tutorial of the state screen: the stored "GAME_OPEN " value, the dimming, the
// pop-up (decorations at once, window after its delay), the hand gliding to the first card and
// tapping, and the tutorial closed for good once the player has closed it.

#include "screens/UiAnimator.h"
#include "selection/StatePopUpMenu.h"
#include "selection/StateTutorialHandler.h"
#include "tests/selection/SelectionFixture.h"

namespace selection_test {
namespace {

// Checks the state screen's first-run tutorial against the number stored under "GAME_OPEN ": zero,
// less or nothing means it is due, and closing it stores 1. The first test drives the saver
// component alone in a bare world. The others share a fixture that builds the screen with a single
// state, call the tutorial handler or its pop-up directly and step frames, 60 to the second, to
// watch the delayed parts. A due tutorial shows dimming, panel, hand and pop-up; a passed one
// shows the dimming alone.
TEST(GameStartSaverTest, TheTutorialIsDueWhileTheStoredValueIsZeroOrLess) {
    engine::PlayerPrefs::Close();
    struct Case {
        bool stored;
        int value;
        bool due;
        int after;  // stored once the tutorial has been passed
    };
    // A missing key and a stored 0 must act alike, hence the separate flag. The 5 stays 5, so
    // passing a tutorial that is not due must not reset the value to 1.
    for (const Case& c : {Case{false, 0, true, 1}, Case{true, 0, true, 1}, Case{true, -3, true, 1}, Case{true, 1, false, 1},
                          Case{true, 5, false, 5}}) {
        engine::PlayerPrefs::DeleteAll();
        if (c.stored) engine::PlayerPrefs::SetInt("GAME_OPEN ", c.value);
        engine::World world;
        auto* saver = world.CreateObject("Saver")->AddComponent<GameStartSaver>();
        EXPECT_EQ(saver->GetPlayerHasPlayerFirstTime(), c.due) << c.value;
        EXPECT_EQ(saver->requiresTutorial, c.due) << c.value;
        saver->SetPlayerHasPlayedFirstTime();
        EXPECT_EQ(engine::PlayerPrefs::GetInt("GAME_OPEN "), c.after) << c.value;
        EXPECT_FALSE(saver->requiresTutorial) << c.value;
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("GAME_OPEN")) << "the key keeps its trailing space";
    }
    engine::PlayerPrefs::Close();
}

class TutorialTest : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        states = {MakeState("Delhi", 0, {"Open Ground", "Market Road"})};
        StartManager();
        screen = Screen("ui/StateSelection");
        tutorial = screen->GetComponentInChildren<StateTutorialHandler>();
        Frames(1);
    }
    // True only if there are masks and each one is active; without the last check an empty list
    // would count as shown. False means that at least one mask is off, not that all are.
    bool MasksShown() const {
        for (const auto& mask : tutorial->bgMaskGroup)
            if (!mask->activeSelf()) return false;
        return !tutorial->bgMaskGroup.empty();
    }
    glm::vec3 HandPosition() const { return tutorial->tutorialHand->transform().position(); }
    engine::GameObject& Child(const char* path) const { return screen->transform().Find(path)->gameObject(); }

    engine::GameObject* screen = nullptr;
    StateTutorialHandler* tutorial = nullptr;
};

TEST_F(TutorialTest, TheHandGlidesToTheCardAndTapsUntilTheTutorialIsClosed) {
    UiAnimator* hand = tutorial->handAnim.Get();
    StatePopUpMenu* popUp = tutorial->statePopUpMenu.Get();
    tutorial->RunTutorial();
    const glm::vec3 start = HandPosition();
    const glm::vec3 target = tutorial->destination->transform().position();
    // The distance must be large for the halfway checks below to mean anything: they ask for more
    // than 1 unit from both ends.
    EXPECT_GT(glm::distance(start, target), 100.0f);
    EXPECT_TRUE(MasksShown());
    EXPECT_TRUE(tutorial->tutorialPanel->activeSelf());
    EXPECT_TRUE(hand->enabled());
    for (const auto& object : popUp->popUpObjects) EXPECT_TRUE(object->activeSelf());
    EXPECT_FALSE(popUp->window->activeSelf());  // it pops up a moment later

    Frames(30);  // 0.5 s
    EXPECT_TRUE(popUp->window->activeSelf());
    EXPECT_GT(glm::distance(HandPosition(), start), 1.0f);
    EXPECT_GT(glm::distance(HandPosition(), target), 1.0f);
    // The tap animation waits for the glide to end, so halfway the hand is enabled but not yet
    // playing.
    EXPECT_FALSE(hand->isPlaying());

    // With the 30 frames before, 62 have passed, about 1.03 s, just beyond the one-second glide.
    Frames(32);  // past the second the glide takes
    EXPECT_LT(glm::distance(HandPosition(), target), 0.01f);
    EXPECT_EQ(hand->currentState(), "Click");

    // The banner's button closes it, for good.
    Tap(Child("Tutorial/TutorialPanel/Window/GotIt"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GAME_OPEN "), 1);
    EXPECT_FALSE(MasksShown());
    EXPECT_FALSE(tutorial->tutorialPanel->activeSelf());
    EXPECT_FALSE(hand->enabled());
    EXPECT_FALSE(hand->isPlaying());
    EXPECT_FALSE(popUp->window->activeSelf());
    for (const auto& object : popUp->popUpObjects) EXPECT_FALSE(object->activeSelf());

    // The menu asks again on its next visit: only the dimming is left, the hand stays away.
    tutorial->RunTutorial();
    EXPECT_TRUE(MasksShown());
    EXPECT_FALSE(tutorial->tutorialPanel->activeSelf());
    EXPECT_FALSE(hand->enabled());
    // Longer than the whole glide, so a hand that had been started after all would be tapping by
    // now.
    Frames(70);
    EXPECT_FALSE(hand->isPlaying());
    tutorial->CloseTutorial();
    EXPECT_FALSE(MasksShown());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GAME_OPEN "), 1);
}

TEST_F(TutorialTest, TappingTheHighlightedCardClosesItToo) {
    tutorial->RunTutorial();
    Frames(70);
    Tap(Child("Tutorial/TutorialPanel/CardTap"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GAME_OPEN "), 1);
    EXPECT_FALSE(tutorial->tutorialPanel->activeSelf());
}

TEST_F(TutorialTest, APlayerWhoPassedItNeverSeesTheHand) {
    // Stored after the screen was built and had run a frame, so this passes only if RunTutorial
    // goes by the stored value of the moment.
    engine::PlayerPrefs::SetInt("GAME_OPEN ", 1);
    tutorial->RunTutorial();
    EXPECT_TRUE(MasksShown());
    EXPECT_FALSE(tutorial->tutorialPanel->activeSelf());
    EXPECT_FALSE(tutorial->statePopUpMenu->popUpObjects[0]->activeSelf());
}

TEST_F(TutorialTest, SwitchedOffItDoesNothing) {
    tutorial->runTutorial = false;
    tutorial->RunTutorial();
    EXPECT_FALSE(MasksShown());
    EXPECT_FALSE(tutorial->tutorialPanel->activeSelf());
    tutorial->CloseTutorial();
    // Looks for the key itself, because a default of 0 could not be told from a stored 0.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("GAME_OPEN "));
}

TEST_F(TutorialTest, AClosedPopUpDoesNotShowItsWindowLater) {
    StatePopUpMenu* popUp = tutorial->statePopUpMenu.Get();
    popUp->Open();
    EXPECT_TRUE(popUp->isWindowPending());
    popUp->Close();
    // One second, twice the time after which the first test finds the window open, so a delay
    // still running after Close would show here.
    Frames(60);
    EXPECT_FALSE(popUp->window->activeSelf());
    EXPECT_FALSE(popUp->isWindowPending());
}

}  // namespace
}  // namespace selection_test
