#pragma once
// ScoreControl: the score panel of a set. SetScore(i, t) shows "i/t" and the passed picture when
// more than half the questions are right (t / 2 in whole numbers is less than i: 7 of 13 passes,
// 6 of 12 fails), else the failed picture; statusText, when present, names the outcome ("Passed" /
// "Failed", through the text tables).

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quiz {

class ScoreControl : public engine::Component {
public:
    engine::Ref<engine::ui::Image> status;
    engine::Ref<engine::ui::Text> score;
    engine::Ref<engine::ui::Text> statusText;
    std::string passed = "icons/check";  // sprite ids
    std::string failed = "icons/cross";
    glm::vec4 passedColor{0.27f, 0.75f, 0.38f, 1.0f};
    glm::vec4 failedColor{0.9f, 0.3f, 0.27f, 1.0f};

    void SetScore(int right, int total);
    static bool IsPass(int right, int total) { return total / 2 < right; }
    bool shownPassed() const { return passed_; }

    static void Describe(engine::Fields<ScoreControl>& f);

private:
    bool passed_ = false;
};

}  // namespace Quiz
