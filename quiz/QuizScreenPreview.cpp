/*
 * Drives the test screen by pressing its real buttons, so a preview takes the same path as a
 * player. EApply waits one frame and calls Apply, which opens the set, answers in turn and may end
 * on the score panel.
 */
#include "quiz/QuizScreenPreview.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace Quiz {

engine::Routine QuizScreenPreview::EApply() {
    co_await engine::NextFrame();
    Apply();
}

void QuizScreenPreview::Apply() {
    QuizController* quiz = controller.Get();
    if (!quiz) {
        engine::Log::Error("QuizScreenPreview on '{}': no written test to show", name());
        return;
    }
    const std::vector<QuizButtonUI*> buttons = quiz->setButtons();
    if (set < 1 || set > static_cast<int>(buttons.size())) {
        engine::Log::Error("QuizScreenPreview on '{}': there is no set {} (the bank has {})", name(), set,
                           buttons.size());
        return;
    }
    QuizButtonUI* button = buttons[static_cast<std::size_t>(set - 1)];
    // The index is read again before each press, so the second press is left out once it is no
    // longer 0.
    for (int press = 0; press < 2 && quiz->currentQuizIndex() == 0; ++press)
        if (engine::ui::Button* b = button->button.Get()) b->Press();
    for (std::size_t i = 0; i < answers.size(); ++i) {
        QuizQuestionUI* ui = quiz->quizQuestionUI.Get();
        if (!ui) break;
        const auto& options = ui->options();
        const int a = answers[i];
        // A position outside the options presses nothing but still moves on: answers {0, -1, 2}
        // press the first option, skip a question, then press the third, with two calls of
        // NextButton.
        if (a >= 0 && a < static_cast<int>(options.size()))
            if (QuizOptionUI* option = options[static_cast<std::size_t>(a)].Get()) option->Press();
        if (i + 1 < answers.size()) quiz->NextButton();
    }
    if (showScore) quiz->ShowScorePanel();
}

void QuizScreenPreview::Describe(engine::Fields<QuizScreenPreview>& f) {
    f("controller", &QuizScreenPreview::controller);
    f("set", &QuizScreenPreview::set);
    f("answers", &QuizScreenPreview::answers);
    f("showScore", &QuizScreenPreview::showScore);
}

ZEN_COMPONENT(QuizScreenPreview);

}  // namespace Quiz
