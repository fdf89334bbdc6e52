// The written test on its real screen and bank: answering once, the marks, the score texts,
// completion, the last set, a language change, and the stored values under their keys.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "quiz/QuizController.h"
#include "quiz/QuizImageSo.h"
#include "shell/save/SaveKeys.h"
#include "tests/quiz/QuizFixture.h"

namespace {

using Quiz::EAnswerState;
using Quiz::QuizOptionUI;

// Drives one controller built from the real prefab, mostly by pressing buttons and calling its
// public methods, then reads the result from its widgets, the selected set and the preference
// store. The helpers below turn "answer rightly" or "answer wrongly" into a press on a concrete
// option, so the tests do not depend on the wording of the question bank.
class QuizControllerTest : public quiztest::QuizFixture {
protected:
    void SetUp() override {
        QuizFixture::SetUp();
        quiz = BuildQuiz();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use quiz
        // without checking it again.
        ASSERT_NE(quiz, nullptr);
        ASSERT_GE(quiz->setButtons().size(), 8u);
    }
    // Takes the one-based set number, so Open(3) presses button index 2. A press on an unselected
    // set only selects it and a second one opens it, while a set that is already selected opens at
    // once. The visibility check tells the two apart and avoids a surplus press on an open
    // question.
    void Open(int set) {
        Quiz::QuizButtonUI* button = quiz->setButtons()[static_cast<std::size_t>(set - 1)];
        button->button->Press();
        if (quiz->selectedButton() == button && !quiz->questionScreen->IsVisible()) button->button->Press();
        Step();
    }
    // Gathers the option widgets as they are now and leaves out empty references. Answering
    // rebuilds the options, so call this again after an answer instead of keeping the old list.
    std::vector<QuizOptionUI*> Options() const {
        std::vector<QuizOptionUI*> out;
        for (const auto& ref : quiz->quizQuestionUI->options())
            if (QuizOptionUI* o = ref.Get()) out.push_back(o);
        return out;
    }
    const Quiz::QuizQuestionDto& Question() const { return quiz->quizQuestionUI->question(); }
    // Finds the right option by comparing texts and returns its zero-based position. If no option
    // had the correct text, the result would be options.size(), which is not a usable index.
    int CorrectPosition() const {
        const auto& q = Question();
        return static_cast<int>(std::find(q.options.begin(), q.options.end(), q.correctOptionString) - q.options.begin());
    }
    // Takes the option after the right one and wraps at the end: with four options and the right
    // one at 3, (3 + 1) % 4 gives 0. It needs at least two options, because with one it would
    // return the right answer.
    int WrongPosition() const { return (CorrectPosition() + 1) % static_cast<int>(Question().options.size()); }
    // The position is worked out in the question's option list and then used to index the widgets,
    // so both must have the same order. The frame stepped afterwards separates this answer from
    // whatever the test does next.
    void Answer(bool right) {
        Options()[static_cast<std::size_t>(right ? CorrectPosition() : WrongPosition())]->Press();
        Step();
    }
    // An empty reference counts as not shown, so it is never dereferenced.
    bool Shown(const engine::Ref<engine::ui::Button>& b) const { return b && b->gameObject().activeSelf(); }

    Quiz::QuizController* quiz = nullptr;
};

TEST_F(QuizControllerTest, TheFirstSetStartsSelectedAndOpensOnASecondPress) {
    const auto buttons = quiz->setButtons();
    EXPECT_EQ(buttons[0]->gameObject().name(), "QuizButton_1");
    EXPECT_EQ(buttons[8]->gameObject().name(), "QuizButton_9");
    EXPECT_EQ(quiz->selectedButton(), buttons[0]);
    EXPECT_TRUE(buttons[0]->highlighted());
    buttons[2]->button->Press();
    EXPECT_EQ(quiz->selectedButton(), buttons[2]) << "a first press selects";
    EXPECT_FALSE(buttons[0]->highlighted());
    EXPECT_FALSE(quiz->questionScreen->IsVisible());
    buttons[2]->button->Press();
    Step();
    EXPECT_TRUE(quiz->questionScreen->IsVisible()) << "a second press opens";
    // The panel counts questions from 1, while currentQuizIndex() counts from 0.
    EXPECT_EQ(quiz->panelNumberTxt->text, "1/" + std::to_string(quiz->selectedSet()->quizQuestions.size()));
    EXPECT_EQ(Question().quizQuestionId, quiz->selectedSet()->quizQuestions[0].quizQuestionId);
}

TEST_F(QuizControllerTest, AWrongAnswerIsMarkedWithTheRightOneAndCannotBeChanged) {
    Open(1);
    EXPECT_FALSE(Shown(quiz->nextButton)) << "next shows only once the question is answered";
    EXPECT_FALSE(Shown(quiz->previousButton));
    for (QuizOptionUI* o : Options()) EXPECT_EQ(o->state(), EAnswerState::None);
    // Both positions are taken before answering and compared with the rebuilt widgets afterwards,
    // so the rebuild has to keep the options in order.
    const int right = CorrectPosition(), wrong = WrongPosition();
    Answer(false);
    auto options = Options();
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        // With four options and the right one at 1, the wrong pick is 2 and the expected states
        // are None, Right, Wrong, None.
        const EAnswerState want = i == right ? EAnswerState::Right : i == wrong ? EAnswerState::Wrong : EAnswerState::None;
        EXPECT_EQ(options[static_cast<std::size_t>(i)]->state(), want) << "option " << i;
        EXPECT_FALSE(options[static_cast<std::size_t>(i)]->button->interactable()) << "answered once, ever";
    }
    EXPECT_EQ(quiz->selectedSet()->Score(), 0);
    // Pressing again (the correct one now) changes nothing, stored or shown.
    options[static_cast<std::size_t>(right)]->Press();
    Step();
    EXPECT_EQ(quiz->selectedSet()->Score(), 0);
    // The score shows that the late press earned nothing; this shows that the stored record was
    // not overwritten by it either.
    EXPECT_EQ(Question().LoadQuizAnswer().givenAnswer, Question().options[static_cast<std::size_t>(wrong)]);
    EXPECT_TRUE(Shown(quiz->nextButton));
}

