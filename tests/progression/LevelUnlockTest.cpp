// Unlocking across levels and states, the stored selection of the state, and the selection that
// the shared state records carry from one scene to the next.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/save/SaveKeys.h"
#include "tests/engine/prefs/LogLines.h"
#include "tests/progression/ProgressionFixture.h"

namespace {

using namespace progression_test;
using engine::PlayerPrefs;

// Three states with five, three and two levels are built in code, and each Run() starts a manager
// over them as one scene would. Progress reaches the next scene by two routes: unlock flags and
// the selected state's id go through PlayerPrefs, while the selected level stays on the state
// objects that all managers share. The tests act through the manager or write level records
// directly, then compare Pattern(), for example "10000" when just the first of five levels is
// open. Run() destroys the previous world, so a manager reference taken earlier must not be used
// after it.
class LevelUnlockTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        delhi = MakeState("Delhi", 0, {"Open Ground", "Market Road", "Ring Road", "Old City", "Final"}, {0},
                          true);
        // The empty list has to be passed explicitly, because MakeState() opens position 0 when
        // the argument is left out.
        mumbai = MakeState("Mumbai", 1, {"Harbour", "Sea Link", "Marine Drive"}, {});
        goa = MakeState("Goa", 2, {"Beach Road", "Fort"}, {0, 1});
        states = {delhi, mumbai, goa};
    }
    StateRef delhi, mumbai, goa;
};

TEST_F(LevelUnlockTest, FirstRunStoresEveryLevelLockedExceptTheDefaultOnes) {
    LevelUnlockManager& m = Run();
    EXPECT_EQ(m._currentSelectedStateData.Get(), delhi.Get());
    EXPECT_EQ(m.GetCurrentStateName(), "Delhi");
    EXPECT_EQ(m.TotalStates(), 3);
    // The keys are checked before Pattern() is called: Pattern() reads through GetSave(), which
    // stores a missing record itself and would hide a manager that had stored nothing.
    for (const StateRef& s : states)
        for (const LevelRef& level : s->levelInfos)
            EXPECT_TRUE(PlayerPrefs::HasKey(SaveKeys::LevelSave(level->levelName, s->stateName)))
                << level->levelName;
    EXPECT_EQ(Pattern(delhi), "10000");
    EXPECT_EQ(Pattern(mumbai), "000");
    EXPECT_EQ(Pattern(goa), "11");
    // Only the authored unlocked state is marked unlocked.
    EXPECT_EQ(PlayerPrefs::GetInt("LevelStateData_Delhi", -1), 1);
    EXPECT_TRUE(delhi->IsLevelUnlocked());
    EXPECT_FALSE(PlayerPrefs::HasKey("LevelStateData_Mumbai"));
    EXPECT_FALSE(mumbai->IsLevelUnlocked());
    // With just position 0 of Delhi open the answer is 1, not 0.
    EXPECT_EQ(m.GetLastUnlockedLevel(), 1);
}

// Reads the current level while it is created, as the level setter and the spawn point manager do.
class CreationReader : public engine::Component {
public:
    void Awake() override {
        // The instance is used without a null check, so this component has to be created after the
        // manager.
        const Script::LicenseLevel::LevelSelection current = LevelUnlockManager::Instance()->CurrentSelection();
        state = current.state.Get();
        level = current.level;
    }
    const LevelStateData* state = nullptr;
    LevelRef level;
};

TEST_F(LevelUnlockTest, TheManagerIsSetUpWhenCreatedSoComponentsCreatedAfterItReadTheLevelInTheirAwake) {
    PlayerPrefs::SetInt(SaveKeys::SelectedState, 2);
    goa->SelectCurrentLevel(goa->levelInfos[1]);
    // The world is built by hand because Run() also steps a frame, and this test is about what is
    // ready before the first one.
    world.emplace();
    world->BeginBatch();  // a scene file: the manager first, the level components after it
    manager = world->CreateObject("Progression")->AddComponent<LevelUnlockManager>();
    // The states are assigned inside the batch, so the manager already has its list when
    // EndBatch() wakes the components.
    manager->levelInfos = states;
    auto* reader = world->CreateObject("Loader")->AddComponent<CreationReader>();
    world->EndBatch();
    EXPECT_EQ(reader->state, goa.Get());
    EXPECT_EQ(reader->level.Get(), goa->levelInfos[1].Get());
    // No frame has run, yet every state is set up.
    EXPECT_EQ(Pattern(delhi), "10000");
    EXPECT_EQ(PlayerPrefs::GetInt("LevelStateData_Delhi", -1), 1);
}

