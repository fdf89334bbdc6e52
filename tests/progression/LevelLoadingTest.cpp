// Level loading: the layout number taken from the selected level while the scene is created, the
// activation of that layout's group, parking armed after it, the vehicle built at the level's
// spawn point, and the completed level's key.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progression/ISelectedVehicleSource.h"
#include "progression/LevelCallHierarchyHandler.h"
#include "progression/LevelGetter.h"
#include "progression/LevelGroupController.h"
#include "progression/LevelIndexChecker.h"
#include "progression/VehicleSpawnPoint.h"
#include "progression/VehicleSpawnPointManager.h"
#include "progression/VehicleSpawnSystemHierarchy.h"
#include "progression/VehicleSpawner.h"
#include "rules/ParkingHolder.h"
#include "rules/ParkingPointManagerController.h"
#include "rules/ParkingPointsManager.h"
#include "tests/engine/prefs/LogLines.h"
#include "tests/progression/GameSceneFixture.h"

namespace {

using namespace game_scene_test;
using namespace Script::LicenseLevel;
using Script::TrafficRuleSystem::ParkingHolder;
using Script::TrafficRuleSystem::ParkingPointManagerController;
using Script::TrafficRuleSystem::ParkingPointsManager;
namespace fs = std::filesystem;

// Follows one number, the chosen level's levelIndex, from the choice to the built scene.
// LevelSetter takes it on creation, from the scene's load argument if there is one and otherwise
// from the shared records. LevelIndexChecker then activates the layout group with that number,
// parking is armed for that layout, and the spawn manager looks for a point with the same id. The
// choice must therefore be made before the components that read it on creation exist.
class LevelLoadingTest : public GameSceneTest {
protected:
    // The layout numbers 0, 3, 1 differ from the positions 0, 1, 2 after the first level, so a
    // mix-up of the two shows: choosing position 1 must give layout 3.
    LevelLoadingTest() { MakeState({{"Open Ground", 0}, {"Market Road", 3}, {"Ring Road", 1}}); }

    // An inactive layout group with its number, as the scene authors it.
    LevelGroupController* Group(const std::string& name, int index) {
        engine::GameObject* g = world.CreateObject(name);
        // Deactivated before the component is added, so the group's own start-up waits until the
        // checker turns the layout on.
        g->SetActive(false);
        auto* group = g->AddComponent<LevelGroupController>();
        group->myLevelIndex = index;
        return group;
    }
};

TEST_F(LevelLoadingTest, TheSetterTakesTheSelectedLevelsLayoutBeforeTheManagerHasStarted) {
    // Chosen first, because the setter reads the records while AddComponent runs; its number is
    // checked below with no frame in between.
    Choose(1);
    auto* setter = world.CreateObject("LevelSetter")->AddComponent<LevelSetter>();
    EXPECT_EQ(setter->receivedLevelID, 3) << "levelIndex of 'Market Road', not its position";
    EXPECT_EQ(LevelSetter::GetInstance(), setter);

    engine::GameObject* secondObject = world.CreateObject("SecondSetter");
    secondObject->AddComponent<LevelSetter>();
    Frames(1);
    EXPECT_EQ(LevelSetter::GetInstance(), setter) << "the first setter keeps serving";
    EXPECT_EQ(secondObject->GetComponent<LevelSetter>(), nullptr) << "a second setter removes itself";

    setter->index = 7;
    setter->SetIndex();
    EXPECT_EQ(setter->GetReceivedLevelID(), 7);
}

// The level the game scene's load was handed wins over what the shared records say, and the
// scene's progression service is told: its state becomes current (and stored), its level selected.
TEST_F(LevelLoadingTest, TheSetterPlaysTheLevelItsScenesLoadWasHandedAndTheManagerFollows) {
    auto other = std::make_shared<LevelStateData>();
    other->stateName = "Goa";
    other->id = 1;
    for (const auto& [name, index] : {std::pair{"Beach Road", 4}, std::pair{"Fort", 5}}) {
        auto level = std::make_shared<LicenseLevelDataScriptable>();
        level->levelName = name;
        level->levelIndex = index;
        other->levelInfos.emplace_back(level);
    }
    manager->levelInfos.emplace_back(other);
    Choose(0);  // the records still name Delhi's first level
    const LevelSelection handed{LevelUnlockManager::StateRef(other), other->levelInfos[1]};
    // Set before the setter exists, as the setter reads it on creation. The two sources disagree:
    // the records lead to layout 0, the handed 'Fort' to layout 5.
    world.activeScene().loadArgument = handed;  // the scene was loaded with the pick

    auto* setter = world.CreateObject("LevelSetter")->AddComponent<LevelSetter>();
    EXPECT_EQ(setter->receivedLevelID, 5) << "the handed level's layout";
    EXPECT_TRUE(setter->selection() == handed);
    EXPECT_TRUE(LevelSetter::Playing() == handed) << "the scene's other parts get the same record";
    EXPECT_EQ(manager->_currentSelectedStateData.Get(), other.get());
    EXPECT_EQ(manager->GetCurrentLevelData().Get(), other->levelInfos[1].Get());
    // Choose(0) stored 0 and the fallback is -1, so a 1 here shows that the handed state's id was
    // written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::SelectedState, -1), 1) << "stored as a state pick is";
    EXPECT_EQ(LevelSetter::Playing().Next().level.Get(), other->levelInfos[1].Get())
        << "after the last level of its state, the next level is that level again";
}

TEST_F(LevelLoadingTest, AHandedLevelOfAStateTheManagerDoesNotListIsPlayedButChangesNoProgress) {
    LogLines log;
    Choose(1);
    auto stray = std::make_shared<LevelStateData>();
    stray->stateName = "Nowhere";
    auto level = std::make_shared<LicenseLevelDataScriptable>();
    level->levelName = "Lost Lane";
    level->levelIndex = 9;
    stray->levelInfos.emplace_back(level);
    // This state is not added to manager->levelInfos. Its layout number 9 is still taken, but the
    // manager keeps Delhi and 'Market Road', and one error is logged.
    world.activeScene().loadArgument = LevelSelection{LevelUnlockManager::StateRef(stray), stray->levelInfos[0]};

    auto* setter = world.CreateObject("LevelSetter")->AddComponent<LevelSetter>();
    EXPECT_EQ(setter->receivedLevelID, 9);
    EXPECT_EQ(manager->_currentSelectedStateData.Get(), state.get()) << "the manager keeps its state";
    EXPECT_EQ(manager->GetCurrentLevelData().Get(), Level(1).Get());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("does not list"), std::string::npos) << log.Errors()[0];
}

