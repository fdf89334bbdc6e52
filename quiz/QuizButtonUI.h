#pragma once
// QuizButtonUI: the button of one set in the written test's set list. Init(p, set, onPressed)
// numbers it p + 1, labels it "#<number>" (the "#" at half the label's size), shows the set's
// title when the button has a title label, and shows tickObject exactly while the set is complete
// (again whenever the set raises onLevelComplete). A click highlights it and calls onPressed.

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include <string>

#include "shell/util/ListenerBindings.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "quiz/QuizLevelQuestions.h"

namespace Quiz {

class QuizButtonUI : public engine::Component {
public:
    int quizLevel = 0;  // 1-based set number
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> text;    // the number label; the first Text below the button when not set
    engine::Ref<engine::ui::Text> title;   // optional: what the set is about
    engine::Ref<engine::GameObject> tickObject;
    glm::vec4 selectedColor{1.0f, 0.8f, 0.22f, 1.0f};
    glm::vec4 unselectedColor{1.0f, 1.0f, 1.0f, 1.0f};

    void Init(int position, std::shared_ptr<QuizLevelQuestions> set,
              std::function<void(QuizButtonUI*)> onPressed);
    void UpdateText();
    void EnableHighlight(bool on);
    QuizLevelQuestions* myQuizQuestion() const { return set_.get(); }
    bool highlighted() const { return highlighted_; }
    // The label text for a set number: "<size=S>  #</size>  N" (one space less after 9).
    static std::string LabelFor(int quizLevel, int fontSize);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<QuizButtonUI>& f);

private:
    std::shared_ptr<QuizLevelQuestions> set_;
    std::function<void(QuizButtonUI*)> handleUIClicked_;
    ListenerBindings bindings_;
    ListenerBindings setBinding_;  // on set_->onLevelComplete (set_ outlives it)
    bool highlighted_ = false;
};

}  // namespace Quiz
