/*
 * Fills the question screen for one question and rebuilds its options from a prefab. Init can be
 * called again for the next question or after an answer: it removes the old options, sets text and
 * picture, then gives each new option its own loaded answer and a copy of the callback.
 */
#include "quiz/QuizQuestionUI.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"

namespace Quiz {

void QuizQuestionUI::Init(const QuizQuestionDto& question, const std::string& picture,
                          std::function<void(QuizAnswer&)> onAnswerGiven) {
    for (const auto& ref : options_)
        if (QuizOptionUI* option = ref.Get()) {
            option->transform().SetParent(nullptr, false);  // out of the layout at once
            engine::Destroy(&option->gameObject());
        }
    options_.clear();
    // A copy is kept, so question() does not depend on the caller's object living on.
    question_ = question;
    if (engine::ui::Text* text = questionTxt.Get()) text->SetText(question.quizQuestionString);
    if (Signs::SignImage* image = questionImage.Get()) {
        image->gameObject().SetActive(!picture.empty());
        image->SetPicture(picture);
    }
    engine::GameObject* parent = optionGenerateParent.Get();
    // Without a parent the text and picture are still shown, but options_ stays empty.
    if (!parent) return;
    for (const std::string& text : question.options) {
        engine::GameObject* built =
            engine::Content::Instantiate(optionTemplate, {}, {1, 0, 0, 0}, &parent->transform());
        QuizOptionUI* option = built ? built->GetComponentInChildren<QuizOptionUI>(true) : nullptr;
        if (!option) {
            engine::Log::Error("QuizQuestionUI on '{}': the option prefab '{}' has no QuizOptionUI", name(),
                               optionTemplate);
            // The object just built is removed and the loop ends, since the remaining options
            // would use the same prefab. Options built before it stay.
            if (built) engine::Destroy(built);
            return;
        }
        option->Init(question.LoadQuizAnswer(), text, onAnswerGiven);
        options_.emplace_back(option);
    }
}

void QuizQuestionUI::Describe(engine::Fields<QuizQuestionUI>& f) {
    f("optionTemplate", &QuizQuestionUI::optionTemplate);
    f("questionTxt", &QuizQuestionUI::questionTxt);
    f("questionImage", &QuizQuestionUI::questionImage);
    f("optionGenerateParent", &QuizQuestionUI::optionGenerateParent);
}

ZEN_COMPONENT(QuizQuestionUI);

}  // namespace Quiz
