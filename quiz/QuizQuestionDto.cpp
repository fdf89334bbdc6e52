/*
 * Joins a question with its stored answer through a key made from the set's name and the
 * question's id.
 */
#include "quiz/QuizQuestionDto.h"

#include "engine/core/Reflection.h"
#include "shell/save/SaveKeys.h"

namespace Quiz {

QuizAnswer QuizQuestionDto::LoadQuizAnswer() const {
    const std::string key = SaveKeys::QuizAnswer(quizLevel, quizQuestionId);
    QuizAnswer answer;
    answer = answer.Load<QuizAnswer>(key);
    // Set after the load, whose result replaces the whole object: a correct option or key set
    // earlier would be lost.
    answer.correctOptionString = correctOptionString;
    answer.SaveKey(key);
    return answer;
}

void QuizQuestionDto::Describe(engine::Fields<QuizQuestionDto>& f) {
    f("quizLevel", &QuizQuestionDto::quizLevel);
    f("quizQuestionId", &QuizQuestionDto::quizQuestionId);
    f("quizQuestionString", &QuizQuestionDto::quizQuestionString);
    f("options", &QuizQuestionDto::options);
    f("correctOptionString", &QuizQuestionDto::correctOptionString);
    f("imagePath", &QuizQuestionDto::imagePath);
}

}  // namespace Quiz
