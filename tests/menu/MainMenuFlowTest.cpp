// The main menu's views: which view a fresh start and a return from a level open, opening and
// leaving views, the first-run tutorial hook, and the state-name label.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"
#include "menu/MainMenuCommunicator.h"
#include "menu/MainMenuFlow.h"
#include "progression/LevelStateData.h"
#include "progression/LevelUnlockManager.h"
#include "shell/save/SaveKeys.h"
#include "tests/menu/MenuFixture.h"

namespace {

using engine::ui::UIView;
using Visibility = UIView::Visibility;

// What the flow reads when it starts has to be set before the first Step; after that a case calls
// the flow and looks at the views. A view's place in `views` is the number used in the
// expectations, from 0 for StreetSign to 4 for MainView.
class MainMenuFlowTest : public menutest::MenuFixture {
protected:
    // The menu as the scene builds it: five views (the main view last), all shown as authored.
    void Build() {
        // The batch holds back the start of the new components until EndBatch, so the flow finds
        // its view list, main view and listener already in place.
        world->BeginBatch();
        // The order matters: EUIName::WrittenTest opens view 1, StateSelection view 2 and
        // LevelSelection view 3. Moving a name changes what the numbers in the cases mean.
        const char* names[] = {"StreetSign", "WrittenTest", "StateSelection", "LevelSelection", "MainView"};
        for (const char* n : names) views.push_back(world->CreateObject(n)->AddComponent<UIView>());
        flow = world->CreateObject("MainMenuFlow")->AddComponent<MainMenuFlow>();
        for (UIView* v : views) flow->mainMenuViews.emplace_back(v);
        flow->mainMenu = views[4];
        // Decides where currentIndex rests while the main view is open: 2 with a state list, 3
        // without.
        flow->shouldHaveStateSelection = stateSelection;
        flow->onRunTutorial.AddListener([this] { ++tutorials; });
        world->EndBatch();
    }
    void StartMenu() {
        Build();
        Step();
    }
    // The views on screen (shown or showing).
    std::vector<int> Visible() const {
        // A view on its way out is not listed, so right after OpenPanel only the new view is left.
        std::vector<int> out;
        for (std::size_t i = 0; i < views.size(); ++i)
            if (views[i]->IsVisible()) out.push_back(static_cast<int>(i));
        return out;
    }

