// The states and levels of the game's content, and the content checks that guard their keys.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "progression/LevelStateValidation.h"
#include "tests/engine/prefs/TempDir.h"
#include "tests/progression/ProgressionFixture.h"

namespace {

using namespace progression_test;
using Script::LicenseLevel::LevelStateValidation;

// Loads the assets under ZEN_CONTENT_DIR, plays a first run on them, then runs the content checks
// against a small folder with planted mistakes. The content root is process-wide, so SetUp points
// it at the game's content, and the planted-mistakes test moves it and puts it back. Level and
// state names go into the save keys, so a changed name in the content is a changed key.
class LevelContentTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        engine::AssetDatabase::SetContentRoot(ZEN_CONTENT_DIR);
    }
};

TEST_F(LevelContentTest, DelhiLoadsWithItsLevelsInPlayOrder) {
    // The context gathers the load's errors. The failure text below calls front() on them, which
    // an empty list never reaches, because gtest evaluates a streamed message only when the check
    // has failed.
    engine::LoadContext ctx("levels/Delhi");
    auto delhi = engine::AssetDatabase::Load<LevelStateData>("levels/Delhi", &ctx);
    ASSERT_NE(delhi, nullptr);
    EXPECT_TRUE(ctx.ok()) << ctx.errors().front();
    EXPECT_EQ(delhi->stateName, "Delhi");
    EXPECT_EQ(delhi->id, 0);
    ASSERT_GE(delhi->levelInfos.size(), 4u);
    for (std::size_t i = 0; i < delhi->levelInfos.size(); ++i) {
        ASSERT_TRUE(delhi->levelInfos[i]);
        EXPECT_EQ(delhi->levelInfos[i]->levelIndex, static_cast<int>(i));
    }
    EXPECT_EQ(delhi->levelInfos.front()->levelName, "Open Ground");
    // The first level is the tutorial (its last hint completes it); every other one completes
    // through its parking group.
    EXPECT_TRUE(delhi->levelInfos.front()->isTutorialLevel);
    for (std::size_t i = 1; i < delhi->levelInfos.size(); ++i)
        EXPECT_FALSE(delhi->levelInfos[i]->isTutorialLevel) << delhi->levelInfos[i]->levelName;
    EXPECT_EQ(delhi->levelInfos.back()->levelName, "Final");

    std::vector<std::string> problems;
    LevelStateValidation::Check(ZEN_CONTENT_DIR, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(LevelContentTest, AFirstRunOfTheGameOpensTheFirstLevelOnly) {
    states = {StateRef(engine::AssetDatabase::Load<LevelStateData>("levels/Delhi"))};
    LevelUnlockManager& m = Run();
    EXPECT_EQ(Pattern(states[0]).substr(0, 2), "10");
    // The search starts at position 1, so an open level anywhere after the first fails, however
    // many levels there are: "1000" passes and "1001" does not.
    EXPECT_EQ(Pattern(states[0]).find('1', 1), std::string::npos);
    EXPECT_TRUE(states[0]->IsLevelUnlocked());
    m.SelectCurrentLevel(states[0]->levelInfos[0]);
    EXPECT_EQ(m.GetCurrentLevelData()->levelName, "Open Ground");
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("LevelSave_Open Ground_Delhi"));
}

TEST_F(LevelContentTest, TheChecksFindNameAndMembershipFaults) {
    TempDir dir;
    const auto assets = dir.Path() / "assets";
    std::filesystem::create_directories(assets / "levels");
    auto write = [&](const std::string& id, const std::string& text) {
        std::ofstream(assets / (id + ".json")) << text;
    };
    auto level = [&](const std::string& id, const std::string& name) {
        write("levels/" + id, R"({"type": "LicenseLevelDataScriptable", "levelName": ")" + name + "\"}");
    };
    level("A", "Alpha");
    level("B", "Alpha");
    level("C", "");
    level("D", "Delta");
    write(
        "levels/One",
        R"({"type": "LevelStateData", "stateName": "One", "levelInfos": ["levels/A", "levels/B", "levels/C"],
                            "defaultUnlockedLevels": ["levels/D"]})");
    // Plants three faults in one asset: it repeats the stateName 'One', lists a single level, and
    // that level already belongs to One.
    write("levels/Two",
          R"({"type": "LevelStateData", "stateName": "One", "id": 1, "levelInfos": ["levels/A"]})");
    engine::AssetDatabase::SetContentRoot(dir.Path().string());

    std::vector<std::string> problems;
    LevelStateValidation::Check(dir.Path().string(), problems);
    auto mentions = [&](const std::string& text) {
        for (const auto& p : problems)
            if (p.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(mentions("two levels are named 'Alpha'"));
    EXPECT_TRUE(mentions("levels/C has an empty levelName"));
    EXPECT_TRUE(mentions("default-unlocked level levels/D is not in levelInfos"));
    EXPECT_TRUE(mentions("stateName 'One' is also the name of"));
    EXPECT_TRUE(mentions("at least two levels in levelInfos, found 1"));
    EXPECT_TRUE(mentions("levels/A is also listed by"));
    // Six is the exact sum: the repeated 'Alpha', the empty name and the stray levels/D from One,
    // plus the three from Two. An extra report, such as one fault told from both sides, fails here
    // even though the six texts are found.
    EXPECT_EQ(problems.size(), 6u);
    engine::AssetDatabase::SetContentRoot(ZEN_CONTENT_DIR);
}

}  // namespace