TEST_F(LevelUnlockTest, AnUnlockedLevelOpensEveryLevelBelowItAtTheNextStart) {
    Run();
    // Writing the record directly goes past the manager, so the gap below position 2 stays until
    // the next start fills it.
    mumbai->levelInfos[2]->GetSave().Unlock(true);
    EXPECT_EQ(Pattern(mumbai), "001");
    Run();
    EXPECT_EQ(Pattern(mumbai), "111");

    // Only position 4 of Delhi stored as unlocked (say, by an older build).
    for (const LevelRef& level : delhi->levelInfos) level->GetSave().Unlock(false);
    delhi->levelInfos[4]->GetSave().Unlock(true);
    Run();
    EXPECT_EQ(Pattern(delhi), "11111");
}

TEST_F(LevelUnlockTest, PassingALevelUnlocksTheNextAndOpensTheFirstTwoOfEveryState) {
    LevelUnlockManager& m = Run();
    int changes = 0;
    delhi->onLevelUnlockStateChanged.Add([&] { ++changes; });
    m.SelectCurrentLevel(delhi->levelInfos[0]);
    m.UnlockNextLevel();
    // Delhi opens position 1 after the selected position 0. Mumbai goes from "000" to "110"
    // although nothing was played there.
    EXPECT_EQ(Pattern(delhi), "11000");
    EXPECT_EQ(Pattern(mumbai), "110");
    EXPECT_EQ(changes, 1);

    // UnlockNextLevel() leaves the selection where it was. After this switch position 1 is
    // selected, so the next unlock opens position 2, and GetCurrentUnlockedLevel() then returns
    // that level and not the selected one.
    m.SwitchNextLevel();
    EXPECT_EQ(m.GetCurrentLevelData().Get(), delhi->levelInfos[1].Get());
    m.UnlockNextLevel();
    EXPECT_EQ(Pattern(delhi), "11100");
    EXPECT_EQ(m.GetCurrentUnlockedLevel().Get(), delhi->levelInfos[2].Get());
}

TEST_F(LevelUnlockTest, PassingTheLastLevelUnlocksNothingInItsStateButStillNotifies) {
    LevelUnlockManager& m = Run();
    m.SelectState(goa);
    int changes = 0;
    goa->onLevelUnlockStateChanged.Add([&] { ++changes; });
    m.SelectCurrentLevel(goa->levelInfos[1]);
    m.UnlockNextLevel();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Pattern(goa), "11");
    EXPECT_EQ(Pattern(delhi), "11000");
    EXPECT_EQ(Pattern(mumbai), "110");
    m.SwitchNextLevel();  // no level after the last: the selection stays
    EXPECT_EQ(m.GetCurrentLevelData().Get(), goa->levelInfos[1].Get());
}

TEST_F(LevelUnlockTest, NextLevelWithoutASelectionIsTheFirstLevel) {
    LevelUnlockManager& m = Run();
    EXPECT_FALSE(m.GetCurrentLevelData());
    EXPECT_FALSE(m.IsTutorialLevel());
    EXPECT_EQ(m.GetNextLevel().Get(), delhi->levelInfos[0].Get());
    m.SelectState(mumbai);
    EXPECT_FALSE(m.GetCurrentUnlockedLevel());  // its first level is locked
}

