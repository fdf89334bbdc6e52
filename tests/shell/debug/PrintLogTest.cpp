/*
 * Checks that PrintLog sends each value to two places, the engine log at a matching level and its
 * own OnLogMessage event, and that one switch silences both. The fixture listens at both ends and
 * collects what arrives in engineLines and messages, which the tests then compare. The switch and
 * the engine's capture are static state, so they are set up and put back around each test.
 */
#include "shell/debug/PrintLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace {

class PrintLogTest : public ::testing::Test {
protected:
    engine::World world;  // the message's listeners belong to a world
    void SetUp() override {
        // The switch outlives a test, so logging is turned on here and again in TearDown, whatever
        // state a test left it in.
        PrintLog::StartLog();
        engine::Log::SetCapture([this](engine::LogLevel level, std::string_view text) {
            engineLines.push_back({level, std::string(text)});
        });
        token =
            PrintLog::OnLogMessage().Add([this](std::string text) { messages.push_back(std::move(text)); });
    }
    // Both callbacks point into this fixture, so both are taken away before its vectors are
    // destroyed.
    void TearDown() override {
        PrintLog::OnLogMessage().Remove(token);
        engine::Log::SetCapture(nullptr);
        PrintLog::StartLog();
    }

    struct Line {
        engine::LogLevel level;
        std::string text;
        bool operator==(const Line&) const = default;
    };
    std::vector<Line> engineLines;
    std::vector<std::string> messages;
    engine::EventToken token = engine::kNoToken;
};

TEST_F(PrintLogTest, WritesAtTheMatchingLevelAndRaisesTheMessage) {
    PrintLog::Log("plain");
    PrintLog::Warning(std::string("careful"));
    PrintLog::Error(42);
    PrintLog::Log(2.5);
    PrintLog::Log("{} is not a format");  // the value is text, never a format string
    // Values that are not strings arrive as text, 42 as "42" and 2.5 as "2.5", and the messages
    // must keep the order of the calls.
    const std::vector<Line> expected = {
        {engine::LogLevel::Normal, "plain"},
        {engine::LogLevel::Warning, "careful"},
        {engine::LogLevel::Error, "42"},
        {engine::LogLevel::Normal, "2.5"},
        {engine::LogLevel::Normal, "{} is not a format"},
    };
    EXPECT_EQ(engineLines, expected);
    EXPECT_EQ(messages, (std::vector<std::string>{"plain", "careful", "42", "2.5", "{} is not a format"}));
}

TEST_F(PrintLogTest, StopLogSilencesBothUntilStarted) {
    EXPECT_TRUE(PrintLog::IsLogging());
    PrintLog::StopLog();
    PrintLog::Log("hidden");
    PrintLog::Error("hidden too");
    PrintLog::TestUrlIs("hidden url");
    EXPECT_TRUE(engineLines.empty());
    EXPECT_TRUE(messages.empty());
    // What was logged while stopped is dropped and not held back: after the restart "shown" is the
    // only entry on either side.
    PrintLog::StartLog();
    PrintLog::Log("shown");
    EXPECT_EQ(messages, std::vector<std::string>{"shown"});
    EXPECT_EQ(engineLines.size(), 1u);
}

TEST_F(PrintLogTest, TestUrlIsLogsTheTextOrNull) {
    // A null character pointer must come out as the word "null", both through TestUrlIs and
    // through Log.
    const char* none = nullptr;
    PrintLog::TestUrlIs("https://a.example/x");
    PrintLog::TestUrlIs(none);
    PrintLog::TestUrlIs(std::string("from string"));
    PrintLog::Log(none);
    EXPECT_EQ(messages, (std::vector<std::string>{"https://a.example/x", "null", "from string", "null"}));
    // An ASSERT, because the next line indexes the vector and must not run if it is too short.
    ASSERT_EQ(engineLines.size(), 4u);
    EXPECT_EQ(engineLines[1], (Line{engine::LogLevel::Normal, "null"}));
}

}  // namespace