TEST_F(QuizControllerTest, AnOptionLeftOverFromBeforeTheAnswerCannotAnswerAgain) {
    Open(2);
    auto stale = Options();  // the options on screen before the answer (rebuilt by it)
    const int right = CorrectPosition();
    // Answer() is not used here because it steps a frame and would part the two presses. The 4 is
    // the number of options this question is expected to have.
    stale[static_cast<std::size_t>((right + 1) % 4)]->Press();
    stale[static_cast<std::size_t>(right)]->Press();  // same frame, an old copy of the answer
    Step();
    EXPECT_EQ(quiz->selectedSet()->Score(), 0) << "the second press must not count";
    EXPECT_NE(Question().LoadQuizAnswer().givenAnswer, Question().correctOptionString);
}

TEST_F(QuizControllerTest, LeavingAndReopeningShowsTheAnswerAndKeepsTheScore) {
    Open(1);
    Answer(true);
    EXPECT_EQ(quiz->selectedSet()->Score(), 1);
    quiz->CloseQuizPanel();
    // Thirty frames are half a second at 1/60 s each, which gives the screen time to disappear
    // before its visibility is checked and the set is opened again.
    Step(30);
    EXPECT_FALSE(quiz->questionScreen->IsVisible());
    Open(1);
    EXPECT_EQ(quiz->currentQuizIndex(), 0);
    EXPECT_EQ(Options()[static_cast<std::size_t>(CorrectPosition())]->state(), EAnswerState::Right);
    EXPECT_EQ(quiz->selectedSet()->Score(), 1) << "unchanged";
    // Reads the preference store directly, so a score held only in memory would not pass.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::QuizScore("Set01")), 1);
}

TEST_F(QuizControllerTest, BestAlwaysShowsTheSameNumberAsScore) {
    Open(4);
    // Cuts a text after the colon and the space that follows it, so "Score : 1" gives "1" whatever
    // label stands in front. That lets two differently labelled texts be compared by number alone.
    auto number = [](const std::string& s) { return s.substr(s.find(':') + 2); };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(number(quiz->scoreTxt->text), number(quiz->bestScoreTxt->text));
        Answer(i % 2 == 0);
        // Even rounds answer rightly, so after rounds 0, 1, 2 and 3 the score is 1, 1, 2 and 2,
        // which is (i + 2) / 2 in whole numbers.
        EXPECT_EQ(quiz->scoreTxt->text, "Score : " + std::to_string((i + 2) / 2));
        EXPECT_EQ(number(quiz->scoreTxt->text), number(quiz->bestScoreTxt->text));
        quiz->NextButton();
        Step();
    }
}

