/*
 * Shows the result of a set as a count, a picture and a word. SetScore decides the outcome once
 * and lets the picture, the colours and the text follow it; a missing widget is skipped without
 * affecting the others.
 */
#include "quiz/ScoreControl.h"

#include "shell/localization/LocalizationManager.h"
#include "engine/core/ComponentRegistry.h"

namespace Quiz {

void ScoreControl::SetScore(int right, int total) {
    // An empty set fails: for 0 of 0, 0 / 2 is not less than 0. With 1 of 1, 1 / 2 gives 0 and the
    // set passes.
    passed_ = IsPass(right, total);
    if (engine::ui::Text* t = score.Get()) t->SetText(std::to_string(right) + "/" + std::to_string(total));
    if (engine::ui::Image* img = status.Get()) {
        img->sprite = passed_ ? passed : failed;
        img->color = passed_ ? passedColor : failedColor;
    }
    if (engine::ui::Text* t = statusText.Get()) {
        // The key is also the text shown when there is no LocalizationManager.
        const std::string key = passed_ ? "Passed" : "Failed";
        if (LocalizationManager* texts = LocalizationManager::GetInsatance())
            texts->SetLocTextToTextView(t, key);
        else
            t->SetText(key);
        t->color = passed_ ? passedColor : failedColor;
    }
}

void ScoreControl::Describe(engine::Fields<ScoreControl>& f) {
    f("status", &ScoreControl::status);
    f("score", &ScoreControl::score);
    f("statusText", &ScoreControl::statusText);
    f("passed", &ScoreControl::passed);
    f("failed", &ScoreControl::failed);
    f("passedColor", &ScoreControl::passedColor);
    f("failedColor", &ScoreControl::failedColor);
}

ZEN_COMPONENT(ScoreControl);

}  // namespace Quiz
