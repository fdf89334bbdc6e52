/*
 * Tests the static PlayerPrefs interface in memory and on disk, and how its default folder follows
 * the environment. The state belongs to the whole process, so the fixture closes it before and
 * after each test. The folder cases change real environment variables through EnvVar, which puts
 * them back at the end of each case.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "tests/engine/prefs/LogLines.h"
#include "tests/engine/prefs/TempDir.h"

namespace {

using engine::PlayerPrefs;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Close(); }
    // Runs before dir_ is destroyed, so the store is closed while its folder object still exists.
    void TearDown() override { PlayerPrefs::Close(); }
    TempDir dir_;
};

TEST_F(PlayerPrefsTest, WorksInMemoryBeforeOpenAndAfterClose) {
    EXPECT_FALSE(PlayerPrefs::IsPersistent());
    PlayerPrefs::SetInt("GAME_WON", 2);
    EXPECT_EQ(PlayerPrefs::GetInt("GAME_WON"), 2);

    ASSERT_TRUE(PlayerPrefs::Open(dir_.Path()));
    EXPECT_TRUE(PlayerPrefs::IsPersistent());
    EXPECT_FALSE(PlayerPrefs::HasKey("GAME_WON")) << "memory values do not leak into the file";
    PlayerPrefs::SetString("Key_last_disconnect_time", "2024-05-01 10:00:00");
    PlayerPrefs::SetFloat("f", 0.5f);

    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::IsPersistent());
    EXPECT_FALSE(PlayerPrefs::HasKey("Key_last_disconnect_time"));

    // Close has just been shown to drop the key from memory, so values found after this second
    // Open can only come from the folder.
    ASSERT_TRUE(PlayerPrefs::Open(dir_.Path()));
    EXPECT_EQ(PlayerPrefs::GetString("Key_last_disconnect_time"), "2024-05-01 10:00:00");
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 0.5f);
    PlayerPrefs::DeleteKey("f");
    EXPECT_FALSE(PlayerPrefs::HasKey("f"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("Key_last_disconnect_time"));
}

TEST_F(PlayerPrefsTest, OpenOnAnUnusableFolderReportsFalseAndKeepsWorking) {
    LogLines log;
    // /proc is a virtual file system of the Linux kernel where ordinary folders cannot be created,
    // so Open fails whatever rights the test runs with.
    EXPECT_FALSE(PlayerPrefs::Open("/proc/zentaro-cannot-be-here"));
    EXPECT_FALSE(log.Errors().empty());
    PlayerPrefs::SetInt("x", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
}

// Sets (or unsets) an environment variable for one scope.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // Copied into a string because the setenv or unsetenv below may invalidate the pointer
        // from getenv.
        if (const char* old = getenv(name)) old_ = old;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    // Empty means the variable was not set before, and the destructor then unsets it. A variable
    // set to an empty string is a different state and is restored as such.
    std::optional<std::string> old_;
};

TEST(PlayerPrefsDataDir, FollowsXdgDataHomeElseHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* want;
    };
    // An absolute XDG_DATA_HOME is used as it is; unset, empty and relative values all fall back
    // to .local/share below HOME.
    const Case cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/zentaro"},
        {nullptr, "/home/p", "/home/p/.local/share/zentaro"},
        {"", "/home/p", "/home/p/.local/share/zentaro"},
        {"relative/dir", "/home/p", "/home/p/.local/share/zentaro"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EnvVar home("HOME", c.home);
        EXPECT_EQ(PlayerPrefs::DefaultDataDir(), c.want);
    }
}

}  // namespace