TEST_F(QuizControllerTest, ASetIsCompleteOnlyWhenItsLastQuestionIsShownAnswered) {
    Open(3);
    Quiz::QuizLevelQuestions* set = quiz->selectedSet();
    // The loop that follows calls NextButton() directly, since the button itself is hidden until a
    // question is answered. It ends only because that call moves on from an unanswered question
    // too.
    const int last = static_cast<int>(set->quizQuestions.size()) - 1;
    while (quiz->currentQuizIndex() < last) quiz->NextButton();
    Step();
    EXPECT_FALSE(set->IsLevelComplete()) << "shown, not answered";
    EXPECT_FALSE(Shown(quiz->showScore));
    EXPECT_FALSE(quiz->setButtons()[2]->tickObject->activeSelf());
    Answer(true);
    EXPECT_TRUE(set->IsLevelComplete()) << "earlier questions are still unanswered, and that does not matter";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::QuizLevelComplete(set->quizLevel)), 1);
    EXPECT_TRUE(quiz->setButtons()[2]->tickObject->activeSelf()) << "the set's button shows its tick";
    EXPECT_TRUE(Shown(quiz->showScore));
    EXPECT_FALSE(Shown(quiz->nextButton));
    EXPECT_TRUE(Shown(quiz->previousButton));
}

TEST_F(QuizControllerTest, TheScorePanelOffersTheNextSetOrOnlyTheWayBackFromTheLast) {
    Open(1);
    quiz->ShowScorePanel();
    EXPECT_TRUE(quiz->scorePanel->gameObject().activeSelf());
    EXPECT_TRUE(Shown(quiz->nextQuizSetBtn));
    EXPECT_FALSE(Shown(quiz->backBtn));
    quiz->nextQuizSetBtn->Press();
    Step();
    EXPECT_EQ(quiz->selectedButton(), quiz->setButtons()[1]);
    EXPECT_EQ(quiz->currentQuizIndex(), 0);
    EXPECT_FALSE(quiz->scorePanel->gameObject().activeSelf());

    // Open() counts sets from 1, so the number of buttons is also the number of the last set.
    const int lastSet = static_cast<int>(quiz->setButtons().size());
    quiz->CloseQuizPanel();
    Step(30);
    Open(lastSet);
    quiz->ShowScorePanel();
    EXPECT_TRUE(Shown(quiz->backBtn));
    EXPECT_FALSE(Shown(quiz->nextQuizSetBtn));
    // Called directly because the button for it is hidden on the last set. The call must log its
    // error once and leave the selection alone.
    quiz->LoadNextQuizSet();
    EXPECT_EQ(Count(engine::LogLevel::Error, "no new set available , all set complete"), 1);
    EXPECT_EQ(quiz->selectedButton(), quiz->setButtons().back()) << "nothing else changes";
}

TEST_F(QuizControllerTest, ALanguageChangeReloadsTheBankAndKeepsTheProgress) {
    Open(5);
    // Copied into a string because Question() returns a reference, and the question behind it
    // changes with the language.
    const std::string english = Question().quizQuestionString;
    Answer(true);
    LanguageManager::Instance()->ChangeLanguage(ELanguage::Hindi);
    Step(2);
    EXPECT_EQ(quiz->language(), ELanguage::Hindi);
    EXPECT_FALSE(quiz->questionScreen->IsVisible()) << "the open question belonged to the old bank";
    EXPECT_EQ(quiz->selectedButton(), quiz->setButtons()[0]);
    // The reload moved the selection back to the first set, so Open() needs both presses here.
    Open(5);
    EXPECT_NE(Question().quizQuestionString, english);
    EXPECT_EQ(quiz->selectedSet()->quizLevel, "Set05");
    EXPECT_EQ(quiz->selectedSet()->Score(), 1) << "shared by set name";
    EXPECT_EQ(Options()[static_cast<std::size_t>(CorrectPosition())]->state(), EAnswerState::Right)
        << "shared by question id: answered, the correct option marked";
    for (QuizOptionUI* o : Options()) EXPECT_FALSE(o->button->interactable());
    EXPECT_EQ(quiz->scoreTxt->text, "स्कोर : 1");

    // The fixture sets up language types 0 and 1 only, so 7 stands for a language that does not
    // exist.
    quiz->ChangeDirectory(7);
    EXPECT_EQ(Count(engine::LogLevel::Error, "Language not found"), 1);
    EXPECT_EQ(quiz->language(), ELanguage::Hindi) << "the bank stays";
}

TEST_F(QuizControllerTest, AnswersAreStoredAsRecordsUnderTheirKeys) {
    Open(1);
    Answer(false);
    const Quiz::QuizQuestionDto& q = Question();
    const std::string text = engine::PlayerPrefs::GetString(SaveKeys::QuizAnswer("Set01", q.quizQuestionId));
    // Compares the whole text, so the order of members and the lack of spaces count as well. The
    // answers are joined in as they are, which works while they hold no character that JSON would
    // escape.
    EXPECT_EQ(text, "{\"isAnswerGiven\":true,\"givenAnswer\":\"" + q.LoadQuizAnswer().givenAnswer +
                        "\",\"correctOptionString\":\"" + q.correctOptionString + "\"}");
    // The keys are spelled out because progress already stored is found only under these exact
    // names. Changing the format would leave those values unread.
    EXPECT_EQ(SaveKeys::QuizAnswer("Set01", 101), "Key_Set01_101_QuizAnswer");
    EXPECT_EQ(SaveKeys::QuizScore("Set01"), "Key_Set01_QuizQuestion");
    EXPECT_EQ(SaveKeys::QuizLevelComplete("Set01"), "Key_Set01_QuizQuestion_LevelComplete");
}

