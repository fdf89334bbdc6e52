#pragma once
// QuizScreenPreview: puts the written test into a chosen state for looking at it (preview
// scenes, screenshots): one frame after the start it opens set `set` (1-based) as a player would
// (its button pressed twice), presses the options `answers` in turn (option positions, one per
// question, moving to the next question after each but the last) and, with showScore, opens
// the score panel. The answers are stored like a player's, so previews run with a data folder
// of their own.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "quiz/QuizController.h"

namespace Quiz {

class QuizScreenPreview : public engine::Component {
public:
    engine::Ref<QuizController> controller;
    int set = 1;
    std::vector<int> answers;
    bool showScore = false;

    void Start() override { StartCoroutine(EApply()); }
    // The same at once (the controller must have started).
    void Apply();

    static void Describe(engine::Fields<QuizScreenPreview>& f);

private:
    engine::Routine EApply();
};

}  // namespace Quiz
