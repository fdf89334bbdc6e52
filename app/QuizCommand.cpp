// `zentaro quiz --set N --answers 1,3,2`: the written test headless. The written-test screen is
// built from its prefab in a headless world and driven through its own controls: the set's button
// is pressed twice (which opens it), each answer presses an option of the question on screen and
// the next button moves on; after the last question the score panel opens. The report reads
// what the screen shows and what is stored.
#include "app/QuizCommand.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "shell/localization/LanguageManager.h"
#include "shell/localization/LocalizationManager.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "quiz/QuizController.h"
#include "shell/lifecycle/ApplicationQuitting.h"
#include "shell/save/SaveKeys.h"

namespace {

// One step of the world; every step below advances by this same time, however fast the machine
// runs.
constexpr float kFrame = 1.0f / 60.0f;

// Splits the list at commas and keeps the numbers as typed, counted from 1. An empty text succeeds
// with no answers, and a comma at the very end adds no entry: "1,3," gives 1 and 3. After a
// failure, out may still hold the entries read before the bad one.
bool ParseAnswers(const std::string& text, std::vector<int>& out, std::string& error) {
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        const auto b = item.find_first_not_of(' '), e = item.find_last_not_of(' ');
        if (b == std::string::npos) {
            error = "--answers has an empty entry; give option numbers like 1,3,2";
            return false;
        }
        item = item.substr(b, e - b + 1);
        int value = 0;
        std::size_t used = 0;
        try {
            value = std::stoi(item, &used);
        } catch (...) {
            // Text without a number and a number too big for int both land here; item is not empty
            // at this point, so a zero length fails the next test.
            used = 0;
        }
        // stoi stops at the first character it cannot use: "3x" gives 3 with one of two characters
        // used, and is refused.
        if (used != item.size() || value < 1) {
            error = "--answers: '" + item + "' is not an option number (1 is the first option)";
            return false;
        }
        out.push_back(value);
    }
    return true;
}

// The smallest scene the screen needs: one object with the texts of both languages, and a canvas
// with the written-test prefab as its child. The LanguageType numbers, 0 for English and 1 for
// Hindi, are the ones RunQuiz hands to ChangeLnTo.
nlohmann::ordered_json LoadServices() {
    using J = nlohmann::ordered_json;
    J languages = J::array({J{{"LocalizeTextAsset", "localization/English.txt"}, {"LanguageType", 0}},
                            J{{"LocalizeTextAsset", "localization/Hindi.txt"}, {"LanguageType", 1}}});
    return J::array({J{{"id", "services"}, {"name", "Services"},
                       {"components", J::array({J{{"type", "LocalizationManager"}, {"LanguageProperties", languages}}})}},
                     J{{"id", "canvas"}, {"name", "Canvas"},
                       {"components", J::array({J{{"type", "Canvas"}}, J{{"type", "MenuIcons"}}})},
                       {"children", J::array({J{{"prefab", "ui/WrittenTest"}, {"id", "written"}}})}}});
}

std::string Text(const engine::Ref<engine::ui::Text>& label) {
    return label ? label->text : std::string();
}

}  // namespace

// Parsing writes straight into o, so o must outlive the parse. The upper limits of the set and the
// answers are not checked here, since they depend on the content that RunQuiz loads.
CLI::App* AddQuizCommand(CLI::App& app, QuizOptions& o) {
    auto* cmd = app.add_subcommand("quiz", "answer a written-test set headless and print the score report as JSON");
    cmd->add_option("--set", o.set, "the set, 1 for the first")->required()->check(CLI::PositiveNumber);
    cmd->add_option("--answers", o.answers, "option numbers, one per question in order: 1,3,2,...");
    cmd->add_option("--language", o.language, "english or hindi (default: the stored language)")
        ->check(CLI::IsMember({"english", "hindi"}, CLI::ignore_case));
    cmd->add_option("--report", o.reportFile, "also write the report to this file");
    return cmd;
}