TEST_F(LevelLoadingTest, TheFirstFrameActivatesOnlyTheChosenLayoutThenArmsParkingForIt) {
    Choose(2);  // 'Ring Road', layout 1
    world.CreateObject("LevelSetter")->AddComponent<LevelSetter>();
    LevelGroupController* layouts[] = {Group("Layout0", 0), Group("Layout1", 1), Group("Layout3", 3)};
    // Each layout has its parking holder with one group whose number is the layout's.
    std::vector<ParkingPointsManager*> groups;
    // The holder sits on the layout object and its group on a child, so both are inactive in the
    // scene until the checker activates that layout.
    for (LevelGroupController* layout : layouts) {
        engine::GameObject* g = world.CreateObject("Parking");
        g->transform().SetParent(&layout->transform());
        auto* group = g->AddComponent<ParkingPointsManager>();
        group->managerID = layout->myLevelIndex;
        layout->gameObject().AddComponent<ParkingHolder>()->myParking = {group};
        groups.push_back(group);
    }
    // The handler's references are set before the first frame, when its Start runs. Activation has
    // to come before arming: until the checker has run, the three layouts and their parking
    // holders are inactive.
    engine::GameObject* loader = world.CreateObject("LevelLoader");
    auto* checker = loader->AddComponent<LevelIndexChecker>();
    checker->levelGroupControllers = {layouts[0], layouts[1], layouts[2]};
    auto* parking = loader->AddComponent<ParkingPointManagerController>();
    auto* handler = loader->AddComponent<LevelCallHierarchyHandler>();
    handler->levelIndexChecker = checker;
    handler->parkingPointManagerController = parking;
    Frames(1);

    EXPECT_FALSE(layouts[0]->gameObject().activeSelf());
    EXPECT_TRUE(layouts[1]->gameObject().activeSelf());
    EXPECT_FALSE(layouts[2]->gameObject().activeSelf());
    EXPECT_EQ(checker->receivedIndex, 1);
    ASSERT_EQ(parking->parkingPointsManagers.size(), 1u) << "only the activated layout's holder is armed";
    EXPECT_EQ(parking->parkingPointsManagers[0].Get(), groups[1]);
}