    // The world owns the views, so a case that replaces the world has to clear this list before
    // Build appends to it again.
    std::vector<UIView*> views;
    MainMenuFlow* flow = nullptr;
    // Read by Build, so a case has to set it before the menu starts.
    bool stateSelection = true;
    int tutorials = 0;
};

TEST_F(MainMenuFlowTest, AFreshStartShowsTheMainViewAloneAtOnce) {
    world->SetTimeScale(0.0f);  // left paused by the scene before
    StartMenu();
    EXPECT_EQ(Visible(), std::vector<int>{4});
    EXPECT_EQ(views[4]->visibility(), Visibility::Visible) << "no animation on the way in";
    EXPECT_EQ(world->timeScale(), 1.0f);
    // Not the view on screen, which is 4, but the first selection view, here the state list.
    EXPECT_EQ(flow->currentIndex, 2);
}

TEST_F(MainMenuFlowTest, ReturningFromALevelOpensTheLevelList) {
    // Has to come before StartMenu, because the flow picks its opening view while it starts.
    MainMenuCommunicator::SetPanelToLoad(EUIName::LevelSelection);
    StartMenu();
    EXPECT_EQ(Visible(), std::vector<int>{3});
    EXPECT_EQ(views[3]->visibility(), Visibility::Showing) << "animated";
    EXPECT_EQ(flow->currentIndex, 3);
    // Twenty frames are a third of a second, enough for the opening animation to finish.
    Step(20);
    EXPECT_EQ(views[3]->visibility(), Visibility::Visible);
    EXPECT_EQ(tutorials, 0) << "only a view opened by EUIName runs the tutorial";
}

TEST_F(MainMenuFlowTest, AViewThatDoesNotExistIsReportedAndTheMainViewShown) {
    // Five views take the indices 0 to 4, so 7 is out of range.
    MainMenuCommunicator::SetPanelToLoad(7);
    StartMenu();
    EXPECT_EQ(Visible(), std::vector<int>{4});
    EXPECT_EQ(Count(engine::LogLevel::Error, "there is no view 7"), 1);
}

TEST_F(MainMenuFlowTest, OpeningAViewHidesEveryOtherAndBackReturnsToTheMainView) {
    StartMenu();
    flow->OpenPanel(EUIName::StateSelection);
    EXPECT_EQ(Visible(), std::vector<int>{2});
    EXPECT_EQ(flow->currentIndex, 2);
    Step(20);
    flow->OpenPanel(EUIName::LevelSelection);
    EXPECT_EQ(Visible(), std::vector<int>{3});
    // Lets the level list finish opening, so that Back acts on a settled view.
    Step(20);
    flow->Back();
    EXPECT_EQ(views[3]->visibility(), Visibility::Hiding);
    EXPECT_EQ(views[4]->visibility(), Visibility::Showing);
    Step(20);
    EXPECT_EQ(Visible(), std::vector<int>{4});
}

TEST_F(MainMenuFlowTest, OpeningTheMainViewLeavesTheIndexOnTheFirstSelectionView) {
    for (const bool withStates : {true, false}) {
        SCOPED_TRACE(withStates ? "with a state list" : "levels only");
        // The old world goes first, since a plain assignment would build the new one while the old
        // one still lived. The list is cleared because otherwise views[4] would still point into
        // the destroyed world in the second round.
        world.reset();
        world = std::make_unique<engine::World>();
        views.clear();
        stateSelection = withStates;
        StartMenu();
        flow->OpenPanel(EUIName::WrittenTest);
        EXPECT_EQ(flow->currentIndex, 1);
        flow->OpenPanel(EUIName::MainMenu);
        EXPECT_EQ(Visible(), std::vector<int>{4});
        EXPECT_EQ(flow->currentIndex, withStates ? 2 : 3);
        // Moves the index off the expected value, so the check below proves that SelectLevel sets
        // it.
        flow->currentIndex = 0;
        flow->SelectLevel();
        EXPECT_EQ(flow->currentIndex, withStates ? 2 : 3);
    }
}

TEST_F(MainMenuFlowTest, TheTutorialViewRunsTheTutorialOnlyOnTheFirstRun) {
    StartMenu();
    flow->OpenPanel(EUIName::LevelSelection);
    EXPECT_EQ(tutorials, 0) << "not the tutorial view";
    flow->OpenPanel(EUIName::StateSelection);
    EXPECT_EQ(tutorials, 1);
    engine::PlayerPrefs::SetInt(SaveKeys::GameOpen, 1);  // the tutorial was closed once
    flow->OpenPanel(EUIName::StateSelection);
    EXPECT_EQ(tutorials, 1);
}

TEST_F(MainMenuFlowTest, LoadMenuFromGameShowsTheStateListAtOnce) {
    StartMenu();
    flow->LoadMenuFromGame();
    EXPECT_EQ(Visible(), std::vector<int>{2});
    EXPECT_EQ(views[2]->visibility(), Visibility::Visible);
}

TEST_F(MainMenuFlowTest, HideOtherViewsHidesEverythingForAnyViewButTheFirst) {
    StartMenu();
    flow->HideOtherViews(0);
    EXPECT_EQ(Visible(), std::vector<int>{4});
    // With 3 the main view goes too, and view 3 is not opened in its place.
    flow->HideOtherViews(3);
    EXPECT_TRUE(Visible().empty());
}

TEST_F(MainMenuFlowTest, TheStateNameLabelShowsTheCurrentState) {
    auto state = std::make_shared<Script::LicenseLevel::LevelStateData>();
    state->stateName = "Delhi";
    for (const char* name : {"Open Ground", "Market Road"}) {
        auto level = std::make_shared<Script::LicenseLevel::LicenseLevelDataScriptable>();
        level->levelName = name;
        state->levelInfos.emplace_back(level);
    }
    // The manager has its state before the menu is built, so it is there when the flow starts.
    world->BeginBatch();
    auto* manager = world->CreateObject("Levels")->AddComponent<Script::LicenseLevel::LevelUnlockManager>();
    manager->levelInfos = {Script::LicenseLevel::LevelUnlockManager::StateRef(state)};
    world->EndBatch();
    auto* label = world->CreateObject("StateName")->AddComponent<engine::ui::Text>();
    Build();
    // Set after Build's batch has ended but before the first frame, in time for the flow to fill
    // it.
    flow->stateNameText = label;
    Step();
    StepSeconds(0.15f);
    EXPECT_EQ(label->text, "Delhi");
}

}  // namespace
