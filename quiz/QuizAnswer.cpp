/*
 * Writes an answer as JSON text through the field list in Describe; a member absent from that list
 * is not saved.
 */
#include "quiz/QuizAnswer.h"

#include "engine/core/Reflection.h"
#include "shell/save/JsonRecord.h"

namespace Quiz {

std::string QuizAnswer::ToJsonText() const {
    return JsonRecord::ToText(*this);
}

void QuizAnswer::Describe(RecordFields<QuizAnswer>& f) {
    f("isAnswerGiven", &QuizAnswer::isAnswerGiven);
    f("givenAnswer", &QuizAnswer::givenAnswer);
    f("correctOptionString", &QuizAnswer::correctOptionString);
}

}  // namespace Quiz
