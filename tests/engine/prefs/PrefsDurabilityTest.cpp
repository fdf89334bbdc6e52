// A writing process is killed with SIGKILL again and again at random moments; every time, the
// store must open cleanly, pass SQLite's integrity check and hold exactly a prefix of the writes.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/DurabilityWriter.h"
#include "tests/engine/prefs/LogLines.h"
#include "tests/engine/prefs/TempDir.h"

namespace {

using engine::prefs::PrefsStore;

// Serves twice: as the number of rounds and as the bar for progress. With 30 kills the writer must
// add more than 30 writes in total.
constexpr int kKills = 30;

// A sound file gives the single row "ok", so the joined text is exactly "ok"; each problem adds a
// row and spoils the match. An open failure returns SQLite's message, and a failed prepare returns
// an empty string, so neither passes. Without the CREATE flag a missing file is an error, not a
// new empty database.
std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        result = sqlite3_errmsg(db);
    } else {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            result += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
    return result;
}

// The parent gets the child's pid, or -1 when fork fails, which the caller checks before it
// signals anything.
pid_t StartWriter(const std::filesystem::path& dir, DurabilityWriter::Position from) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // Child: never returns into the test framework, and dies with the test if the test dies first.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    auto store = PrefsStore::Open(dir);
    if (!store->IsPersistent()) _exit(3);
    DurabilityWriter::WriteFrom(*store, from);
    _exit(0);
}

TEST(PrefsDurability, KilledWriterNeverLeavesADamagedOrReorderedStore) {
    TempDir dir;
    const auto file = dir.Path() / PrefsStore::kFileName;
    std::mt19937 random(20240501);
    std::uniform_int_distribution<int> delayMs(2, 40);
    LogLines log;

    DurabilityWriter::Position next;
    long long progressed = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        // The previous round's store and check connection are closed by now, so no open SQLite
        // connection is carried across the fork.
        const pid_t pid = StartWriter(dir.Path(), next);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // Signalling a child that has exited but was not yet waited for still succeeds, so only
        // the wait status shows whether the writer was really interrupted.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << status;

        // Comes before the store is opened, because opening moves a damaged file aside and would
        // hide the damage.
        ASSERT_EQ(IntegrityCheck(file), "ok");
        auto store = PrefsStore::Open(dir.Path());
        ASSERT_TRUE(store->IsPersistent());
        const auto seen = DurabilityWriter::Inspect(*store);
        ASSERT_TRUE(seen.consistent) << seen.problem;
        ASSERT_GE(seen.next.WritesDone(), next.WritesDone()) << "writes that were kept have been lost";
        progressed += seen.next.WritesDone() - next.WritesDone();
        next = seen.next;
    }
    EXPECT_GT(progressed, kKills) << "the writer hardly wrote anything before being killed";
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
