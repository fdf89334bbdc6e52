// `zentaro validate` on written-test banks: a broken bank is reported with what to fix, the
// game's own banks pass.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Content.h"
#include "quiz/QuizValidation.h"

namespace fs = std::filesystem;

namespace {

// Builds a small content folder on disk for each test, so broken banks can be validated without
// touching the game's own content.
class QuizValidationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time apart. Tests within one
        // process share the folder name, so it is emptied first.
        root = fs::temp_directory_path() / ("zen-quiz-validate-" + std::to_string(::getpid()));
        fs::remove_all(root);
        Write("build.json", R"({"scenes": []})");
    }
    // The asset database is shared by the whole process. Its cached assets and root are put back
    // to the game's content, or later tests would look in the deleted folder.
    void TearDown() override {
        fs::remove_all(root);
        engine::AssetDatabase::Clear();
        engine::AssetDatabase::SetContentRoot(ZEN_CONTENT_DIR);
    }
    // Creates the folders on the way and replaces an existing file. The stream is a temporary, so
    // the file is closed and complete when the statement ends.
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
    // Problems that mention `text`.
    static int Mentions(const std::vector<std::string>& problems, const std::string& text) {
        int n = 0;
        // Counts problems, not occurrences: one that contains the text twice adds 1.
        for (const std::string& p : problems) n += p.find(text) != std::string::npos;
        return n;
    }
    fs::path root;
};

// Joins one question as JSON text. The options are passed as a finished JSON list, so a test can
// give a wrong number of them or repeat one; the correct option is put between quotes unchanged
// and must need no escaping.
std::string Question(int id, const std::string& options, const std::string& correct) {
    return R"({"quizQuestionId": )" + std::to_string(id) + R"(, "quizQuestionString": "Q", "options": )" + options +
           R"(, "correctOptionString": ")" + correct + R"("})";
}

TEST_F(QuizValidationTest, ABrokenBankIsReportedWithWhatToFix) {
    // Two English sets stand against one Hindi set, which is the first problem expected below.
    Write("prefabs/ui/Quiz.json", R"({"name": "Quiz", "root": {"id": "quiz", "components": [{"type": "QuizController",
        "englishQuestion": ["quiz/English/A.json", "quiz/English/B.json"], "hindiQuestion": ["quiz/Hindi/A.json"]}]}})");
    // Breaks one rule at a time: id 1 is used twice, question 3 names an option that is not in its
    // list, and question 4 has its correct option in the list twice.
    Write("quiz/English/A.json", R"({"quizLevel": "A", "quizQuestions": [)" + Question(1, R"(["x", "y"])", "x") + ", " +
                                     Question(1, R"(["x", "y"])", "y") + ", " + Question(3, R"(["x", "y"])", "z") +
                                     ", " + Question(4, R"(["x", "x"])", "x") + "]}");
    Write("quiz/English/B.json", "this is not JSON");
    // The ids here are 1, 2, 3, 4 against 1, 1, 3, 4 in English, so the two languages do not
    // match. Question 4 also has a single option.
    Write("quiz/Hindi/A.json", R"({"quizLevel": "A", "quizQuestions": [)" + Question(1, R"(["क", "ख"])", "क") + ", " +
                                   Question(2, R"(["क", "ख"])", "क") + ", " + Question(3, R"(["क", "ख"])", "क") + ", " +
                                   Question(4, R"(["क"])", "क") + "]}");
    // Five entries for a set of four questions, counting the empty ones too, and the first names a
    // picture that does not exist.
    Write("assets/quiz/APictures.json",
          R"({"type": "QuizImageSo", "quizName": ["A"], "images": ["signs/regulatory/Missing", "", "", "", ""]})");

    const std::vector<std::string> problems = engine::Content::Validate(root.string());
    // Each expected count is exactly 1, so a problem reported twice fails the test just as a
    // missing one does.
    EXPECT_EQ(Mentions(problems, "englishQuestion has 2 sets but hindiQuestion has 1"), 1);
    EXPECT_EQ(Mentions(problems, "quiz/English/B.json: not a JSON object"), 1);
    EXPECT_EQ(Mentions(problems, "question 1: the id is used twice"), 1);
    EXPECT_EQ(Mentions(problems, "question 3: the correct option 'z' is among the options 0 times"), 1);
    EXPECT_EQ(Mentions(problems, "question 4: the correct option 'x' is among the options 2 times"), 1);
    EXPECT_EQ(Mentions(problems, "quiz/Hindi/A.json: question 4: a question needs at least two options"), 1);
    EXPECT_EQ(Mentions(problems, "the question ids differ between the languages"), 1);
    EXPECT_EQ(Mentions(problems, "'signs/regulatory/Missing' is neither a sign nor a Picture asset"), 1);
    EXPECT_EQ(Mentions(problems, "lists 5 pictures for set 'A', which has 4 questions"), 1);
}