TEST_F(LevelUnlockTest, TheSelectedStateIsStoredAndToggleWrapsToTheFirst) {
    LevelUnlockManager& m = Run();
    m.ToggleState();
    EXPECT_EQ(m.GetCurrentStateName(), "Mumbai");
    EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::SelectedState), 1);
    m.ToggleState();
    EXPECT_EQ(m.GetCurrentStateName(), "Goa");
    PlayerPrefs::SetInt(SaveKeys::SelectedState, 7);  // make sure the toggle writes the id itself
    m.ToggleState();
    EXPECT_EQ(m.GetCurrentStateName(), "Delhi");
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::SelectedState, -1), 0);

    m.SelectState(goa);
    // This Run() replaces the manager behind `m`, so the check after it goes through `manager`.
    EXPECT_EQ(Run().GetCurrentStateName(), "Goa");  // the next scene starts with it
    EXPECT_EQ(manager->GetAllLevelInfos().size(), 2u);
}

TEST_F(LevelUnlockTest, AStoredStateOutsideTheListFallsBackToTheFirst) {
    LogLines log;
    // 9 lies past the end of the list and -1 before its start. Each start falls back with one
    // warning, which makes two in total.
    PlayerPrefs::SetInt(SaveKeys::SelectedState, 9);
    EXPECT_EQ(Run().GetCurrentStateName(), "Delhi");
    PlayerPrefs::SetInt(SaveKeys::SelectedState, -1);
    EXPECT_EQ(Run().GetCurrentStateName(), "Delhi");
    int warnings = 0;
    for (const auto& line : log.All()) warnings += line.level == engine::LogLevel::Warning;
    EXPECT_EQ(warnings, 2);
}

TEST_F(LevelUnlockTest, TheSelectedLevelTravelsOnTheSharedStateToTheNextScene) {
    LevelUnlockManager& menu = Run();
    menu.SelectCurrentLevel(delhi->levelInfos[0]);
    // The menu's manager is gone after this Run(); the selection survives because Delhi's shared
    // record holds it.
    EXPECT_TRUE(Run().GetCurrentLevelData());
    EXPECT_EQ(manager->GetCurrentLevelData().Get(), delhi->levelInfos[0].Get());
    // Passing it in the game scene opens the next level for the menu of the following scene.
    manager->UnlockNextLevel();
    Run();
    EXPECT_EQ(Pattern(delhi), "11000");
    EXPECT_EQ(manager->GetCurrentUnlockedLevel().Get(), delhi->levelInfos[1].Get());
}

TEST_F(LevelUnlockTest, ResetLocksEverythingButTheDefaultLevels) {
    LevelUnlockManager& m = Run();
    m.SelectCurrentLevel(delhi->levelInfos[2]);
    m.UnlockNextLevel();
    // Position 0 is open by default, position 1 through the rule for the first two levels, and
    // position 3 as the one after the selected position 2. Position 2 itself stays locked, since
    // selecting a level does not unlock it.
    EXPECT_EQ(Pattern(delhi), "11010");
    delhi->ResetUnlockState();
    EXPECT_EQ(Pattern(delhi), "10000");
    // The reset also stores 0 for the state itself, although Delhi is authored as unlocked.
    EXPECT_EQ(PlayerPrefs::GetInt("LevelStateData_Delhi", -1), 0);
    EXPECT_FALSE(delhi->IsLevelUnlocked());
}

TEST_F(LevelUnlockTest, StateIdsThatAreNotListPositionsAreReported) {
    LogLines log;
    states = {mumbai, delhi};
    Run();
    // Mumbai has id 1 at position 0 and Delhi id 0 at position 1, so each of them is reported
    // once.
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(LevelUnlockTest, AManagerWithoutStatesLogsAndAnswersEmpty) {
    LogLines log;
    states.clear();
    LevelUnlockManager& m = Run();
    // Without states there is no current one, so every getter here has to answer with an empty
    // value, and the two calls further down must do nothing but return.
    EXPECT_EQ(m.GetCurrentStateName(), "");
    EXPECT_FALSE(m.GetNextLevel());
    EXPECT_TRUE(m.GetAllLevelInfos().empty());
    m.ToggleState();
    m.UnlockNextLevel();
    EXPECT_FALSE(log.Errors().empty());
}

}  // namespace
