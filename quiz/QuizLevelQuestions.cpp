#include "quiz/QuizLevelQuestions.h"

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "shell/SaveKeys.h"

namespace Quiz {

int QuizLevelQuestions::Score() {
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
    onLevelComplete.Raise();
}

void QuizLevelQuestions::Initialize() {
    for (QuizQuestionDto& q : quizQuestions) q.quizLevel = quizLevel;
}

std::optional<QuizLevelQuestions> QuizLevelQuestions::Parse(std::string_view text, const std::string& file,
                                                            std::string& error, std::vector<std::string>& problems) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = file + ": not a JSON object";
        return std::nullopt;
    }
    QuizLevelQuestions set;
    engine::LoadContext ctx(file);
    engine::Fields<QuizLevelQuestions>::Apply(set, doc, ctx, false);
    for (const std::string& e : ctx.errors()) problems.push_back(e);
    return set;
}

void QuizLevelQuestions::Describe(engine::Fields<QuizLevelQuestions>& f) {
    f("quizLevel", &QuizLevelQuestions::quizLevel);
    f("quizTitle", &QuizLevelQuestions::quizTitle);
    f("quizQuestions", &QuizLevelQuestions::quizQuestions);
}

}  // namespace Quiz
