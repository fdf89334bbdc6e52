#pragma once
// QuizAnswer: the stored answer of one question, under "Key_{set}_{question id}_QuizAnswer".
// Stored members, in this order: isAnswerGiven, givenAnswer, correctOptionString. The key is not
// stored; QuizQuestionDto::LoadQuizAnswer sets it again after every read.

#include <optional>
#include <string>

#include "shell/save/Saveable.h"

template <class T>
class RecordFields;

namespace Quiz {

class QuizAnswer : public Saveable {
public:
    bool isAnswerGiven = false;
    std::string givenAnswer;
    std::string correctOptionString;

    // Given, and the given answer is the correct one exactly.
    bool IsCorrect() const { return isAnswerGiven && givenAnswer == correctOptionString; }

    const std::string& SaveKey() const override { return saveKey_; }
    void SaveKey(std::string saveKey) override { saveKey_ = std::move(saveKey); }
    std::string ToJsonText() const override;

    static void Describe(RecordFields<QuizAnswer>& f);

private:
    std::string saveKey_;
};

}  // namespace Quiz
