/*
 * Checks cancellation tokens that are kept by name, and the source that issues such tokens.
 * Creating a name hands out a token; cancelling the name marks that token and forgets the name,
 * and creating the name again cancels the token before it. A caller keeps its token to read the
 * state, so it has to stay readable after the name or source is gone. Success and failure of a
 * cancel by name are reported through the log, which the fixture captures.
 */
#include "shell/timing/TaskCancellation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "shell/timing/CancellationSource.h"

namespace {

using KelmoPlugins::CancellationSource;
using KelmoPlugins::CancellationToken;
using KelmoPlugins::TaskCancellation;

class TaskCancellationTest : public ::testing::Test {
protected:
    engine::World world;  // the named tokens belong to a world
    void SetUp() override {
        engine::Log::SetCapture([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    void TearDown() override {
        // Names left over could reach the next test; cancelling comes first so that any messages
        // still go to the capture.
        TaskCancellation::CancelAll();
        engine::Log::SetCapture(nullptr);
    }
    std::vector<std::string> lines;
};

TEST_F(TaskCancellationTest, CancellingANamedTokenMarksItAndForgetsTheName) {
    CancellationToken token = TaskCancellation::New("Key_ads_initialization");
    EXPECT_TRUE(token.CanBeCanceled());
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_TRUE(TaskCancellation::IsInProgress("Key_ads_initialization"));

    TaskCancellation::CancelTheToken("Key_ads_initialization");
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_FALSE(TaskCancellation::IsInProgress("Key_ads_initialization"));
    EXPECT_EQ(lines, std::vector<std::string>{"TaskToken Key_ads_initialization Cancelled successfully."});
}

TEST_F(TaskCancellationTest, NewTokenUnderTheSameNameCallsOffThePreviousOne) {
    CancellationToken first = TaskCancellation::New("job");
    CancellationToken second = TaskCancellation::New("job");
    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_FALSE(second.IsCancellationRequested());
    // The name appears once: the new token replaces the old entry instead of adding to it.
    EXPECT_EQ(TaskCancellation::InProgress(), std::vector<std::string>{"job"});

    TaskCancellation::CancelTheToken("job");
    EXPECT_TRUE(second.IsCancellationRequested());
}

TEST_F(TaskCancellationTest, CancellingAnUnknownNameReportsTheFailure) {
    TaskCancellation::New("job");
    TaskCancellation::CancelTheToken("job");
    lines.clear();
    TaskCancellation::CancelTheToken("job");  // already cancelled once
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 tests for a prefix, leaving the rest of the message free.
    EXPECT_EQ(lines[0].rfind("Cancellation of token failed: ", 0), 0u) << lines[0];
}

TEST_F(TaskCancellationTest, CancelAllCancelsEveryTokenInProgress) {
    std::vector<CancellationToken> tokens = {TaskCancellation::New("a"), TaskCancellation::New("b")};
    TaskCancellation::CancelAll();
    for (const CancellationToken& t : tokens) EXPECT_TRUE(t.IsCancellationRequested());
    EXPECT_TRUE(TaskCancellation::InProgress().empty());
}

TEST(CancellationSourceTest, DisposedSourceCannotBeCancelledButItsTokenStaysReadable) {
    CancellationSource source;
    CancellationToken token = source.Token();
    source.Dispose();
    // Once disposed, the source refuses to cancel and the token keeps the state it had.
    EXPECT_FALSE(source.Cancel());
    EXPECT_FALSE(token.IsCancellationRequested());

    CancellationSource other;
    CancellationToken otherToken = other.Token();
    EXPECT_TRUE(other.Cancel());
    other.Dispose();
    EXPECT_TRUE(otherToken.IsCancellationRequested());

    // A default token has no source, so nothing could cancel it.
    EXPECT_FALSE(CancellationToken().CanBeCanceled());
}

}  // namespace
