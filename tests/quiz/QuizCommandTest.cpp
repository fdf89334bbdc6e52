// `zentaro quiz`: a set answered headless prints the score report, keeps the progress in the data
// folder like the game, and refuses bad arguments without storing anything.
#include <gtest/gtest.h>

#include "tests/support/ZentaroRun.h"

namespace {

using zentaro_test::ReportOf;
using zentaro_test::RunZentaro;
using zentaro_test::ScratchDir;

TEST(QuizCommand, AnsweringASetPrintsTheScoreAndKeepsTheProgress) {
    // Both runs share this folder, so the second one finds the answers stored by the first.
    ScratchDir data("quiz-data");
    // Two questions of set 9, whatever their answers.
    zentaro_test::Result r = RunZentaro("quiz --set 9 --answers 1,2 --data-dir " + data.str());
    ASSERT_EQ(r.code, 0) << r.out;
    nlohmann::json report = ReportOf(r.out);
    ASSERT_TRUE(report.is_object()) << r.out;
    EXPECT_EQ(report["quizLevel"], "Set09");
    EXPECT_EQ(report["answered"], 2);
    ASSERT_EQ(report["questions"].size(), 2u);
    // The right answers are counted from the report itself, so the test does not depend on the
    // content of the questions.
    int right = 0;
    for (const auto& q : report["questions"]) {
        EXPECT_FALSE(q["alreadyAnswered"].get<bool>());
        // For a question not answered before, the choice that counts is the one just given.
        EXPECT_EQ(q["given"], q["chosen"]);
        right += q["right"].get<bool>() ? 1 : 0;
    }
    EXPECT_EQ(report["score"], right);
    EXPECT_EQ(report["scoreText"], "Score : " + std::to_string(right));
    EXPECT_EQ(report["bestText"], "Best : " + std::to_string(right));
    EXPECT_FALSE(report["complete"].get<bool>());
    EXPECT_FALSE(report.contains("scorePanel")) << "the set is not finished";

    // The whole set again: the first two stay as they were, the score panel ends the run.
    r = RunZentaro("quiz --set 9 --answers 4,4,1,1,1,1,1,1,1,1 --data-dir " + data.str());
    ASSERT_EQ(r.code, 0) << r.out;
    report = ReportOf(r.out);
    EXPECT_TRUE(report["questions"][0]["alreadyAnswered"].get<bool>());
    EXPECT_TRUE(report["questions"][1]["alreadyAnswered"].get<bool>());
    EXPECT_EQ(report["answered"], 10);
    EXPECT_TRUE(report["complete"].get<bool>());
    ASSERT_TRUE(report.contains("scorePanel"));
    const int score = report["score"].get<int>();
    EXPECT_EQ(report["scorePanel"]["score"], std::to_string(score) + "/10");
    // Passing takes more than half: 5/10 fails and 6/10 passes.
    EXPECT_EQ(report["scorePanel"]["status"], score > 5 ? "passed" : "failed");
    EXPECT_EQ(report["passed"], score > 5);
    EXPECT_FALSE(report["scorePanel"]["nextSet"].get<bool>()) << "set 9 is the last";
}

TEST(QuizCommand, BadArgumentsStoreNothing) {
    ScratchDir data("quiz-bad");
    // In order: an unknown set, an answer below 1, an empty answer, an answer above 4, and eleven
    // answers for ten questions. Several lists begin with valid answers, so the whole list must be
    // checked before the first one is stored.
    for (const std::string& args : {std::string("--set 99"), std::string("--set 1 --answers 1,0"),
                                    std::string("--set 1 --answers 1,,2"), std::string("--set 1 --answers 5"),
                                    std::string("--set 1 --answers 1,1,1,1,1,1,1,1,1,1,1")}) {
        const zentaro_test::Result r = RunZentaro("quiz " + args + " --data-dir " + data.str());
        EXPECT_EQ(r.code, 2) << args << "\n" << r.out;
    }
    // A run without answers just reports what is stored, which makes it a way to look into the
    // folder.
    const zentaro_test::Result r = RunZentaro("quiz --set 1 --data-dir " + data.str());
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(ReportOf(r.out)["answered"], 0) << "nothing was stored by the refused runs";
}

}  // namespace
