#pragma once
// `zentaro quiz`: answers a written-test set headless, as a player would on the question screen,
// and prints the score report as JSON. Progress is read from and stored in the data folder like
// the game's, so answered questions stay answered and a later run continues the set.

#include <string>

namespace CLI {
class App;
}

struct QuizOptions {
    int set = 0;              // --set N, 1-based
    std::string answers;      // --answers 1,3,2,... (1-based option numbers, one per question in order)
    std::string language;     // --language english|hindi (default: the stored choice)
    std::string reportFile;   // --report FILE
    std::string dataDir;
    std::string contentDir;
};

// Adds the sub-command and its options to `app`.
CLI::App* AddQuizCommand(CLI::App& app, QuizOptions& options);
// Exit code: 0 with a report, 2 for bad arguments (nothing is stored then), 1 when the report
// cannot be written.
int RunQuiz(const QuizOptions& options);
