#pragma once
// QuizQuestionDto: one multiple-choice question of a written-test set, as the bank's JSON holds
// it (members missing from the text keep these defaults):
//   quizLevel            the set's name; overwritten at load with the set's own quizLevel
//   quizQuestionId       unique within the set; part of the key of the stored answer
//   quizQuestionString   the question
//   options              the answers, shown in this order (never shuffled)
//   correctOptionString  the right answer, equal to one of options character for character
//   imagePath            carried in the bank only; pictures come from QuizImagerProvider

#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "quiz/QuizAnswer.h"

namespace Quiz {

struct QuizQuestionDto {
    std::string quizLevel;
    int quizQuestionId = 0;
    std::string quizQuestionString;
    std::vector<std::string> options;
    std::string correctOptionString;
    std::string imagePath;

    // The stored answer of this question (a fresh object on every call): the record under
    // "Key_<quizLevel>_<id>_QuizAnswer" or an empty one, with correctOptionString copied from the
    // question and its SaveKey set to that key.
    QuizAnswer LoadQuizAnswer() const;

    static void Describe(engine::Fields<QuizQuestionDto>& f);
};

}  // namespace Quiz
