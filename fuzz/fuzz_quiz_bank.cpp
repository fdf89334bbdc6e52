// A question set of the written test, as the bank's text asset holds it: read as the game reads
// it, then checked as `zentaro validate` checks a bank (the set in both languages' lists).
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "quiz/QuizBank.h"
#include "quiz/QuizValidation.h"

namespace {
int Run(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    const std::string_view text = fuzz::Text(data, size);
    std::string error;
    std::vector<std::string> problems;
    if (auto set = Quiz::QuizLevelQuestions::Parse(text, "quiz/Fuzz.json", error, problems)) {
        set->Initialize();
        for (const Quiz::QuizQuestionDto& q : set->quizQuestions) {
            int correct = 0;
            for (const std::string& o : q.options) correct += o == q.correctOptionString;
            (void)correct;
        }
    }
    const std::string root = fuzz::ScratchDir() + "/content";
    fuzz::WriteScratch("content/quiz.json", text);
    problems.clear();
    Quiz::QuizValidation::CheckBanks(root, "fuzz: ", {"quiz.json"}, {"quiz.json"}, problems);
    return 0;
}
}  // namespace

ZEN_FUZZ_TARGET(quiz_bank, Run);
