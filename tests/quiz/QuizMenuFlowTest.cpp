// The written test and the road signs from the main menu, headless, by taps through the scene's
// event system: menu -> written test -> a whole set answered -> score panel -> back to the list
// and the main view; menu -> road signs -> carousel -> a tab -> another tab -> back.
#include <gtest/gtest.h>

#include "menu/MainMenuFlow.h"
#include "quiz/QuizController.h"
#include "signs/StreetSignsCallbacks.h"
#include "tests/flows/FlowFixture.h"

namespace {

// Starts every test on the main menu of the real scene, with the menu view already confirmed as
// visible. From there the tests move between views by tapping and read controllers only to find
// buttons and check results.
class QuizMenuFlowTest : public flows::FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        ASSERT_TRUE(world->LoadSceneNow("Main_Menu_template"));
        Step(2);
        flow = world->FindObjectOfType<MainMenuFlow>();
        ASSERT_NE(flow, nullptr);
        ASSERT_TRUE(Shows(EUIName::MainMenu));
    }
    // A view that the flow does not have counts as not visible.
    bool Shows(EUIName v) const {
        const engine::ui::UIView* view = flow->View(v);
        return view && view->IsVisible();
    }
    // Looks up a button by its path below the given component. Several screens have a
    // "TitleBar/Back", so the root decides which one is meant. The result is nullptr if the path
    // or the button is missing.
    engine::ui::Button* Under(engine::Component* root, const std::string& path) const {
        engine::Transform* t = root->transform().Find(path);
        return t ? t->gameObject().GetComponent<engine::ui::Button>() : nullptr;
    }
    MainMenuFlow* flow = nullptr;
};

TEST_F(QuizMenuFlowTest, AWholeSetFromTheMainMenuToTheScorePanelAndBack) {
    Tap(ButtonNamed("WrittenTestButton"));
    // The change of view takes some frames, so the checks wait until it has finished.
    Step(20);
    ASSERT_TRUE(Shows(EUIName::WrittenTest));
    EXPECT_FALSE(Shows(EUIName::MainMenu));
    auto* quiz = world->FindObjectOfType<Quiz::QuizController>();
    ASSERT_NE(quiz, nullptr);
    const auto sets = quiz->setButtons();
    ASSERT_GE(sets.size(), 8u);
    // A tap on a set in the list selects it; opening it is left to the separate open button tapped
    // below.
    Tap(sets.back());  // the last set: its score panel leads back
    Step();
    EXPECT_EQ(quiz->selectedButton(), sets.back());
    Tap(quiz->openButton.Get());
    Step(20);
    ASSERT_TRUE(quiz->questionScreen->IsVisible());

    Quiz::QuizLevelQuestions* set = quiz->selectedSet();
    // Counts the expected score from the question texts alone, to be compared with the set's own
    // score at the end.
    int right = 0;
    for (std::size_t i = 0; i < set->quizQuestions.size(); ++i) {
        Step();  // the options are laid out
        // Fetched again in each round, because the widgets are replaced when the question changes
        // or is answered.
        const auto& options = quiz->quizQuestionUI->options();
        ASSERT_FALSE(options.empty());
        // The pick moves through the options, 0, 1, 2, 3, 0 and so on with four of them, so the
        // run does not depend on knowing the right answers.
        const int pick = static_cast<int>(i % options.size());
        right += set->quizQuestions[i].options[static_cast<std::size_t>(pick)] ==
                 set->quizQuestions[i].correctOptionString;
        Tap(options[static_cast<std::size_t>(pick)].Get());
        Step();
        EXPECT_TRUE(set->quizQuestions[i].LoadQuizAnswer().isAnswerGiven) << "question " << i + 1;
        // On the last question there is no next button to tap; the button for the score takes its
        // place.
        if (i + 1 < set->quizQuestions.size()) {
            Tap(quiz->nextButton.Get());
            Step();
        }
    }
    EXPECT_EQ(set->Score(), right);
    ASSERT_TRUE(quiz->showScore->gameObject().activeSelf());
    Tap(quiz->showScore.Get());
    Step(2);
    ASSERT_TRUE(quiz->scorePanel->gameObject().activeSelf());
    EXPECT_EQ(quiz->scorePanel->score->text, std::to_string(right) + "/" + std::to_string(set->quizQuestions.size()));
    EXPECT_TRUE(sets.back()->tickObject->activeSelf()) << "the set is complete";
    ASSERT_TRUE(quiz->backBtn->gameObject().activeSelf());
    Tap(quiz->backBtn.Get());
    Step(20);
    EXPECT_FALSE(quiz->questionScreen->IsVisible());
    EXPECT_FALSE(quiz->scorePanel->gameObject().activeSelf());
    EXPECT_TRUE(Shows(EUIName::WrittenTest)) << "back on the set list";
    // The first way back led from the score panel to the set list; this one leaves the list for
    // the main menu.
    Tap(Under(quiz, "TitleBar/Back"));
    Step(20);
    EXPECT_TRUE(Shows(EUIName::MainMenu));
    EXPECT_FALSE(Shows(EUIName::WrittenTest));
}

TEST_F(QuizMenuFlowTest, RoadSignsFromTheMainMenuThroughTheCarouselToTheTabs) {
    Tap(ButtonNamed("RoadSignsButton"));
    Step(20);
    ASSERT_TRUE(Shows(EUIName::StreetSign));
    auto* signs = world->FindObjectOfType<Signs::StreetSignsCallbacks>();
    ASSERT_NE(signs, nullptr);
    Tap(signs->choiceMenu->nextButton.Get());
    Step();
    // The carousel counts from 0, so one tap on next selects entry 1, and the open button must
    // then show the tab at the same index in menus.
    EXPECT_EQ(signs->choiceMenu->currentIndex(), 1);
    Tap(signs->openButton.Get());
    Step(20);
    MenuController* tabs = signs->streetSignMenuController.Get();
    ASSERT_TRUE(tabs->gameObject().activeInHierarchy()) << "the tab view is up";
    EXPECT_EQ(tabs->currentPanel(), signs->menus[1].Get()) << "the warning signs";
    EXPECT_GE(signs->menus[1]->transform().Find("Scroll/Viewport/Grid")->children().size(), 15u);
    // Switching tabs must also deactivate the panel shown before, or two sign lists would lie over
    // each other.
    Tap(signs->menus[2]->buttonView.Get());
    Step(2);
    EXPECT_EQ(tabs->currentPanel(), signs->menus[2].Get()) << "a tab's button opens it";
    EXPECT_FALSE(signs->menus[1]->gameObject().activeSelf());
    // The way back has two levels: this button belongs to the tab view and returns to the
    // carousel, and the one tapped after it returns to the main menu.
    Tap(Under(tabs, "TitleBar/Back"));
    Step(20);
    EXPECT_FALSE(tabs->gameObject().activeInHierarchy()) << "back to the carousel";
    Tap(Under(signs, "TitleBar/Back"));
    Step(20);
    EXPECT_TRUE(Shows(EUIName::MainMenu));
}

}  // namespace