// Returns 2 when the input is refused or the screen cannot be built, 1 when the report file cannot
// be written, and 0 otherwise, also when the test itself is failed.
int RunQuiz(const QuizOptions& o) {
    std::vector<int> answers;
    std::string error;
    if (!ParseAnswers(o.answers, answers, error)) {
        std::cerr << "zentaro quiz: " << error << "\n";
        return 2;
    }
    // Without a data folder this is the same default store that `zentaro play` opens, so the
    // answers count as the player's own.
    const std::filesystem::path dir = o.dataDir.empty() ? engine::PlayerPrefs::DefaultDataDir() : std::filesystem::path(o.dataDir);
    if (!engine::PlayerPrefs::Open(dir)) std::cerr << "zentaro quiz: continuing with a temporary preference store\n";

    engine::World world;
    engine::Content::Install(world, o.contentDir);
    engine::LoadContext ctx("zentaro quiz");
    world.BeginBatch();
    engine::Content::BuildObjects(LoadServices(), world, world.activeScene(), ctx);
    world.EndBatch();
    world.Step(kFrame);  // first frame: the bank loads and the set buttons are built

    // The controller may sit anywhere below a root object, so each root is searched; if none has
    // it, written stays null and the run ends just below.
    engine::GameObject* written = nullptr;
    for (engine::GameObject* g : world.RootObjects(world.activeScene()))
        if (auto* c = g->GetComponentInChildren<Quiz::QuizController>(true)) written = &c->gameObject();
    Quiz::QuizController* quiz = written ? written->GetComponent<Quiz::QuizController>() : nullptr;
    if (!quiz) {
        std::cerr << "zentaro quiz: the written-test screen could not be built (see the messages above)\n";
        return 2;
    }
    if (!o.language.empty()) {
        const bool hindi = o.language == "hindi" || o.language == "Hindi" || o.language == "HINDI";
        // The switch comes before the set buttons are fetched, so the checks and presses that
        // follow work on what the screen holds afterwards.
        quiz->ChangeDirectory(hindi ? ELanguage::Hindi : ELanguage::English);
        // The screen's texts follow; the player's stored choice of language is left alone.
        if (LocalizationManager* texts = LocalizationManager::GetInsatance()) texts->ChangeLnTo(hindi ? 1 : 0);
    }
    const std::vector<Quiz::QuizButtonUI*> buttons = quiz->setButtons();
    // The set counts from 1: with five buttons, 5 is accepted and means buttons[4], while 6 is
    // refused.
    if (o.set < 1 || o.set > static_cast<int>(buttons.size())) {
        std::cerr << "zentaro quiz: there is no set " << o.set << "; the written test has " << buttons.size()
                  << " sets\n";
        return 2;
    }
    Quiz::QuizLevelQuestions* set = buttons[static_cast<std::size_t>(o.set - 1)]->myQuizQuestion();
    // Every answer is checked before anything is pressed, so a bad list stores nothing.
    if (answers.size() > set->quizQuestions.size()) {
        std::cerr << "zentaro quiz: " << answers.size() << " answers for a set of " << set->quizQuestions.size()
                  << " questions\n";
        return 2;
    }
    // Fewer answers than questions are fine. Answer 4 to a question with three options stops the
    // run here, and values below 1 were refused while parsing, so answers[i] - 1 is a valid index
    // into the question's options later on.
    for (std::size_t i = 0; i < answers.size(); ++i)
        if (answers[i] > static_cast<int>(set->quizQuestions[i].options.size())) {
            std::cerr << "zentaro quiz: question " << i + 1 << " has " << set->quizQuestions[i].options.size()
                      << " options, not " << answers[i] << "\n";
            return 2;
        }

    for (int press = 0; press < 2; ++press)
        if (engine::ui::Button* b = buttons[static_cast<std::size_t>(o.set - 1)]->button.Get()) b->Press();
    nlohmann::ordered_json questions = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const Quiz::QuizQuestionDto& q = set->quizQuestions[i];
        // Read before the press, because afterwards an answer from an earlier run could not be
        // told from a new one.
        const bool before = q.LoadQuizAnswer().isAnswerGiven;
        if (Quiz::QuizQuestionUI* ui = quiz->quizQuestionUI.Get())
            if (Quiz::QuizOptionUI* option = ui->options()[static_cast<std::size_t>(answers[i] - 1)].Get())
                option->Press();
        world.Step(kFrame);
        // Loaded again after the step, so "given" is the answer in the store, while "chosen" is
        // the option asked for on the command line.
        const Quiz::QuizAnswer a = q.LoadQuizAnswer();
        nlohmann::ordered_json entry = {{"id", q.quizQuestionId},
                                        {"question", q.quizQuestionString},
                                        {"chosen", q.options[static_cast<std::size_t>(answers[i] - 1)]},
                                        {"given", a.givenAnswer},
                                        {"correct", q.correctOptionString},
                                        {"alreadyAnswered", before}};
        // An answer stored while playing in the other language is none of these options: whether
        // it was right is only known from the set's score.
        if (std::find(q.options.begin(), q.options.end(), a.givenAnswer) != q.options.end())
            entry["right"] = a.IsCorrect();
        else
            entry["answeredInOtherLanguage"] = true;
        questions.push_back(std::move(entry));
        // No move after the last answer: three answers make two presses of next. This keeps i in
        // step with the question on screen and leaves the last one showing for the score button.
        if (i + 1 < answers.size()) {
            if (engine::ui::Button* next = quiz->nextButton.Get()) next->Press();
            world.Step(kFrame);
        }
    }
    const int total = static_cast<int>(set->quizQuestions.size());
    // The score button is pressed only when the list covers the whole set; with 5 answers to 10
    // questions it is left alone.
    const bool lastShownAnswered = answers.size() == set->quizQuestions.size();
    if (lastShownAnswered)
        if (engine::ui::Button* show = quiz->showScore.Get(); show && show->gameObject().activeSelf()) show->Press();
    world.Step(kFrame);

    // Counts the whole set from the store, so answers from earlier runs are included: two given
    // now and three stored before on other questions make 5.
    int answered = 0;
    for (const auto& q : set->quizQuestions) answered += q.LoadQuizAnswer().isAnswerGiven ? 1 : 0;
    nlohmann::ordered_json report;
    report["set"] = o.set;
    report["quizLevel"] = set->quizLevel;
    report["title"] = set->quizTitle;
    report["language"] = quiz->language() == ELanguage::Hindi ? "Hindi" : "English";
    report["questions"] = questions;
    report["answered"] = answered;
    report["total"] = total;
    report["score"] = set->Score();
    report["passed"] = Quiz::ScoreControl::IsPass(set->Score(), total);
    report["complete"] = set->IsLevelComplete();
    report["scoreText"] = Text(quiz->scoreTxt);
    report["bestText"] = Text(quiz->bestScoreTxt);
    // The key is left out of the report when the panel is not open.
    if (Quiz::ScoreControl* panel = quiz->scorePanel.Get(); panel && panel->gameObject().activeSelf()) {
        report["scorePanel"] = {{"score", Text(panel->score)},
                                {"status", panel->shownPassed() ? "passed" : "failed"},
                                {"nextSet", quiz->nextSetButton() != nullptr}};
    }
    // Listeners store what they still keep in memory; this comes before the output, so a report
    // file that fails to open cannot skip it.
    ApplicationQuitting::NotifyQuitting();
    const std::string out = report.dump(2);
    std::cout << out << "\n";
    if (!o.reportFile.empty()) {
        std::ofstream file(o.reportFile);
        // The report has already gone to standard output, so a failure here costs only the file
        // copy.
        if (!file || !(file << out << "\n")) {
            std::cerr << "zentaro quiz: cannot write the report to " << o.reportFile << "\n";
            return 1;
        }
    }
    return 0;
}
