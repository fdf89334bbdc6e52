// The record layer over the preference store: SaveManager and Saveable.

#include "shell/save/SaveManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "shell/save/JsonRecord.h"
#include "shell/save/Saveable.h"
#include "tests/engine/prefs/LogLines.h"

namespace {

using engine::PlayerPrefs;

// A small record with two data members, whose constructor defaults of 1 and "start" show up
// wherever the stored text lacks a usable value.
class ProgressSave : public Saveable {
public:
    int level = 1;
    std::string label = "start";

    ProgressSave() : _saveKey("ProgressSaveKey") {}
    // Names the members that go into the text, in the order they are written. The save key is not
    // listed, so a loaded record gets its key from the constructor.
    static void Describe(RecordFields<ProgressSave>& f) {
        f("level", &ProgressSave::level);
        f("label", &ProgressSave::label);
    }
    const std::string& SaveKey() const override { return _saveKey; }
    void SaveKey(std::string saveKey) override { _saveKey = std::move(saveKey); }
    // Being virtual and passing the concrete type, this lets a record saved through a Saveable
    // reference produce the same text as one saved directly.
    std::string ToJsonText() const override { return JsonRecord::ToText(*this); }

private:
    std::string _saveKey;
};

class SaveManagerTest : public ::testing::Test {
protected:
    // Several tests use ProgressSaveKey and some expect it to be absent, so the store is closed on
    // both sides to keep stored values from carrying over.
    void SetUp() override { PlayerPrefs::Close(); }
    void TearDown() override { PlayerPrefs::Close(); }
};

TEST_F(SaveManagerTest, SaveWritesTheRecordTextAndLoadReadsItBack) {
    ProgressSave p;
    p.level = 4;
    p.label = "city";
    SaveManager::Save(p, "slot");
    EXPECT_EQ(PlayerPrefs::GetString("slot"), R"({"level":4,"label":"city"})");
    EXPECT_TRUE(SaveManager::IsSavePresent("slot"));

    const auto back = SaveManager::Load<ProgressSave>("slot");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->level, 4);
    EXPECT_EQ(back->label, "city");
    EXPECT_EQ(back->SaveKey(), "ProgressSaveKey") << "the key is not part of the text";

    const Saveable& asBase = p;
    SaveManager::Save(asBase, "through base");
    EXPECT_EQ(PlayerPrefs::GetString("through base"), PlayerPrefs::GetString("slot"));

    SaveManager::ClearSave("slot");
    EXPECT_FALSE(SaveManager::IsSavePresent("slot"));
    EXPECT_TRUE(SaveManager::IsSavePresent("through base"));
    SaveManager::DeleteAllSave();
    EXPECT_FALSE(SaveManager::IsSavePresent("through base"));
}

// An absent key, an empty string and an integer entry all count as nothing stored: no record, no
// warning, and the integer keeps its value.
TEST_F(SaveManagerTest, NothingStoredGivesNoRecordQuietlyAndWritesNothing) {
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetInt("an int", 5);
    LogLines log;
    for (const char* key : {"absent", "empty", "an int"}) {
        EXPECT_FALSE(SaveManager::Load<ProgressSave>(key)) << key;
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("absent"));
    EXPECT_EQ(PlayerPrefs::GetInt("an int"), 5);
    EXPECT_TRUE(log.All().empty());
}

TEST_F(SaveManagerTest, UnparsableTextReadsAsAMissingRecordWithAWarning) {
    PlayerPrefs::SetString("ProgressSaveKey", "{\"level\":");
    LogLines log;
    EXPECT_FALSE(SaveManager::Load<ProgressSave>("ProgressSaveKey"));

    ProgressSave p;
    p.level = 7;
    // When the text cannot be parsed, the member Load returns the record's present data, so level
    // stays 7 and does not fall back to 1. Each of the two loads logs its own warning.
    p = p.Load<ProgressSave>();
    EXPECT_EQ(p.level, 7);
    EXPECT_EQ(PlayerPrefs::GetString("ProgressSaveKey"), "{\"level\":")
        << "damaged text is left for inspection";
    ASSERT_EQ(log.All().size(), 2u);
    EXPECT_EQ(log.All()[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log.All()[0].text.find("ProgressSaveKey"), std::string::npos) << log.All()[0].text;
}

// One bad member does not spoil the record: level falls back to 1 while label is still read, and
// the single warning names level.
TEST_F(SaveManagerTest, AMemberOfTheWrongTypeKeepsItsDefaultAndIsNamedInAWarning) {
    PlayerPrefs::SetString("k", R"({"level":"three","label":"kept"})");
    LogLines log;
    const auto p = SaveManager::Load<ProgressSave>("k");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->level, 1);
    EXPECT_EQ(p->label, "kept");
    ASSERT_EQ(log.All().size(), 1u);
    EXPECT_NE(log.All()[0].text.find("level"), std::string::npos) << log.All()[0].text;
}

