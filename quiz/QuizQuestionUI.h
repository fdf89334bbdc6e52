#pragma once
// QuizQuestionUI: the question on the question screen: its text, its picture (hidden when the
// question has none) and one option per answer, built from the option prefab under
// optionGenerateParent in the bank's order; each option gets a fresh copy of the stored answer.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"
#include "quiz/QuizOptionUI.h"
#include "quiz/QuizQuestionDto.h"
#include "signs/SignImage.h"

namespace Quiz {

class QuizQuestionUI : public engine::Component {
public:
    std::string optionTemplate = "ui/QuizOption";  // option prefab
    engine::Ref<engine::ui::Text> questionTxt;
    engine::Ref<Signs::SignImage> questionImage;
    engine::Ref<engine::GameObject> optionGenerateParent;

    // `picture`: a picture id, "" for none.
    void Init(const QuizQuestionDto& question, const std::string& picture,
              std::function<void(QuizAnswer&)> onAnswerGiven);

    const QuizQuestionDto& question() const { return question_; }
    const std::vector<engine::Ref<QuizOptionUI>>& options() const { return options_; }

    static void Describe(engine::Fields<QuizQuestionUI>& f);

private:
    QuizQuestionDto question_;
    std::vector<engine::Ref<QuizOptionUI>> options_;
};

}  // namespace Quiz
