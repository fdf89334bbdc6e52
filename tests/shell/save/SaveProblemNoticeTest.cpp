// The "progress will not be saved" banner: hidden while the store keeps what is written, shown
// when the store opened read-only, and shown as soon as a write fails during play (a full disk).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/core/ScreenPrefab.h"
#include "tests/engine/prefs/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

class SaveProblemNoticeTest : public ::testing::Test {
protected:
    void TearDown() override { PlayerPrefs::Close(); }

    // The banner after the notice's first frames.
    engine::GameObject& Banner() {
        engine::GameObject* root = screentest::BuildPrefab(world, "ui/SaveNotice", "saveNotice");
        if (!root) throw std::runtime_error("no SaveNotice prefab");
        world.Step(1.f / 60);
        return screentest::Named(*root, "NotSavedBanner");
    }

    TempDir data;
    engine::World world;
};

TEST_F(SaveProblemNoticeTest, HiddenWhileProgressIsSaved) {
    ASSERT_TRUE(PlayerPrefs::Open(data.Path()));
    EXPECT_FALSE(Banner().activeSelf());
}

TEST_F(SaveProblemNoticeTest, ShownForAReadOnlyStore) {
    ASSERT_TRUE(PlayerPrefs::Open(data.Path()));
    PlayerPrefs::SetInt("kept", 1);
    PlayerPrefs::Close();
    fs::permissions(data.Path() / engine::prefs::PrefsStore::kFileName, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_FALSE(PlayerPrefs::Open(data.Path()));
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    EXPECT_TRUE(Banner().activeSelf());
}

TEST_F(SaveProblemNoticeTest, ShownWhenAWriteFailsDuringPlay) {
    ASSERT_TRUE(PlayerPrefs::Open(data.Path()));
    engine::GameObject& banner = Banner();
    EXPECT_FALSE(banner.activeSelf());
    PlayerPrefs::Store().LimitPagesForTesting(2);
    for (int i = 0; i < 20; ++i) PlayerPrefs::SetString("big " + std::to_string(i), std::string(4000, 'x'));
    world.Step(1.f / 60);
    EXPECT_TRUE(banner.activeSelf());
}

}  // namespace