// The listener reads the store while Save() runs, so it sees the state before that save: nothing
// the first time, then the text with level 2 while level 3 is being saved.
TEST_F(SaveManagerTest, ListenersRunBeforeTheTextIsWritten) {
    ProgressSave p;
    std::vector<std::string> seenByListener;
    p.onValueChanged.Add(
        [&] { seenByListener.push_back(PlayerPrefs::GetString("ProgressSaveKey", "<absent>")); });
    p.level = 2;
    p.Save();
    p.level = 3;
    p.Save();
    EXPECT_EQ(seenByListener, (std::vector<std::string>{"<absent>", R"({"level":2,"label":"start"})"}));
    EXPECT_EQ(PlayerPrefs::GetString("ProgressSaveKey"), R"({"level":3,"label":"start"})");
}

TEST_F(SaveManagerTest, SaveWithANewKeyMovesLaterSavesAndLeavesTheOldText) {
    ProgressSave p;
    p.Save();
    const std::string oldText = PlayerPrefs::GetString("ProgressSaveKey");
    p.level = 9;
    // Saving under a key also makes it the record's own key, so the later plain Save() writes
    // level 10 there. The old key keeps the text from the first save.
    p.Save("Moved Key ✓");
    EXPECT_EQ(p.SaveKey(), "Moved Key ✓");
    p.level = 10;
    p.Save();
    EXPECT_EQ(PlayerPrefs::GetString("ProgressSaveKey"), oldText);
    EXPECT_EQ(SaveManager::Load<ProgressSave>("Moved Key ✓")->level, 10);
}

TEST_F(SaveManagerTest, LoadWithNothingStoredKeepsTheRecordAndItsListeners) {
    ProgressSave p;
    p.level = 6;
    int raised = 0;
    p.onValueChanged.Add([&] { ++raised; });
    // Load returns a record and leaves p alone until the assignment. Neither step calls the
    // listeners, as the count is still only 1 after the explicit notification.
    p = p.Load<ProgressSave>();
    EXPECT_EQ(p.level, 6);
    EXPECT_FALSE(PlayerPrefs::HasKey("ProgressSaveKey")) << "loading writes nothing";
    p.NotifyDataChanged();
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("ProgressSaveKey")) << "notifying writes nothing";
}

TEST_F(SaveManagerTest, LoadReplacesTheDataWithTheStoredRecord) {
    PlayerPrefs::SetString("ProgressSaveKey", R"({"level":5})");
    PlayerPrefs::SetString("other", R"({"label":"other"})");
    ProgressSave p;
    p.label = "changed";
    int raised = 0;
    p.onValueChanged.Add([&] { ++raised; });
    p = p.Load<ProgressSave>();
    EXPECT_EQ(p.level, 5);
    EXPECT_EQ(p.label, "start") << "members missing from the text take the constructor default";

    // The argument only chooses where to read from; the returned record still saves under
    // ProgressSaveKey.
    const ProgressSave other = p.Load<ProgressSave>("other");
    EXPECT_EQ(other.label, "other");
    EXPECT_EQ(other.SaveKey(), "ProgressSaveKey");

    p.Save();
    EXPECT_EQ(raised, 1) << "assigning the loaded data keeps the listeners of the record";
}

TEST_F(SaveManagerTest, ACopyOfARecordStartsWithoutListeners) {
    ProgressSave p;
    int raised = 0;
    p.onValueChanged.Add([&] { ++raised; });
    // Copy construction drops the listeners, whereas assigning to an existing record leaves that
    // record's own in place.
    ProgressSave copy = p;
    copy.NotifyDataChanged();
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(copy.onValueChanged.HasListeners());
}

TEST_F(SaveManagerTest, ClearSaveDeletesTheRecordsKeyOnly) {
    ProgressSave p;
    p.Save();
    PlayerPrefs::SetInt("GAME_WON", 1);
    p.ClearSave();
    EXPECT_FALSE(SaveManager::IsSavePresent("ProgressSaveKey"));
    // Presence is a matter of the key alone, so a plain integer entry counts too.
    EXPECT_TRUE(SaveManager::IsSavePresent("GAME_WON"));
}

}  // namespace
