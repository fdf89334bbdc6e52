// Where log lines go: the terminal keeps to warnings and errors unless verbose, the log file gets
// every line with its time and level, stays bounded, and a file that cannot be made is reported.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "tests/support/TextFile.h"

namespace fs = std::filesystem;
using zentaro_test::ReadTextFile;
using engine::Log;

namespace {

// Log is used through static calls, so its level, verbosity and open file outlast a single test.
// SetUp and TearDown put them back, and a test that changes other shared state, such as the
// environment, has to restore it itself.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        dir_ = fs::temp_directory_path() / ("zen-log-" + std::to_string(::getpid()));
        // The folder is removed but not made again: one test relies on OpenFile to create the
        // whole path, and a test that needs the folder beforehand creates it.
        fs::remove_all(dir_);
        Log::SetMinimumLevel(engine::LogLevel::Normal);
    }
    void TearDown() override {
        // The file is closed before its folder is deleted, so the log no longer holds a file that
        // is about to vanish.
        Log::CloseFile();
        Log::SetVerbose(false);
        fs::remove_all(dir_);
    }
    // The terminal output of writing one line of each level.
    static std::string WriteEachLevel() {
        // googletest allows one stderr capture at a time, so each CaptureStderr needs its
        // GetCapturedStderr before the next call of this helper.
        testing::internal::CaptureStderr();
        Log::Info("a normal line");
        Log::Warning("a warning line");
        Log::Error("an error line");
        return testing::internal::GetCapturedStderr();
    }
    fs::path dir_;
};

TEST_F(LogTest, TheTerminalShowsWarningsAndErrorsAndVerboseShowsEverything) {
    const std::string quiet = WriteEachLevel();
    EXPECT_EQ(quiet.find("a normal line"), std::string::npos) << quiet;
    EXPECT_NE(quiet.find("a warning line"), std::string::npos) << quiet;
    EXPECT_NE(quiet.find("an error line"), std::string::npos) << quiet;

    Log::SetVerbose(true);
    const std::string verbose = WriteEachLevel();
    EXPECT_NE(verbose.find("a normal line"), std::string::npos) << verbose;
    EXPECT_NE(verbose.find("an error line"), std::string::npos) << verbose;
}

TEST_F(LogTest, TheFileGetsEveryLineWithDateTimeAndLevelInAFolderItMakes) {
    const fs::path file = dir_ / "state" / "zentaro" / "zentaro.log";
    std::string error;
    ASSERT_TRUE(Log::OpenFile(file.string(), error)) << error;
    WriteEachLevel();
    const std::string text = ReadTextFile(file);  // written through: no close needed to see the lines
    // The pattern asks for date, time with three digits of milliseconds, then the level, each
    // group in its own brackets. A level word outside these three fails the match.
    const std::regex line(R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] \[(info|warning|error)\] )");
    std::istringstream lines(text);
    int count = 0;
    // The count goes up once per line read. The newline at the end of the file adds no empty last
    // line, so three log calls give exactly 3.
    for (std::string l; std::getline(lines, l); ++count) EXPECT_TRUE(std::regex_search(l, line)) << l;
    EXPECT_EQ(count, 3) << text;
    EXPECT_NE(text.find("[info] a normal line"), std::string::npos) << text;
    EXPECT_NE(text.find("[warning] a warning line"), std::string::npos) << text;

    // A second run appends to what the first one wrote.
    ASSERT_TRUE(Log::OpenFile(file.string(), error)) << error;
    Log::Info("the second run");
    EXPECT_NE(ReadTextFile(file).find("a normal line"), std::string::npos);
    EXPECT_NE(ReadTextFile(file).find("the second run"), std::string::npos);
}

TEST_F(LogTest, TheFileIsBoundedByMovingTheOldPartAside) {
    const fs::path file = dir_ / "zentaro.log";
    std::string error;
    ASSERT_TRUE(Log::OpenFile(file.string(), error)) << error;
    const std::string filler(1000, 'x');
    // The prefix of each line is not counted here, so the log receives more than three times the
    // limit. Two files of at most one limit each cannot hold that, so an older part must have been
    // dropped along the way.
    for (std::size_t written = 0; written < 3 * Log::kMaxFileBytes; written += filler.size()) Log::Info("{}", filler);
    Log::Info("the newest line");
    Log::CloseFile();
    EXPECT_LE(fs::file_size(file), Log::kMaxFileBytes);
    // file_size throws when the file is missing, so this line also proves that the older part
    // exists under this name.
    EXPECT_LE(fs::file_size(dir_ / "zentaro.1.log"), Log::kMaxFileBytes);
    EXPECT_NE(ReadTextFile(file).find("the newest line"), std::string::npos);
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++files;
    EXPECT_EQ(files, 2) << "one older file is kept, no more";
}

TEST_F(LogTest, AFileThatCannotBeMadeIsAnErrorAndTheLogGoesOn) {
    fs::create_directories(dir_);
    std::ofstream(dir_ / "plain-file") << "not a folder";
    // The two paths fail for different reasons: the first needs a folder where a plain file
    // already stands, and the second is itself a folder.
    for (const fs::path& bad : {dir_ / "plain-file" / "zentaro" / "zentaro.log", dir_}) {
        std::string error;
        EXPECT_FALSE(Log::OpenFile(bad.string(), error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    const std::string out = WriteEachLevel();
    EXPECT_NE(out.find("a warning line"), std::string::npos) << "the terminal still gets the log";
}

TEST_F(LogTest, TheDefaultFileIsInTheXdgStateFolder) {
    const char* oldState = std::getenv("XDG_STATE_HOME");
    // The value is copied because setenv may invalidate the pointer getenv returned. Afterwards
    // oldState only tells whether the variable was set at all.
    const std::string keep = oldState ? oldState : "";
    setenv("XDG_STATE_HOME", "/var/tmp/state", 1);
    EXPECT_EQ(Log::DefaultFilePath(), "/var/tmp/state/zentaro/zentaro.log");
    setenv("XDG_STATE_HOME", "relative/state", 1);  // not absolute: ignored, as the XDG layout says
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    // Without a HOME there is no expected path to compare with, so the check is skipped.
    if (!home.empty()) {
        EXPECT_EQ(Log::DefaultFilePath(), home + "/.local/state/zentaro/zentaro.log");
    }
    // A variable that was unset is removed again rather than set to an empty string, since the two
    // are different states for later tests.
    if (oldState) setenv("XDG_STATE_HOME", keep.c_str(), 1);
    else unsetenv("XDG_STATE_HOME");
}

}  // namespace
