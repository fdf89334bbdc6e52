/*
 * Shows one question set as a numbered button and passes clicks on to whoever called Init. Awake
 * listens to the button, Init ties it to a set, and UpdateText redraws the number and the tick
 * from that set's stored state. The listeners are kept in two groups so that Init can replace the
 * one on the set without losing the one on the button.
 */
#include "quiz/QuizButtonUI.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"

namespace Quiz {

std::string QuizButtonUI::LabelFor(int level, int fontSize) {
    // Integer division drops the half: fontSize 45 gives the # size 22.
    const int s = fontSize / 2;
    // Two-digit numbers are wider: one trailing space less keeps the labels the same width.
    if (level > 9) return fmt::format("<size={0}>  {1}</size> ", s, "#") + std::to_string(level);
    return fmt::format("<size={0}>  {1}</size>  ", s, "#") + std::to_string(level);
}

void QuizButtonUI::Awake() {
    if (!button) button = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = button.Get())
        bindings_ += b->onClick.Subscribe([this] {
            // Highlighted before the callback runs, so the callback has the last word on the
            // highlight.
            EnableHighlight(true);
            if (handleUIClicked_) handleUIClicked_(this);
        });
}

void QuizButtonUI::OnDestroy() {
    // Both listeners capture this, so they must go when the button does; the set itself may live
    // on in the controller's list.
    bindings_.Clear();
    setBinding_.Clear();
}

void QuizButtonUI::Init(int position, std::shared_ptr<QuizLevelQuestions> set,
                        std::function<void(QuizButtonUI*)> onPressed) {
    quizLevel = position + 1;
    // Dropped while set_ still holds the old set, since the listener hangs on that set's
    // onLevelComplete.
    setBinding_.Clear();
    set_ = std::move(set);
    handleUIClicked_ = std::move(onPressed);
    if (!text) text = GetComponentInChildren<engine::ui::Text>(true);
    if (engine::ui::Text* t = title.Get(); t && set_) t->SetText(set_->quizTitle);
    UpdateText();
    if (set_) setBinding_ += set_->onLevelComplete.Subscribe([this] { UpdateText(); });
}

void QuizButtonUI::UpdateText() {
    if (engine::ui::Text* t = text.Get()) t->SetText(LabelFor(quizLevel, t->fontSize));
    if (engine::GameObject* tick = tickObject.Get()) tick->SetActive(set_ && set_->IsLevelComplete());
}

void QuizButtonUI::EnableHighlight(bool on) {
    highlighted_ = on;
    if (engine::ui::Text* t = text.Get()) t->color = on ? selectedColor : unselectedColor;
    if (engine::ui::Text* t = title.Get()) t->color = on ? selectedColor : unselectedColor;
}

void QuizButtonUI::Describe(engine::Fields<QuizButtonUI>& f) {
    f("button", &QuizButtonUI::button);
    f("text", &QuizButtonUI::text);
    f("title", &QuizButtonUI::title);
    f("tickObject", &QuizButtonUI::tickObject);
    f("selectedColor", &QuizButtonUI::selectedColor);
    f("unselectedColor", &QuizButtonUI::unselectedColor);
}

ZEN_COMPONENT(QuizButtonUI);

}  // namespace Quiz
