/*
 * Runs the written test from three linked pieces of state: the loaded sets, the buttons built from
 * them and the question index within the selected set. ChangeDirectory picks the asset list, loads
 * the sets and rebuilds the buttons. Their clicks come back through HandleQuizLevelSelected, which
 * selects or opens a set. OpenQuizPanel is the common redraw: opening, moving and answering change
 * the state and then call it, and it reads the stored answer afresh. It also works out next_, on
 * which the score panel and LoadNextQuizSet depend.
 */
#include "quiz/QuizController.h"

#include "shell/localization/LanguageManager.h"
#include "shell/localization/LocalizationManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"

namespace Quiz {

void QuizController::Start() {
    // Loads the bank and builds the list before any handler is bound, so the handlers find a
    // selected set if one could be loaded.
    ChangeDirectory(LanguageManager::CurrentOrStored());
    auto bind = [this](engine::ui::Button* button, void (QuizController::*action)()) {
        // Button references left unset are skipped, so a layout may leave some of them out.
        if (button) bindings_.Add(*button, button->onClick, [this, action] { (this->*action)(); });
    };
    bind(nextButton.Get(), &QuizController::NextButton);
    bind(previousButton.Get(), &QuizController::PreviousButton);
    bind(nextQuizSetBtn.Get(), &QuizController::LoadNextQuizSet);
    bind(showScore.Get(), &QuizController::ShowScorePanel);
    bind(openButton.Get(), &QuizController::OpenSelectedSet);
    bind(closeButton.Get(), &QuizController::CloseQuizPanel);
    bind(backBtn.Get(), &QuizController::CloseQuizPanel);
    languageChanged_.Subscribe([this](ELanguage language) { ChangeDirectory(language); });
}

void QuizController::OnDestroy() {
    bindings_.Release();
    languageChanged_.Release();
}

void QuizController::ChangeDirectory(int language) {
    if (language == static_cast<int>(ELanguage::Hindi)) {
        bankPaths_ = &hindiQuestion;
        language_ = ELanguage::Hindi;
    } else if (language == static_cast<int>(ELanguage::English)) {
        bankPaths_ = &englishQuestion;
        language_ = ELanguage::English;
    } else {
        engine::Log::Error("Language not found");
    }
    // Takes effect only when no known language has been chosen yet; later an unknown one keeps the
    // list in use, which is still reloaded below.
    if (!bankPaths_) bankPaths_ = &englishQuestion;
    LoadBank();
    BuildSetButtons();
    // The open question belongs to the old bank: back to the list, which shows the new one.
    if (engine::ui::UIView* screen = questionScreen.Get(); screen && screen->IsVisible()) CloseQuizPanel();
}

void QuizController::ChangeDirectory(ELanguage language) {
    ChangeDirectory(static_cast<int>(language));
}

void QuizController::LoadBank() {
    _quizQuestions = QuizBank::Load(bankPaths_ ? *bankPaths_ : englishQuestion);
}

void QuizController::BuildSetButtons() {
    buttons_.clear();
    selected_.Reset();
    next_.Reset();
    engine::GameObject* parent = quizParent.Get();
    if (!parent) return;
    // The loop walks a copy, because SetParent(nullptr) takes each child out of the parent's own
    // list.
    const std::vector<engine::Transform*> old = parent->transform().children();
    for (engine::Transform* child : old) {
        child->SetParent(nullptr, false);
        engine::Destroy(&child->gameObject());
    }
    for (std::size_t p = 0; p < _quizQuestions.size(); ++p) {
        engine::GameObject* built =
            engine::Content::Instantiate(quizButtonTemplate, {}, {1, 0, 0, 0}, &parent->transform());
        QuizButtonUI* button = built ? built->GetComponentInChildren<QuizButtonUI>(true) : nullptr;
        if (!button) {
            engine::Log::Error("QuizController on '{}': the set button prefab '{}' has no QuizButtonUI", name(),
                               quizButtonTemplate);
            if (built) engine::Destroy(built);
            // Gives up on the remaining sets, which would use the same template; buttons built so
            // far stay in the list.
            return;
        }
        built->SetName("QuizButton_" + std::to_string(p + 1));
        buttons_.emplace_back(button);
        button->Init(static_cast<int>(p), _quizQuestions[p], [this](QuizButtonUI* b) { HandleQuizLevelSelected(b); });
        if (p == 0) {
            selected_ = button;
            button->EnableHighlight(true);
        } else {
            button->EnableHighlight(false);
        }
    }
}

std::vector<QuizButtonUI*> QuizController::setButtons() const {
    std::vector<QuizButtonUI*> out;
    for (const auto& ref : buttons_)
        if (QuizButtonUI* b = ref.Get()) out.push_back(b);
    return out;
}

QuizLevelQuestions* QuizController::selectedSet() const {
    QuizButtonUI* b = selected_.Get();
    return b ? b->myQuizQuestion() : nullptr;
}

QuizButtonUI* QuizController::ButtonAfter(QuizButtonUI* button) const {
    // Writing the test as i + 1 < size() also copes with an empty list, where size() - 1 would
    // wrap round to a huge value. Of three buttons only the first two are compared, so the last
    // one yields null.
    for (std::size_t i = 0; i + 1 < buttons_.size(); ++i)
        if (buttons_[i].Get() == button) return buttons_[i + 1].Get();
    return nullptr;
}

void QuizController::HandleQuizLevelSelected(QuizButtonUI* button) {
    if (!button) return;
    QuizButtonUI* previous = selected_.Get();
    // Cleared before the new highlight is set: when both are the same button, the other order
    // would leave it unlit.
    if (previous) previous->EnableHighlight(false);
    const bool open = previous == button;
    selected_ = button;
    button->EnableHighlight(true);
    if (!open) return;
    HideScorePanel();
    if (engine::ui::UIView* screen = questionScreen.Get()) screen->Show();
    OpenQuizPanel();
}

void QuizController::OpenSelectedSet() {
    // Passing the selected button itself makes previous and button equal, so its set opens at
    // once; with nothing selected the null check returns.
    HandleQuizLevelSelected(selected_.Get());
}

void QuizController::OpenQuizPanel() {
    // Worked out before the early return below, so next_ matches the selection even when there is
    // no question to show.
    next_ = ButtonAfter(selected_.Get());
    QuizQuestionUI* ui = quizQuestionUI.Get();
    if (ui) ui->gameObject().SetActive(true);
    QuizLevelQuestions* set = selectedSet();
    if (!set || _currentQuizIndex < 0 || _currentQuizIndex >= static_cast<int>(set->quizQuestions.size())) return;

    const QuizQuestionDto& q = set->quizQuestions[static_cast<std::size_t>(_currentQuizIndex)];
    const QuizAnswer a = q.LoadQuizAnswer();
    const int count = static_cast<int>(set->quizQuestions.size());
    // In a set of 5, index 3 gives 4 < 5, so a later question exists; index 4 gives 5 < 5, so it
    // is the last.
    const bool hasNext = _currentQuizIndex + 1 < count;
    // The last question stands for the whole set: the next button stays hidden until the shown
    // question is answered, so a player gets here through answered ones.
    if (a.isAnswerGiven && !hasNext) set->SetLevelComplete(true);
    if (ScoreControl* score = scorePanel.Get()) score->SetScore(set->Score(), count);
    const std::string picture =
        quizImagerProvider ? quizImagerProvider->GetQuizSprite(set->quizLevel, _currentQuizIndex) : std::string();
    SetVisible(previousButton.Get(), _currentQuizIndex > 0);
    SetVisible(nextButton.Get(), hasNext && a.isAnswerGiven);
    SetVisible(showScore.Get(), !hasNext && a.isAnswerGiven);
    // An answer comes back through HandleQuizAnswerGiven, which runs this method again; that
    // second pass is what brings up the next or show-score button.
    if (ui) ui->Init(q, picture, [this](QuizAnswer& given) { HandleQuizAnswerGiven(given); });
    if (engine::ui::Text* t = panelNumberTxt.Get())
        t->SetText(std::to_string(_currentQuizIndex + 1) + "/" + std::to_string(count));
    if (engine::ui::Text* t = scoreTxt.Get()) t->SetText(Format("Score : {0}", set->Score()));
    if (engine::ui::Text* t = bestScoreTxt.Get()) t->SetText(Format("Best : {0}", set->Score()));
}

void QuizController::HandleQuizAnswerGiven(QuizAnswer& answer) {
    QuizLevelQuestions* set = selectedSet();
    // Score() reads the stored value on first use, so the point is added to earlier progress: 3
    // becomes 4 and is stored at once. Each call with a right answer adds one.
    if (set && answer.IsCorrect()) set->SetScore(set->Score() + 1);
    OpenQuizPanel();
}

void QuizController::NextButton() {
    // Has no upper limit of its own: it relies on the next button being shown only while a later
    // question exists.
    ++_currentQuizIndex;
    OpenQuizPanel();
}

void QuizController::PreviousButton() {
    _currentQuizIndex = std::max(0, _currentQuizIndex - 1);
    OpenQuizPanel();
}

void QuizController::CloseQuizPanel() {
    // Selecting a set in the list does not touch the index, so this reset is what makes the next
    // opened set start at its first question.
    _currentQuizIndex = 0;
    HideScorePanel();
    if (engine::ui::UIView* screen = questionScreen.Get()) screen->Hide();
}

void QuizController::ShowScorePanel() {
    if (ScoreControl* panel = scorePanel.Get()) panel->gameObject().SetActive(true);
    // Relies on next_ from the latest OpenQuizPanel call. The two conditions are opposites, so the
    // back and next-set buttons are not shown together.
    SetVisible(backBtn.Get(), next_.Get() == nullptr);
    SetVisible(nextQuizSetBtn.Get(), next_.Get() != nullptr);
}

void QuizController::HideScorePanel() {
    if (ScoreControl* panel = scorePanel.Get()) panel->gameObject().SetActive(false);
}

void QuizController::LoadNextQuizSet() {
    QuizButtonUI* next = next_.Get();
    if (!next) {
        engine::Log::Error("no new set available , all set complete");
        return;
    }
    // Must come before the calls below, because the second of them already draws the question at
    // this index.
    _currentQuizIndex = 0;
    // It takes two calls: the first makes next the selected button, the second finds it already
    // selected and opens its set, which also hides the score panel. The local pointer is needed
    // because opening moves next_ on to the set after it.
    HandleQuizLevelSelected(next);
    HandleQuizLevelSelected(next);
    OpenQuizPanel();
}

std::string QuizController::Format(const std::string& key, int value) {
    std::string text = key;
    if (LocalizationManager* texts = LocalizationManager::GetInsatance()) text = texts->GetCurrentLanguageText(key);
    // Only the first {0} is filled in, and 3 is its length: "Score : {0}" with 7 becomes "Score :
    // 7". A text without the mark is returned without the number. With no LocalizationManager the
    // key itself serves as the text.
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

void QuizController::SetVisible(engine::ui::Button* button, bool visible) {
    if (button) button->gameObject().SetActive(visible);
}

void QuizController::Describe(engine::Fields<QuizController>& f) {
    f("englishQuestion", &QuizController::englishQuestion);
    f("hindiQuestion", &QuizController::hindiQuestion);
    f("quizButtonTemplate", &QuizController::quizButtonTemplate);
    f("quizParent", &QuizController::quizParent);
    f("quizQuestionUI", &QuizController::quizQuestionUI);
    f("nextButton", &QuizController::nextButton);
    f("previousButton", &QuizController::previousButton);
    f("showScore", &QuizController::showScore);
    f("nextQuizSetBtn", &QuizController::nextQuizSetBtn);
    f("backBtn", &QuizController::backBtn);
    f("scoreTxt", &QuizController::scoreTxt);
    f("panelNumberTxt", &QuizController::panelNumberTxt);
    f("bestScoreTxt", &QuizController::bestScoreTxt);
    f("scorePanel", &QuizController::scorePanel);
    f("questionScreen", &QuizController::questionScreen);
    f("openButton", &QuizController::openButton);
    f("closeButton", &QuizController::closeButton);
    f("quizImagerProvider", &QuizController::quizImagerProvider);
}

ZEN_COMPONENT(QuizController);

}  // namespace Quiz
