// What the `zentaro` command shows in the terminal: --help and --version, warnings and errors and
// one line naming the log file (normal lines go to the file, or to the terminal with --verbose),
// and stdout left to what the command prints (the sim report).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TextFile.h"
#include "tests/support/ZentaroRun.h"

namespace fs = std::filesystem;
using zentaro_test::ReadTextFile;
using zentaro_test::RunSplit;
using zentaro_test::ScratchDir;
using zentaro_test::SplitResult;

namespace {

// The program with its state (log) folder set to `state`.
SplitResult Zentaro(const fs::path& state, const std::string& args) {
    // The assignment in front of the command sets the variable for this run alone. The folder is
    // quoted for the shell, but args is passed as it stands, so callers quote their own values.
    return RunSplit("XDG_STATE_HOME='" + state.string() + "' " + ZEN_BINARY_DIR + "/app/zentaro " + args);
}

// Counts newline characters, so a last line without one is not counted: "a\nb" gives 1 and empty
// text gives 0.
int Lines(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n' ? 1 : 0;
    return n;
}

}  // namespace

TEST(Terminal, HelpAndVersionAnswerAndExitZero) {
    ScratchDir dir("help");
    const SplitResult version = Zentaro(dir.path(), "--version");
    EXPECT_EQ(version.code, 0);
    // regex_match has to cover the whole output, so an extra line before or after the version
    // fails the test.
    EXPECT_TRUE(std::regex_match(version.out, std::regex("zentaro [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << version.out;

    const SplitResult help = Zentaro(dir.path(), "--help");
    EXPECT_EQ(help.code, 0);
    for (const char* text : {"play", "sim", "validate", "--verbose", "--version", "--content", "--data-dir",
                             "Content: ", "Log:     " })
        EXPECT_NE(help.out.find(text), std::string::npos) << text << "\n" << help.out;
    // The program adds its own zentaro folder below the state folder, and the absence of that same
    // folder is checked next.
    EXPECT_NE(help.out.find((dir.path() / "zentaro" / "zentaro.log").string()), std::string::npos) << help.out;
    EXPECT_FALSE(fs::exists(dir.path() / "zentaro")) << "asking for help writes no log";
}

TEST(Terminal, ANormalRunShowsWhereTheLogIsAndKeepsNormalLinesInIt) {
    ScratchDir dir("quiet");
    const fs::path log = dir.path() / "zentaro" / "zentaro.log";
    // The splash goes on to the main menu (for a player who answered the privacy notice, the age
    // entry and the consent form before): the scene loader logs a normal line.
    engine::PlayerPrefs::Open(dir.path() / "data");
    engine::PlayerPrefs::SetInt("Policy_Key", 1);
    engine::PlayerPrefs::SetInt("AGE_VERIFICATION", 1);
    engine::PlayerPrefs::SetInt("KEY_CURRENT_PLAYER_AGE", 30);
    engine::PlayerPrefs::SetString("ump_consent_choice", "personalized");
    // The store is closed before the program starts, as the program opens the same folder as its
    // own.
    engine::PlayerPrefs::Close();
    const std::string run = "sim --scene Splash_template --seconds 4 --data-dir " + (dir.path() / "data").string();
    const SplitResult quiet = Zentaro(dir.path(), run);
    ASSERT_EQ(quiet.code, 0) << quiet.err;
    EXPECT_FALSE(nlohmann::json::parse(quiet.out, nullptr, false).is_discarded()) << "stdout is the report alone:\n" << quiet.out;
    // Compared as a whole: any further warning or normal line on stderr fails the test.
    EXPECT_EQ(quiet.err, "zentaro: the log is written to " + log.string() + "\n");
    // Read before the second run, so this text holds the first run's lines only and serves as the
    // baseline for the line count at the end.
    const std::string text = ReadTextFile(log);
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] \[info\] I am loading new scene \.\.\.\.\.\.)")))
        << text;

    const SplitResult verbose = Zentaro(dir.path(), run + " --verbose");
    ASSERT_EQ(verbose.code, 0) << verbose.err;
    EXPECT_FALSE(nlohmann::json::parse(verbose.out, nullptr, false).is_discarded()) << verbose.out;
    EXPECT_NE(verbose.err.find("[info] I am loading new scene ......"), std::string::npos) << verbose.err;
    EXPECT_NE(verbose.err.find("the log is written to"), std::string::npos) << verbose.err;
    // A file started afresh by the second run, which plays the same scene, would hold about as
    // many lines as before; appending must give more.
    EXPECT_GT(Lines(ReadTextFile(log)), Lines(text)) << "the second run appends to the same file";
}

TEST(Terminal, ALogFolderThatCannotBeMadeGivesOneWarningAndTheRunGoesOn) {
    ScratchDir dir("nolog");
    std::ofstream(dir.path() / "file") << "a file where the state folder should be";
    // The state folder is a regular file here, so no folder can be made below it, even by root.
    // Taking away write permission would not stop root.
    const SplitResult r = Zentaro(dir.path() / "file", "sim --scene Sandbox --seconds 1 --data-dir " + (dir.path() / "data").string());
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_FALSE(nlohmann::json::parse(r.out, nullptr, false).is_discarded()) << r.out;
    // One line in all, so the usual line naming the log file must be absent as well.
    EXPECT_EQ(Lines(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("[warning] No log file: cannot make the folder " + (dir.path() / "file" / "zentaro").string()),
              std::string::npos)
        << r.err;
}

TEST(Terminal, AContentFolderFromTheEnvironmentThatIsNoFolderIsReported) {
    ScratchDir dir("badenv");
    // Built by hand because Zentaro() sets only the state folder. No --content is given, as the
    // folder from the environment is what has to be tried.
    const SplitResult r = RunSplit("ZEN_CONTENT_DIR=" + (dir.path() / "nowhere").string() + " XDG_STATE_HOME='" +
                                   dir.str() + "' " + ZEN_BINARY_DIR + "/app/zentaro sim --list");
    EXPECT_EQ(r.code, 2);
    // The message must name both the variable and its value, so a user can tell which setting led
    // to the wrong folder.
    EXPECT_NE(r.err.find("cannot find the game's content (looked in $ZEN_CONTENT_DIR = " + (dir.path() / "nowhere").string() +
                         ", which is not a folder); give --content DIR or set ZEN_CONTENT_DIR"),
              std::string::npos)
        << r.err;
    // A failed listing prints nothing to stdout, so a script reading it gets no partial list.
    EXPECT_TRUE(r.out.empty()) << r.out;
}