TEST_F(QuizControllerTest, EachQuestionGetsThePictureOfItsPosition) {
    Open(3);  // speed limits: the first question shows the 50 km/h sign
    Signs::SignImage* picture = quiz->quizQuestionUI->questionImage.Get();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->picture, "signs/regulatory/SpeedLimit50");
    Step();
    EXPECT_GT(picture->drawnPixels().x, 100) << "drawn at the size it is shown";
    quiz->NextButton();  // a question without a picture hides the image
    Step();
    // Question positions count from 0 here, so 1 is the second question. An empty name means that
    // it has no picture.
    EXPECT_EQ(quiz->quizImagerProvider->GetQuizSprite("Set03", 1), "");
    EXPECT_FALSE(picture->gameObject().activeSelf());
}

// Exactly half is not enough: 6 of 12 fails and 7 of 12 passes. With an odd total, 7 of 13 passes
// and 6 of 13 does not. An empty set, 0 of 0, fails.
TEST(QuizParts, ThePassMarkIsMoreThanHalf) {
    struct Case {
        int right, total;
        bool pass;
    } cases[] = {{7, 13, true}, {6, 12, false}, {6, 13, false}, {7, 12, true}, {0, 0, false}, {1, 1, true}, {5, 10, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Quiz::ScoreControl::IsPass(c.right, c.total), c.pass) << c.right << " of " << c.total;
}

// The number is padded to three characters, two spaces before 3 and one before 12, so labels with
// one and two digits line up.
TEST(QuizParts, TheSetButtonLabelKeepsItsWidthPastNine) {
    EXPECT_EQ(Quiz::QuizButtonUI::LabelFor(3, 40), "<size=20>  #</size>  3");
    EXPECT_EQ(Quiz::QuizButtonUI::LabelFor(12, 41), "<size=20>  #</size> 12");
}

TEST(QuizParts, PicturesComeFromTheFirstRecordThatNamesTheSet) {
    auto a = std::make_shared<Quiz::QuizImageSo>();
    a->quizName = {"A", "B"};
    a->images = {"p0", "p1"};
    auto b = std::make_shared<Quiz::QuizImageSo>();
    b->quizName = {"B", "C"};
    b->images = {"q0", "q1", "q2"};
    Quiz::QuizImagerProvider provider;
    provider.allQuizImage = {engine::AssetRef<Quiz::QuizImageSo>(a), engine::AssetRef<Quiz::QuizImageSo>(b)};
    // Both records name "B", and the earlier one in allQuizImage answers. It also decides for
    // position 2: it has two pictures, so the result is empty although the second record has "q2"
    // there.
    EXPECT_EQ(provider.GetQuizSprite("B", 1), "p1");
    EXPECT_EQ(provider.GetQuizSprite("B", 2), "") << "fewer pictures than questions: none";
    EXPECT_EQ(provider.GetQuizSprite("C", 2), "q2");
    EXPECT_EQ(provider.GetQuizSprite("D", 0), "");
}

TEST(QuizParts, BankTextKeepsDefaultsForMissingMembers) {
    std::string error;
    std::vector<std::string> problems;
    auto set = Quiz::QuizLevelQuestions::Parse(
        R"({"quizLevel": "S", "quizQuestions": [{"quizQuestionId": 4, "options": ["a", "b"]}], "extra": 1})", "t.json",
        error, problems);
    ASSERT_TRUE(set.has_value());
    // The unknown member "extra" and the missing texts are both accepted without a problem being
    // noted.
    EXPECT_TRUE(problems.empty());
    // The questions in the text do not name their set; after this call each carries the set's
    // name.
    set->Initialize();
    EXPECT_EQ(set->quizQuestions[0].quizLevel, "S");
    EXPECT_EQ(set->quizQuestions[0].quizQuestionString, "");
    EXPECT_EQ(set->quizQuestions[0].correctOptionString, "");
    // This text is valid JSON but a list, so it is refused for its shape, while the next one
    // cannot be parsed at all.
    EXPECT_FALSE(Quiz::QuizLevelQuestions::Parse("[1, 2]", "t.json", error, problems).has_value());
    EXPECT_NE(error.find("not a JSON object"), std::string::npos);
    EXPECT_FALSE(Quiz::QuizLevelQuestions::Parse("{not json", "t.json", error, problems).has_value());
}

}  // namespace
