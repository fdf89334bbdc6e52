#pragma once
// QuizController: the written test. The bank is one list of set text assets per language
// (englishQuestion, hindiQuestion); the list of the current language is loaded on the first
// frame and again whenever the language changes. Stored progress is keyed by set name and
// question id, so it carries over between languages.
//
// The set list has one button per set ("QuizButton_<n>", the first selected at once). Pressing the
// selected set's button again (or openButton) opens the question screen on the current question:
//   OpenQuizPanel()  next set = the set after the selected one (none for the last); the question
//                    at the current position with its stored answer and marks; the set counts as
//                    complete once its last question is shown answered; previous shows above the
//                    first question, next once the question is answered and a later one exists,
//                    show-score once the last one is answered; "n/N", "Score : {0}" and
//                    "Best : {0}" (both the set's stored score).
//   an answer        a right answer adds one to the set's stored score; the screen is shown again
//                    with the marks.
//   ShowScorePanel() the score panel, with "next set" when there is a next set, else "back".
//   LoadNextQuizSet() opens the next set at its first question; from the last set it logs
//                    "no new set available , all set complete" and does nothing.
// An unknown language logs "Language not found" and keeps the bank.

#include <memory>
#include <string>
#include <vector>

#include "shell/localization/ELanguage.h"
#include "shell/localization/LanguageChangeSubscription.h"
#include "shell/util/ListenerBindings.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"
#include "quiz/QuizBank.h"
#include "quiz/QuizButtonUI.h"
#include "quiz/QuizImageSo.h"
#include "quiz/QuizQuestionUI.h"
#include "quiz/ScoreControl.h"

namespace Quiz {

class QuizController : public engine::Component {
public:
    // Authored.
    std::vector<std::string> englishQuestion;  // set text assets, in set order
    std::vector<std::string> hindiQuestion;
    std::string quizButtonTemplate = "ui/QuizButton";
    engine::Ref<engine::GameObject> quizParent;
    engine::Ref<QuizQuestionUI> quizQuestionUI;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Button> previousButton;
    engine::Ref<engine::ui::Button> showScore;
    engine::Ref<engine::ui::Button> nextQuizSetBtn;
    engine::Ref<engine::ui::Button> backBtn;
    engine::Ref<engine::ui::Text> scoreTxt;
    engine::Ref<engine::ui::Text> panelNumberTxt;
    engine::Ref<engine::ui::Text> bestScoreTxt;
    engine::Ref<ScoreControl> scorePanel;
    engine::Ref<engine::ui::UIView> questionScreen;  // the screen a set opens on
    engine::Ref<engine::ui::Button> openButton;      // opens the selected set
    engine::Ref<engine::ui::Button> closeButton;     // the question screen back to the list
    engine::Ref<QuizImagerProvider> quizImagerProvider;

    void ChangeDirectory(ELanguage language);
    void ChangeDirectory(int language);
    void LoadBank();
    void BuildSetButtons();
    void HandleQuizLevelSelected(QuizButtonUI* button);
    void OpenSelectedSet();
    void OpenQuizPanel();
    void HandleQuizAnswerGiven(QuizAnswer& answer);
    void NextButton();
    void PreviousButton();
    void CloseQuizPanel();
    void ResetQuizIndex() { _currentQuizIndex = 0; }
    void ShowScorePanel();
    void HideScorePanel();
    void LoadNextQuizSet();

    // Run-time state, for the screens and tests.
    const QuizBank::Sets& sets() const { return _quizQuestions; }
    int currentQuizIndex() const { return _currentQuizIndex; }
    QuizButtonUI* selectedButton() const { return selected_.Get(); }
    QuizButtonUI* nextSetButton() const { return next_.Get(); }
    std::vector<QuizButtonUI*> setButtons() const;
    QuizLevelQuestions* selectedSet() const;
    ELanguage language() const { return language_; }

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<QuizController>& f);

private:
    // The current language's text of a "... {0}" key with {0} filled in.
    static std::string Format(const std::string& key, int value);
    static void SetVisible(engine::ui::Button* button, bool visible);
    QuizButtonUI* ButtonAfter(QuizButtonUI* button) const;

    ELanguage language_ = ELanguage::English;
    const std::vector<std::string>* bankPaths_ = nullptr;
    QuizBank::Sets _quizQuestions;
    int _currentQuizIndex = 0;
    engine::Ref<QuizButtonUI> selected_;
    engine::Ref<QuizButtonUI> next_;
    std::vector<engine::Ref<QuizButtonUI>> buttons_;
    LanguageChangeSubscription languageChanged_;
    ListenerBindings bindings_;
};

}  // namespace Quiz
