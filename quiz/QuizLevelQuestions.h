#pragma once
// QuizLevelQuestions: one numbered set of the written test, read from a JSON text asset of the
// bank (members missing from the text keep their defaults, unknown ones are ignored):
//   quizLevel      the set's name: part of the key of every stored value of the set, and the key
//                  of its picture list; the same in every language, so progress is shared
//   quizTitle      what the set is about, shown on its button (optional)
//   quizQuestions  the questions in play order
//
// Stored per set: the score (correct answers so far) under "Key_<quizLevel>_QuizQuestion" and
// the completed flag under "Key_<quizLevel>_QuizQuestion_LevelComplete" (1 = complete). Score is
// read from the store on first use (absent = 0) and written on every change; setting the
// completed flag stores it and raises onLevelComplete.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Reflection.h"
#include "quiz/QuizQuestionDto.h"

namespace Quiz {

class QuizLevelQuestions {
public:
    std::string quizLevel;
    std::string quizTitle;
    std::vector<QuizQuestionDto> quizQuestions;

    engine::Event<> onLevelComplete;

    int Score();
    void SetScore(int value);
    bool IsLevelComplete() const;
    void SetLevelComplete(bool complete);
    // Copies the set's quizLevel into every question.
    void Initialize();

    // Reads a set from bank text; nothing (and a reason in `error`) when the text is no JSON
    // object. Members of the wrong type keep their defaults and are listed in `problems`.
    static std::optional<QuizLevelQuestions> Parse(std::string_view text, const std::string& file,
                                                   std::string& error, std::vector<std::string>& problems);

    static void Describe(engine::Fields<QuizLevelQuestions>& f);

private:
    int _score = -1;  // -1: not read from the store yet
};

}  // namespace Quiz
