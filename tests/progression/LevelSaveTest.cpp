// A level's stored progress: first access stores a locked record, every read is a fresh record,
// the record carries its own key, and damaged or older stored text never breaks the read.

#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "progression/LicenseLevelDataScriptable.h"
#include "tests/engine/prefs/LogLines.h"

namespace {

using engine::PlayerPrefs;
using Script::LicenseLevel::LevelSave;
using Script::LicenseLevel::LicenseLevelDataScriptable;

// Each test starts from an emptied PlayerPrefs store and one level, "Ring Road" in the state
// "Delhi", whose record is kept as text under kKey. Some tests change a record and then look at
// the store; others write raw text first and look at what GetSave() makes of it. GetSave() hands
// out separate records, so a later read sees a change only after Save(), SetStars() or Unlock()
// has written it. The store is shared by the whole process, which is why it is closed both before
// and after a test.
class LevelSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Close();
        level.levelName = "Ring Road";
        level.SetStateName("Delhi");
    }
    void TearDown() override { PlayerPrefs::Close(); }

    static constexpr const char* kKey = "LevelSave_Ring Road_Delhi";
    LicenseLevelDataScriptable level;
};

TEST_F(LevelSaveTest, FirstAccessStoresALockedRecordInFieldOrder) {
    // The key has to be absent first, otherwise the text compared below could be left over instead
    // of created by GetSave().
    EXPECT_FALSE(PlayerPrefs::HasKey(kKey));
    const LevelSave save = level.GetSave();
    // The whole text is compared, so field order and number format are part of the stored form.
    // 2147483648 is a power of two, which a float holds exactly, so the equality check on fastTime
    // needs no tolerance.
    EXPECT_EQ(PlayerPrefs::GetString(kKey),
              R"({"levelName":"Ring Road","levelUnlocked":false,"totalStars":0,"fastTime":2147483648.0,)"
              R"("mySaveKey":"LevelSave_Ring Road_Delhi"})");
    EXPECT_EQ(save.levelName, "Ring Road");
    EXPECT_FALSE(save.levelUnlocked);
    EXPECT_EQ(save.totalStars, 0);
    EXPECT_EQ(save.fastTime, 2147483648.0f);
    EXPECT_EQ(save.mySaveKey, kKey);
}

TEST_F(LevelSaveTest, EveryReadIsAFreshRecordAndOnlySavingKeepsAChange) {
    LevelSave first = level.GetSave();
    first.totalStars = 3;  // not saved
    EXPECT_EQ(level.GetSave().totalStars, 0);
    // SetStars() saves by itself and replaces the unsaved 3, so the next read gives 2.
    first.SetStars(2);
    EXPECT_EQ(level.GetSave().totalStars, 2);
    LevelSave again = level.GetSave();
    again.fastTime = 41.5f;
    again.Save();
    EXPECT_EQ(level.GetSave().fastTime, 41.5f);
    EXPECT_EQ(level.GetSave().totalStars, 2);
}

TEST_F(LevelSaveTest, ARecordReadBackSavesUnderItsOwnKey) {
    level.GetSave();
    // Loading by an explicit key fills the key field from the text but leaves SaveKey() empty.
    // Unlock() then has to take its target from that field, and SaveKey() reports it afterwards.
    LevelSave read = LevelSave().Load<LevelSave>(kKey);
    EXPECT_TRUE(read.SaveKey().empty());
    read.Unlock(true);
    EXPECT_EQ(read.SaveKey(), kKey);
    EXPECT_TRUE(level.GetSave().levelUnlocked);
}

TEST_F(LevelSaveTest, ARecordNamingAnotherLevelsKeyIsSavedUnderItsOwnersKey) {
    // Another level's result, and a stored record of this level whose key field names that level.
    constexpr const char* kFinal = "LevelSave_Final_Delhi";
    const std::string finalText =
        R"({"levelName":"Final","levelUnlocked":true,"totalStars":3,"fastTime":99.2,"mySaveKey":"LevelSave_Final_Delhi"})";
    PlayerPrefs::SetString(kFinal, finalText);
    PlayerPrefs::SetString(kKey, R"({"levelName":"Ring Road","levelUnlocked":true,"totalStars":0,)"
                                 R"("fastTime":2147483648.0,"mySaveKey":"LevelSave_Final_Delhi"})");
    LevelSave save = level.GetSave();
    EXPECT_EQ(save.SaveKey(), kKey);
    EXPECT_EQ(save.mySaveKey, kKey);
    save.fastTime = 500.f;
    // SetStars() writes the whole record, so the time set just before is stored with it.
    save.SetStars(1);
    EXPECT_EQ(PlayerPrefs::GetString(kFinal), finalText) << "the other level's result is untouched";
    EXPECT_EQ(level.GetSave().totalStars, 1) << "the played level keeps its own result";
    EXPECT_EQ(level.GetSave().fastTime, 500.f);
}

TEST_F(LevelSaveTest, LoadTakesItsKeyFromTheStoredKeyField) {
    LevelSave stored("Ring Road", kKey);
    stored.totalStars = 1;
    stored.Save();
    LevelSave probe;
    probe.mySaveKey = kKey;
    EXPECT_EQ(probe.Load<LevelSave>().totalStars, 1);
    EXPECT_EQ(probe.SaveKey(), kKey);
}

TEST_F(LevelSaveTest, TwoLevelsOfOneNameInOneStateShareOneRecord) {
    LicenseLevelDataScriptable twin;
    twin.levelName = "Ring Road";
    twin.SetStateName("Delhi");
    level.GetSave().Unlock(true);
    EXPECT_TRUE(twin.GetSave().levelUnlocked);
    // The state name is part of the key, so the twin moves to a record of its own, which starts
    // locked.
    twin.SetStateName("Mumbai");
    EXPECT_FALSE(twin.GetSave().levelUnlocked);
}

TEST_F(LevelSaveTest, DamagedOrOlderStoredTextReadsWithDefaults) {
    LogLines log;
    PlayerPrefs::SetString(kKey, "{not json");
    LevelSave damaged = level.GetSave();
    EXPECT_FALSE(damaged.levelUnlocked);
    EXPECT_EQ(damaged.fastTime, LevelSave::kNoTime);
    damaged.Unlock(true);  // the next change writes a good record over it
    EXPECT_TRUE(level.GetSave().levelUnlocked);

    // An older record without the time and the key: both come back, and it saves where it was read.
    PlayerPrefs::SetString(kKey, R"({"levelName":"Ring Road","levelUnlocked":true,"totalStars":2})");
    LevelSave older = level.GetSave();
    EXPECT_TRUE(older.levelUnlocked);
    EXPECT_EQ(older.totalStars, 2);
    EXPECT_EQ(older.fastTime, LevelSave::kNoTime);
    // The text held no key field, so this save relies on the key GetSave() gave the record.
    older.SetStars(3);
    EXPECT_EQ(level.GetSave().totalStars, 3);
}

TEST_F(LevelSaveTest, ARecordWithoutAnyKeyIsNotWrittenUnderTheEmptyKey) {
    LogLines log;
    LevelSave orphan;
    orphan.Unlock(true);
    EXPECT_FALSE(PlayerPrefs::HasKey(""));
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