TEST_F(QuizValidationTest, SetsOfTheTwoLanguagesMustShareTheirNames) {
    // The ids and options are the same in both files, which leaves the set name as the only
    // difference and lets the test ask for exactly one problem.
    Write("quiz/English/A.json", R"({"quizLevel": "A", "quizQuestions": [)" + Question(1, R"(["x", "y"])", "x") + "]}");
    Write("quiz/Hindi/A.json", R"({"quizLevel": "AA", "quizQuestions": [)" + Question(1, R"(["x", "y"])", "x") + "]}");
    std::vector<std::string> problems;
    // CheckBanks is called directly here, without Content::Validate, so the test points the asset
    // database at its own folder itself.
    engine::AssetDatabase::SetContentRoot(root.string());
    Quiz::QuizValidation::CheckBanks(root.string(), "test: ", {"quiz/English/A.json"}, {"quiz/Hindi/A.json"}, problems);
    ASSERT_EQ(problems.size(), 1u) << problems.front();
    EXPECT_NE(problems[0].find("the sets are named 'A' and 'AA'"), std::string::npos);
}

TEST_F(QuizValidationTest, TheGamesBanksPass) {
    std::vector<std::string> problems;
    engine::AssetDatabase::SetContentRoot(ZEN_CONTENT_DIR);
    Quiz::QuizValidation::Check(ZEN_CONTENT_DIR, problems);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace

TEST_F(QuizValidationTest, AScenePrefabOrSetNestedFarTooDeepIsReportedNotACrash) {
    // The search for question lists walked every scene and prefab recursively after its own
    // unbounded parse: 200 000 nested lists overflowed the stack of `zentaro validate`. A set's
    // text had its own unbounded parse too, and a key given twice passed silently.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // The brackets are balanced, so the text is well-formed JSON and its depth is the only thing
    // wrong with it.
    Write("scenes/Deep.json", R"({"objects": )" + deep + "}");
    // Hindi lists the same file twice to have two sets like English, which avoids an unrelated
    // problem about the number of sets.
    Write("prefabs/ui/Quiz.json", R"({"name": "Quiz", "root": {"id": "quiz", "components": [{"type": "QuizController",
        "englishQuestion": ["quiz/English/A.json", "quiz/English/Deep.json"], "hindiQuestion": ["quiz/Hindi/A.json", "quiz/Hindi/A.json"]}]}})");
    // Both values of the repeated key are equal, so it is the repetition that gets reported and
    // not a wrong name.
    Write("quiz/English/A.json", R"({"quizLevel": "A", "quizLevel": "A", "quizQuestions": [)" +
                                     Question(1, R"(["x", "y"])", "x") + "]}");
    Write("quiz/English/Deep.json", R"({"quizLevel": "D", "quizQuestions": )" + deep + "}");
    Write("quiz/Hindi/A.json", R"({"quizLevel": "A", "quizQuestions": [)" + Question(1, R"(["क", "ख"])", "क") + "]}");

    const std::vector<std::string> problems = engine::Content::Validate(root.string());
    EXPECT_GE(Mentions(problems, "scenes/Deep.json"), 1) << "reported by the content checks";
    // Nesting that is too deep is reported like any other unreadable set, with the reason in
    // brackets after the usual message.
    EXPECT_EQ(Mentions(problems, "quiz/English/Deep.json: not a JSON object (lists and objects are nested more than"), 1);
    EXPECT_EQ(Mentions(problems, "quiz/English/A.json: key \"quizLevel\" appears twice"), 1);
    EXPECT_EQ(Mentions(problems, "question 1: "), 0) << "the readable sets are still checked and pass";
}
