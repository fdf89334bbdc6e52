/*
 * Holds one question set and its progress. Parse builds a set from JSON text, and Initialize then
 * passes the set's name to its questions. Score and completion are kept in PlayerPrefs under keys
 * made from quizLevel, so they outlast the set object.
 */
#include "quiz/QuizLevelQuestions.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/Reflection.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/save/SaveKeys.h"

namespace Quiz {

int QuizLevelQuestions::Score() {
    // -1 marks a score not read yet. The first read goes through SetScore, so it also writes the
    // value back, 0 for a set without a stored score.
    if (_score == -1) SetScore(engine::PlayerPrefs::GetInt(SaveKeys::QuizScore(quizLevel), 0));
    return _score;
}

void QuizLevelQuestions::SetScore(int value) {
    _score = value;
    engine::PlayerPrefs::SetInt(SaveKeys::QuizScore(quizLevel), value);
}

bool QuizLevelQuestions::IsLevelComplete() const {
    return engine::PlayerPrefs::GetInt(SaveKeys::QuizLevelComplete(quizLevel), 0) == 1;
}

void QuizLevelQuestions::SetLevelComplete(bool complete) {
    engine::PlayerPrefs::SetInt(SaveKeys::QuizLevelComplete(quizLevel), complete ? 1 : 0);
    // Raised after the value is stored, because listeners such as the set button call
    // IsLevelComplete, which reads it back. It is raised even when the value did not change.
    onLevelComplete.Raise();
}

void QuizLevelQuestions::Initialize() {
    // Gives each question the set name that its answer's save key is built from, so this must run
    // before answers are loaded.
    for (QuizQuestionDto& q : quizQuestions) q.quizLevel = quizLevel;
}

std::optional<QuizLevelQuestions> QuizLevelQuestions::Parse(std::string_view text, const std::string& file,
                                                            std::string& error, std::vector<std::string>& problems) {
    // Through the game's JSON reader: size and depth limits, duplicate keys reported.
    nlohmann::json doc;
    std::string why;
    // For a file named a.json the cut below drops 8 characters, the name plus a colon and a space.
    // The min keeps the start within the string, since substr throws when it lies beyond the end.
    if (!engine::ParseJson(text, file, doc, why, &problems)) {
        // The reason without the file name, which leads the message already.
        error = file + ": not a JSON object (" + why.substr(std::min(why.size(), file.size() + 2)) + ")";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        error = file + ": not a JSON object";
        return std::nullopt;
    }
    QuizLevelQuestions set;
    engine::LoadContext ctx(file);
    engine::Fields<QuizLevelQuestions>::Apply(set, doc, ctx, false);
    // Field errors do not reject the set: it is still returned, and the errors are passed on as
    // problems.
    for (const std::string& e : ctx.errors()) problems.push_back(e);
    return set;
}

void QuizLevelQuestions::Describe(engine::Fields<QuizLevelQuestions>& f) {
    f("quizLevel", &QuizLevelQuestions::quizLevel);
    f("quizTitle", &QuizLevelQuestions::quizTitle);
    f("quizQuestions", &QuizLevelQuestions::quizQuestions);
}

}  // namespace Quiz
