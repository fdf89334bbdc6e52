#pragma once
// QuizBank: reads the sets of one language from their text assets (paths below the content
// folder), in list order. A set whose text cannot be read or is no JSON object is logged and left
// out; the others still load.

#include <memory>
#include <string>
#include <vector>

#include "quiz/QuizLevelQuestions.h"

namespace Quiz {

class QuizBank {
public:
    using Sets = std::vector<std::shared_ptr<QuizLevelQuestions>>;
    // Every set of `paths`, Initialize()d.
    static Sets Load(const std::vector<std::string>& paths);
    // One set; nothing (with the reason in `error`) when it cannot be read.
    static std::shared_ptr<QuizLevelQuestions> LoadSet(const std::string& contentRoot, const std::string& path,
                                                       std::string& error, std::vector<std::string>& problems);
};

}  // namespace Quiz
