/*
 * Turns a list of text assets into question sets that are ready to use: each path is read, parsed,
 * moved into shared ownership and initialized. Two kinds of trouble are kept apart: a failure
 * reported in error loses the set, while entries in problems alone do not.
 */
#include "quiz/QuizBank.h"

#include "shell/localization/TextAsset.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace Quiz {

std::shared_ptr<QuizLevelQuestions> QuizBank::LoadSet(const std::string& root, const std::string& path,
                                                      std::string& error, std::vector<std::string>& problems) {
    auto asset = TextAsset::Load(root, path, error);
    if (!asset) return nullptr;
    auto set = QuizLevelQuestions::Parse(asset->text, path, error, problems);
    if (!set) return nullptr;
    auto shared = std::make_shared<QuizLevelQuestions>(std::move(*set));
    shared->Initialize();
    return shared;
}

QuizBank::Sets QuizBank::Load(const std::vector<std::string>& paths) {
    Sets sets;
    for (const std::string& path : paths) {
        std::string error;
        std::vector<std::string> problems;
        auto set = LoadSet(engine::AssetDatabase::ContentRoot(), path, error, problems);
        // Logged before the check for a missing set, so problems found in a set that is then
        // dropped are reported too.
        for (const std::string& p : problems) engine::Log::Warning("Question set {}: {}", path, p);
        if (!set) {
            engine::Log::Error("Question set '{}' cannot be read ({}); it is left out of the written test", path,
                               error);
            // Later sets move up: if the second of three paths fails, the third becomes sets[1]
            // and its button gets number 2.
            continue;
        }
        sets.push_back(std::move(set));
    }
    return sets;
}

}  // namespace Quiz
