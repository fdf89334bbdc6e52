#pragma once
// QuizOptionUI: one answer option of the question screen. Init shows the option's text and its
// mark from the stored answer: unanswered, no option is marked; answered, the correct option is
// marked Right (successColor, rightImage), the chosen option Wrong when it is not the correct one
// (failColor, wrongImage), every other option unmarked. An option can be pressed only while the
// question is unanswered; a press stores the answer (isAnswerGiven, givenAnswer = this option's
// text) and hands it to the callback. The stored answer is checked first, so no option of an
// answered question can answer it again, not even one built before the answer.

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "shell/util/ListenerBindings.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quiz/QuizAnswer.h"

namespace Quiz {

enum class EAnswerState { Right = 0, Wrong = 1, None = 2 };

class QuizOptionUI : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> rightWrongImage;  // the mark
    std::string rightImage = "icons/check";          // sprite ids
    std::string wrongImage = "icons/cross";
    glm::vec4 successColor{0.27f, 0.75f, 0.38f, 1.0f};
    glm::vec4 failColor{0.9f, 0.3f, 0.27f, 1.0f};
    engine::Ref<engine::ui::Text> optionAnswerTxt;
    engine::Ref<engine::ui::Image> image;  // the button's own image

    void Init(QuizAnswer answer, const std::string& text, std::function<void(QuizAnswer&)> onClicked);
    void UpdateAnswerState(EAnswerState state);
    EAnswerState state() const { return state_; }
    const std::string& optionText() const { return text_; }
    const QuizAnswer& answer() const { return answer_; }
    // The press, as a tap would do it (ignored once the question is answered).
    void Press();

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<QuizOptionUI>& f);

private:
    QuizAnswer answer_;
    std::string text_;
    std::function<void(QuizAnswer&)> _clickedAction;
    EAnswerState state_ = EAnswerState::None;
    ListenerBindings bindings_;
};

}  // namespace Quiz