TEST_F(LevelLoadingTest, ALayoutNumberUsedTwiceKeepsTheFirstGroupAndAMissingOneBuildsNothing) {
    LogLines log;
    Choose(2);  // layout 1
    world.CreateObject("LevelSetter")->AddComponent<LevelSetter>();
    LevelGroupController* first = Group("First", 1);
    LevelGroupController* repeat = Group("Repeat", 1);
    auto* checker = world.CreateObject("Checker")->AddComponent<LevelIndexChecker>();
    checker->levelGroupControllers = {first, repeat};
    // Both steps are called by hand, without a handler or a frame. List order decides between
    // equal numbers, and the later group is left inactive and reported.
    checker->SetLevelIndex();
    checker->LoadLevel();
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_FALSE(repeat->gameObject().activeSelf());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("repeats level index 1"), std::string::npos) << log.Errors()[0];

    // LoadLevel takes the setter's number afresh, so receivedIndex becomes 5 without another
    // SetLevelIndex. Number 5 matches neither group, which adds a second error to the one for the
    // repeat.
    LevelSetter::GetInstance()->receivedLevelID = 5;
    checker->LoadLevel();
    EXPECT_EQ(checker->receivedIndex, 5);
    EXPECT_EQ(log.Errors().size(), 2u) << "no group for layout 5 is reported";
}

TEST_F(LevelLoadingTest, CompletingALevelStoresItsIndex) {
    auto* getter = world.CreateObject("LevelGetter")->AddComponent<LevelGetter>();
    // Calling done at once lets the completion run to its end inside OnLevelCompleteCall, so the
    // stored key can be read on the next line.
    events->calculateLevelComplete.Add([](int, const GameEvent::Continuation& done) { done(); });
    Frames(1);
    events->OnLevelCompleteCall(4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::LevelIndexTitle, -1), 4);
    getter->SetEnabled(false);
    events->OnLevelCompleteCall(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::LevelIndexTitle, -1), 4)
        << "a disabled getter stores nothing";
}

