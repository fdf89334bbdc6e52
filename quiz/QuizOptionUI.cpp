/*
 * Shows one option of a question and turns its press into a stored answer. Awake ties the button
 * to Press, and Init fills in the label, the mark and whether the button reacts, all from its own
 * copy of the answer. Press saves the choice first and then passes the answer to the callback
 * given to Init.
 */
#include "quiz/QuizOptionUI.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace Quiz {

// References that are already set are kept; the lookup on this object only fills the empty ones.
// The subscription captures this, so it is held in bindings_ for OnDestroy to drop.
void QuizOptionUI::Awake() {
    if (!button) button = GetComponent<engine::ui::Button>();
    if (!image) image = GetComponent<engine::ui::Image>();
    if (engine::ui::Button* b = button.Get()) bindings_ += b->onClick.Subscribe([this] { Press(); });
}

void QuizOptionUI::OnDestroy() {
    bindings_.Clear();
}

void QuizOptionUI::Init(QuizAnswer answer, const std::string& text, std::function<void(QuizAnswer&)> onClicked) {
    answer_ = std::move(answer);
    text_ = text;
    _clickedAction = std::move(onClicked);
    if (engine::ui::Text* label = optionAnswerTxt.Get()) label->SetText(text);
    // The correct text is tested before the given one, so a right choice gets one mark and a wrong
    // choice two. With correct "Stop" and given "Go", the option "Stop" becomes Right, "Go" Wrong
    // and the others None.
    EAnswerState state = EAnswerState::None;
    if (answer_.isAnswerGiven) {
        if (text == answer_.correctOptionString)
            state = EAnswerState::Right;
        else if (text == answer_.givenAnswer)
            state = EAnswerState::Wrong;
    }
    UpdateAnswerState(state);
    if (engine::ui::Button* b = button.Get()) b->SetInteractable(!answer_.isAnswerGiven);
}

// The mark is switched on and the image set back to white before the switch, so a second call
// keeps nothing of the earlier state.
void QuizOptionUI::UpdateAnswerState(EAnswerState state) {
    state_ = state;
    engine::ui::Image* mark = rightWrongImage.Get();
    if (mark) mark->gameObject().SetActive(true);
    if (engine::ui::Image* own = image.Get()) own->color = glm::vec4(1.0f);
    switch (state) {
        case EAnswerState::Right:
            if (mark) mark->sprite = rightImage;
            if (engine::ui::Image* own = image.Get()) own->color = successColor;
            break;
        case EAnswerState::Wrong:
            if (mark) mark->sprite = wrongImage;
            if (engine::ui::Image* own = image.Get()) own->color = failColor;
            break;
        case EAnswerState::None:
            if (mark) mark->gameObject().SetActive(false);
            break;
    }
}

void QuizOptionUI::Press() {
    if (answer_.isAnswerGiven) return;
    // Each option holds its own copy of the answer: a press on another option of the same question
    // (one still on screen in the frame its question was answered) must not answer it again.
    if (!answer_.SaveKey().empty() && answer_.Load<QuizAnswer>(answer_.SaveKey()).isAnswerGiven) {
        // The local copy catches up with the store, so a further press returns at the first check.
        answer_.isAnswerGiven = true;
        return;
    }
    answer_.isAnswerGiven = true;
    answer_.givenAnswer = text_;
    // Saved before the callback runs, because options rebuilt from there load the answer from the
    // store again.
    answer_.Save();
    if (engine::ui::Button* b = button.Get()) b->SetInteractable(false);
    // The callback rebuilds the options, destroying this one at the end of the frame: copy first.
    auto action = _clickedAction;
    if (action) action(answer_);
}

void QuizOptionUI::Describe(engine::Fields<QuizOptionUI>& f) {
    f("button", &QuizOptionUI::button);
    f("rightWrongImage", &QuizOptionUI::rightWrongImage);
    f("rightImage", &QuizOptionUI::rightImage);
    f("wrongImage", &QuizOptionUI::wrongImage);
    f("successColor", &QuizOptionUI::successColor);
    f("failColor", &QuizOptionUI::failColor);
    f("optionAnswerTxt", &QuizOptionUI::optionAnswerTxt);
    f("image", &QuizOptionUI::image);
}

ZEN_COMPONENT(QuizOptionUI);

}  // namespace Quiz
