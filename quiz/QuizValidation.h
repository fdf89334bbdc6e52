#pragma once
// QuizValidation: the content checks of the written test, run by `zentaro validate`. For every
// QuizController in the scenes and prefabs, its English and Hindi set lists:
//   - every set reads (a JSON object with a quizLevel), the lists are equally long and the sets at
//     the same position have the same quizLevel and the same question ids in the same order
//     (stored progress is shared between the languages by these);
//   - question ids are unique within a set, every question has text and at least two options, and
//     its correct option is among the options exactly once;
//   - set names are unique within a list;
//   - every picture a picture record gives a set exists (a sign or a Picture asset), and no record
//     lists more pictures than its set has questions.

#include <string>
#include <vector>

namespace Quiz {

class QuizValidation {
public:
    static void Check(const std::string& contentRoot, std::vector<std::string>& problems);
    // The checks of one language pair of lists (paths below contentRoot).
    static void CheckBanks(const std::string& contentRoot, const std::string& where,
                           const std::vector<std::string>& english, const std::vector<std::string>& hindi,
                           std::vector<std::string>& problems);
};

}  // namespace Quiz