// The spawn point choice and the vehicle built there; the vehicle prefabs come from a small
// content folder of this test.
class VehicleSpawnTest : public LevelLoadingTest {
protected:
    // Notes the old content root, then writes two minimal prefabs, each a root object tagged
    // Player, and makes their folder the root. The process id in the folder name keeps test
    // processes running at the same time apart.
    void SetUp() override {
        savedRoot_ = engine::AssetDatabase::ContentRoot();
        root_ = fs::temp_directory_path() / ("zen-spawn-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "prefabs");
        for (const char* name : {"Hatchback", "Jeep"})
            std::ofstream(root_ / "prefabs" / (std::string(name) + ".json"))
                << R"({"name": ")" << name << R"(", "root": {"name": ")" << name << R"(", "tag": "Player"}})";
        engine::AssetDatabase::SetContentRoot(root_.string());
    }
    // The root goes back before the folder is deleted, so it does not point at a missing folder.
    void TearDown() override {
        engine::AssetDatabase::SetContentRoot(savedRoot_);
        fs::remove_all(root_);
    }

    // Places the point after parenting it, with yaw in degrees about the vertical axis. The spawn
    // search matches id against the level's layout number and passes over points with another tag.
    engine::GameObject* Point(const std::string& name, const glm::vec3& at, float yaw, int id,
                              const std::string& tag = "SpawnPoint", engine::GameObject* parent = nullptr) {
        engine::GameObject* g = world.CreateObject(name);
        if (parent) g->transform().SetParent(&parent->transform());
        g->SetTag(tag);
        g->transform().SetPositionAndRotation(at, glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
        g->AddComponent<VehicleSpawnPoint>()->id = id;
        return g;
    }
    // The spawn system as the scene carries it; created last, so its Awake builds the vehicle.
    VehicleSpawner* Spawn(engine::GameObject* authoredPoint = nullptr,
                          std::vector<VehicleSpawnPoint*> authoredList = {}) {
        // The object is kept inactive while its components are added and wired, and
        // SetActive(true) lets them wake. The vehicle is built within that call, so the level
        // choice, the points and a garage must exist before Spawn, and a test can read the result
        // without running a frame.
        engine::GameObject* g = world.CreateObject("VehicleSpawn");
        g->SetActive(false);
        auto* spawner = g->AddComponent<VehicleSpawner>();
        spawner->defaultVehicle = "Hatchback";
        auto* points = g->AddComponent<VehicleSpawnPointManager>();
        points->selectedSpawnPoint = authoredPoint;
        for (VehicleSpawnPoint* p : authoredList) points->spawnPoints.emplace_back(p);
        auto* hierarchy = g->AddComponent<VehicleSpawnSystemHierarchy>();
        hierarchy->vehicleSpawner = spawner;
        hierarchy->vehicleSpawnPointManager = points;
        manager_ = points;
        g->SetActive(true);
        return spawner;
    }

    VehicleSpawnPointManager* manager_ = nullptr;
    std::string savedRoot_;
    fs::path root_;
};

TEST_F(VehicleSpawnTest, TheVehicleStartsAtTheSpawnPointOfTheLevelsIndexTurnedLikeIt) {
    // No LevelSetter is created in the spawn tests; the choice left on the shared records is
    // enough to give layout 3.
    Choose(1);  // layout 3
    engine::GameObject* layout = world.CreateObject("Layout3");
    layout->SetActive(false);
    // Three decoys surround the right point: 'Other' has the wrong id, 'Untagged' has the right id
    // but not the tag, and 'AlsoMine' matches in full but was created later.
    Point("Other", {0, 0, 0}, 0, 1);
    Point("Untagged", {9, 0, 9}, 0, 3, "Untagged");
    engine::GameObject* mine = Point("Mine", {10, 0.5f, -20}, 90, 3, "SpawnPoint", layout);
    Point("AlsoMine", {50, 0, 50}, 0, 3);
    VehicleSpawner* spawner = Spawn();

    EXPECT_EQ(manager_->selectedSpawnPoint.Get(), mine)
        << "the first tagged point with the level's index, also inside an inactive layout";
    engine::GameObject* car = spawner->instantiatedSelectedVehicle.Get();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->name(), "Hatchback") << "no garage choice: the default vehicle";
    EXPECT_NEAR(glm::distance(car->transform().position(), glm::vec3(10, 0.5f, -20)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::degrees(glm::angle(car->transform().rotation())), 90.0f, 1e-3f);
}

TEST_F(VehicleSpawnTest, WithoutAMatchingPointOrWithAnAuthoredListTheAuthoredPointIsUsed) {
    Choose(2);  // layout 1
    engine::GameObject* authored = Point("Authored", {1, 0, 2}, 0, 9, "Untagged");
    // This tagged point has id 0 while the level needs 1, so the search finds nothing and the
    // authored point stays, although its own id is 9.
    Point("ForLayout0", {5, 0, 5}, 0, 0);
    Spawn(authored);
    EXPECT_EQ(manager_->selectedSpawnPoint.Get(), authored) << "no point serves layout 1";

    engine::GameObject* listed = Point("Listed", {7, 0, 7}, 0, 1);
    Point("Found", {8, 0, 8}, 0, 1);
    // 'Listed' and 'Found' both have id 1 and the tag, so a search would have a match to choose.
    // Spawn makes a second system here, and manager_ now refers to that one.
    Spawn(authored, {listed->GetComponent<VehicleSpawnPoint>()});
    EXPECT_EQ(manager_->selectedSpawnPoint.Get(), authored) << "an authored list means no search at all";
}

// Offers a prefab name through ISelectedVehicleSource. The test does not wire it to the spawner,
// which finds it by itself and prefers its name to defaultVehicle.
struct Garage : engine::Component, ISelectedVehicleSource {
    std::string prefab;
    std::string SelectedVehiclePrefab() const override { return prefab; }
};

TEST_F(VehicleSpawnTest, TheGaragesChoiceIsBuiltAndWithoutAPointNothingIs) {
    LogLines log;
    Choose(0);
    world.CreateObject("Garage")->AddComponent<Garage>()->prefab = "Jeep";
    Point("Start", {0, 0, 0}, 0, 0);
    VehicleSpawner* spawner = Spawn();
    ASSERT_NE(spawner->instantiatedSelectedVehicle.Get(), nullptr);
    EXPECT_EQ(spawner->instantiatedSelectedVehicle->name(), "Jeep");
    EXPECT_EQ(spawner->selectedVehicleItem, "Jeep");

    // With a null point the spawner logs an error and builds nothing, and the earlier vehicle is
    // still the one it holds.
    spawner->SpawnSelectedVehicle(nullptr);
    EXPECT_EQ(spawner->instantiatedSelectedVehicle->name(), "Jeep") << "the built vehicle stays";
    EXPECT_FALSE(log.Errors().empty());
}

}  // namespace
