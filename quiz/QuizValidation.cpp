/*
 * Finds the quiz set lists named in the scene and prefab files and reports what is wrong with the
 * sets behind them. Check collects the QuizController objects from the JSON and passes each one's
 * two lists to CheckBanks, which loads the sets, checks each alone, compares the languages by
 * position and then looks at the pictures. Findings are appended to one list of problems, and the
 * checks go on after a finding so that one run reports as much as it can.
 */
#include "quiz/QuizValidation.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Content.h"
#include "engine/core/JsonRead.h"
#include "quiz/QuizBank.h"
#include "quiz/QuizImageSo.h"
#include "signs/SignArt.h"

namespace fs = std::filesystem;

namespace Quiz {

namespace {

using Json = nlohmann::json;

// Anything but an array gives an empty list, and elements that are not strings are dropped, so
// later positions count the strings only.
std::vector<std::string> Strings(const Json& j) {
    std::vector<std::string> out;
    if (j.is_array())
        for (const Json& e : j)
            if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

// Searches depth first through arrays and objects, and goes on into the members of a controller it
// has found. The pointers in out point into j, so the document must stay alive and unmoved while
// they are used.
void FindControllers(const Json& j, const std::string& file, std::vector<std::pair<std::string, const Json*>>& out) {
    if (j.is_array()) {
        for (const Json& e : j) FindControllers(e, file, out);
        return;
    }
    if (!j.is_object()) return;
    if (j.value("type", std::string()) == "QuizController") out.emplace_back(file, &j);
    for (auto it = j.begin(); it != j.end(); ++it) FindControllers(*it, file, out);
}

void CheckSet(const QuizLevelQuestions& set, const std::string& where, std::vector<std::string>& problems) {
    if (set.quizLevel.empty()) problems.push_back(where + "quizLevel is empty (it names the stored progress)");
    if (set.quizQuestions.empty()) problems.push_back(where + "the set has no questions");
    std::set<int> ids;
    for (std::size_t i = 0; i < set.quizQuestions.size(); ++i) {
        const QuizQuestionDto& q = set.quizQuestions[i];
        const std::string at = where + "question " + std::to_string(q.quizQuestionId) + ": ";
        // insert reports false in second when the id is already there, so the first question with
        // an id passes and each later one is reported.
        if (!ids.insert(q.quizQuestionId).second)
            problems.push_back(at + "the id is used twice in the set; the two questions would share one stored answer");
        if (q.quizQuestionString.empty()) problems.push_back(at + "the question has no text");
        if (q.options.size() < 2) problems.push_back(at + "a question needs at least two options");
        int correct = 0;
        // Each comparison adds 0 or 1. Options "Stop", "Go", "Stop" with the correct text "Stop"
        // give 2 and are reported, as is 0. The text must be unique because QuizOptionUI marks the
        // right option by comparing texts.
        for (const std::string& o : q.options) correct += o == q.correctOptionString;
        if (correct != 1)
            problems.push_back(at + "the correct option '" + q.correctOptionString + "' is among the options " +
                               std::to_string(correct) + " times; it must be there exactly once");
    }
}

}  // namespace

void QuizValidation::CheckBanks(const std::string& root, const std::string& where,
                                const std::vector<std::string>& english, const std::vector<std::string>& hindi,
                                std::vector<std::string>& problems) {
    // Unequal lengths do not end the check: with 5 and 4 sets the first four pairs are still
    // compared below.
    if (english.size() != hindi.size())
        problems.push_back(where + "englishQuestion has " + std::to_string(english.size()) +
                           " sets but hindiQuestion has " + std::to_string(hindi.size()));
    // A set that fails to load is kept as a null entry, so that index i in the result still
    // belongs to path i. The pair and picture loops rely on this and skip the nulls.
    auto load = [&](const std::vector<std::string>& paths) {
        std::vector<std::shared_ptr<QuizLevelQuestions>> sets;
        std::set<std::string> names;
        for (const std::string& path : paths) {
            std::string error;
            std::vector<std::string> fieldProblems;
            auto set = QuizBank::LoadSet(root, path, error, fieldProblems);
            for (const std::string& p : fieldProblems) problems.push_back(p);
            if (!set) {
                problems.push_back(where + path + ": " + error);
            } else {
                CheckSet(*set, path + ": ", problems);
                // An empty name is left out here because CheckSet has already reported it; two
                // nameless sets would otherwise be reported as sharing a name as well.
                if (!set->quizLevel.empty() && !names.insert(set->quizLevel).second)
                    problems.push_back(path + ": the set name '" + set->quizLevel + "' is used by another set of the list");
            }
            sets.push_back(std::move(set));
        }
        return sets;
    };
    const auto en = load(english), hi = load(hindi);
    for (std::size_t i = 0; i < std::min(en.size(), hi.size()); ++i) {
        if (!en[i] || !hi[i]) continue;
        const std::string pair = english[i] + " / " + hindi[i] + ": ";
        if (en[i]->quizLevel != hi[i]->quizLevel) {
            problems.push_back(pair + "the sets are named '" + en[i]->quizLevel + "' and '" + hi[i]->quizLevel +
                               "'; both languages must use one name");
            // Under different names the sets share no stored progress, so comparing their ids
            // would add nothing.
            continue;
        }
        std::vector<int> a, b;
        for (const auto& q : en[i]->quizQuestions) a.push_back(q.quizQuestionId);
        for (const auto& q : hi[i]->quizQuestions) b.push_back(q.quizQuestionId);
        // The comparison includes the order: 1, 2, 3 against 1, 3, 2 is a problem although the ids
        // are the same.
        if (a != b) problems.push_back(pair + "the question ids differ between the languages");
    }
    // Pictures of every set, from the picture records.
    for (const auto& set : en) {
        if (!set) continue;
        // Each asset id is tried as a picture record; those that do not load as one, or do not
        // name this set, are passed over. Only the English list is walked, since a matching Hindi
        // set has the same name.
        for (const std::string& id : engine::AssetDatabase::AllIds()) {
            engine::LoadContext quiet("assets/" + id + ".json");
            auto record = engine::AssetDatabase::Load<QuizImageSo>(id, &quiet);
            if (!record) continue;
            const auto& names = record->quizName;
            if (std::find(names.begin(), names.end(), set->quizLevel) == names.end()) continue;
            const std::string at = "assets/" + id + ".json: ";
            // Fewer pictures than questions is accepted: for 10 questions a record with 8 passes
            // and one with 11 is reported.
            if (record->images.size() > set->quizQuestions.size())
                problems.push_back(at + "lists " + std::to_string(record->images.size()) + " pictures for set '" +
                                   set->quizLevel + "', which has " + std::to_string(set->quizQuestions.size()) +
                                   " questions");
            // An empty entry is allowed and not looked up; it stands for a question without a
            // picture.
            for (std::size_t p = 0; p < record->images.size(); ++p)
                if (!record->images[p].empty() && !Signs::SignArt::Find(record->images[p], false))
                    problems.push_back(at + "picture " + std::to_string(p) + " '" + record->images[p] +
                                       "' is neither a sign nor a Picture asset");
        }
    }
}

void QuizValidation::Check(const std::string& root, std::vector<std::string>& problems) {
    std::vector<std::pair<std::string, const Json*>> controllers;
    std::vector<Json> docs;
    std::vector<std::string> files;
    std::error_code ec;
    for (const char* folder : {"scenes", "prefabs"}) {
        const fs::path dir = fs::path(root) / folder;
        // A content root may lack either folder; it is then skipped without a problem.
        if (!fs::is_directory(dir, ec)) continue;
        for (const auto& e : fs::recursive_directory_iterator(dir, ec)) {
            if (!e.is_regular_file(ec) || e.path().extension() != ".json") continue;
            // Through the game's JSON reader: its depth limit keeps the recursive search safe.
            Json doc;
            std::string error;
            if (!engine::ReadJsonFile(e.path().string(), "", doc, error)) continue;  // reported by the content checks
            docs.push_back(std::move(doc));
            files.push_back(fs::relative(e.path(), root, ec).generic_string());
        }
    }
    // Done only after docs is complete: the controllers hold pointers into its elements, and a
    // push_back that made the vector grow would move them and leave the pointers dangling.
    for (std::size_t i = 0; i < docs.size(); ++i) FindControllers(docs[i], files[i], controllers);
    // Controllers are checked one by one, so a problem in a set that two of them list is reported
    // twice.
    for (const auto& [file, c] : controllers)
        CheckBanks(root, file + ": QuizController: ", Strings(c->value("englishQuestion", Json::array())),
                   Strings(c->value("hindiQuestion", Json::array())), problems);
}

namespace {
// The variable exists only so that its initializer runs during static initialization and adds the
// check; no other code has to call it.
const bool registered = [] {
    engine::Content::AddValidationCheck(&QuizValidation::Check);
    return true;
}();
}  // namespace

}  // namespace Quiz
