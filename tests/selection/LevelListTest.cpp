// The level screen: one card per level of the current state with its picture, name, stars and
// lock; locked cards show everything but cannot be pressed; an open card goes through the
// interstitial chance and then selects the level and asks for its scene with the loading screen;
// the state switch rebuilds the list for the next state and shows its name.

#include <functional>

#include "engine/core/World.h"
#include "report/ReportStore.h"
#include "selection/ILevelSelectionAds.h"
#include "selection/StateToggleHandler.h"
#include "tests/selection/SelectionFixture.h"

namespace selection_test {
namespace {

// An ad controller that holds each interstitial request until the test lets it end.
class HeldAds : public engine::Component, public ILevelSelectionAds {
public:
    void BackToLevelsAd(std::function<void()> done) override {
        ++requests;
        pending = std::move(done);
    }
    int requests = 0;
    std::function<void()> pending;
};

class LevelListTest : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        states = {MakeState("Delhi", 0, {"Open Ground", "Market Road", "Ring Road", "Old City"}),
                  MakeState("Goa", 1, {"Beach Road", "Harbour", "Fort"})};
        StartManager();
        SetProgress(states[0]->levelInfos[0], true, 2);
        screen = Screen("ui/LevelSelection");
        Frames(3);  // built on its first frame, stars shown one per frame
    }
    std::vector<LevelSelectionUI*> LevelCards() { return Cards<LevelSelectionUI>(); }
    engine::GameObject& CardObject(int i) { return LevelCards()[static_cast<std::size_t>(i)]->gameObject(); }
    int LitStars(LevelSelectionUI* card) {
        int lit = 0;
        for (const auto& star : card->starController->allStars)
            if (star->starImage->color == glm::vec4(1)) ++lit;
        return lit;
    }

    engine::GameObject* screen = nullptr;
};

TEST_F(LevelListTest, ShowsEveryLevelOfTheCurrentStateInOrder) {
    const std::vector<LevelSelectionUI*> cards = LevelCards();
    ASSERT_EQ(cards.size(), 4u);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->level().Get(), states[0]->levelInfos[i].Get()) << i;
        EXPECT_EQ(TextOf(cards[i]->levelName.Get()), states[0]->levelInfos[i]->levelName) << i;
        EXPECT_EQ(cards[i]->levelImage->sprite, "pictures/Delhi/" + std::to_string(i)) << i;
    }
    EXPECT_EQ(LitStars(cards[0]), 2);
}

TEST_F(LevelListTest, ALockedCardShowsItsContentButCannotBePressed) {
    SetProgress(states[0]->levelInfos[3], false, 1);  // stars kept from before a reset
    screen->GetComponent<LevelLister>()->Build();     // a rebuilt list reads the stored records again
    Frames(3);
    LevelSelectionUI* locked = LevelCards()[3];
    EXPECT_EQ(TextOf(locked->levelName.Get()), "Old City");
    EXPECT_EQ(locked->levelImage->sprite, "pictures/Delhi/3");
    EXPECT_EQ(LitStars(locked), 1);
    EXPECT_FALSE(locked->levelSelectionButton->IsInteractable());
    EXPECT_TRUE(locked->lockIcon->activeSelf());
    EXPECT_FALSE(LevelCards()[0]->lockIcon->activeSelf());

    Tap(CardObject(1));  // "Market Road", locked
    EXPECT_FALSE(manager->GetCurrentLevelData());
    EXPECT_EQ(SceneLoader::Instance()->requestedSceneIndex(), -1);
}

TEST_F(LevelListTest, AListBuiltWhileHiddenShowsItsStarsWhenShown) {
    screen->SetActive(false);
    SetProgress(states[0]->levelInfos[1], true, 3);
    screen->GetComponent<LevelLister>()->Build();
    Frames(1);
    screen->SetActive(true);
    Frames(4);
    EXPECT_EQ(LitStars(LevelCards()[1]), 3);
    EXPECT_TRUE(LevelCards()[1]->levelSelectionButton->IsInteractable());
}

// A level with a stored drive report shows the small last-report button on its card; a press opens
// the report over the list (and does not pick the level).
TEST_F(LevelListTest, ACardShowsItsLevelsLastReportWhenOneIsStored) {
    report::DriveReport drive;
    drive.levelKey = states[0]->levelInfos[0]->SaveKey();
    drive.levelName = "Open Ground";
    drive.passed = true;
    drive.seconds = 41.0f;
    drive.path = {{0, 0}, {0, 30}};
    report::StoreLastReport(drive);
    screen->GetComponent<LevelLister>()->Build();
    Frames(3);
    const auto button = [&](int i) -> engine::GameObject* {
        for (engine::Transform* t : CardObject(i).transform().children())
            if (t->gameObject().name() == "LastReportButton") return &t->gameObject();
        return nullptr;
    };
    ASSERT_NE(button(0), nullptr);
    EXPECT_TRUE(button(0)->activeSelf());
    EXPECT_FALSE(button(2)->activeSelf()) << "no report stored for Ring Road";

    Tap(*button(0));
    Frames(30);
    engine::GameObject* panel = nullptr;
    for (engine::Transform* t : screen->transform().children())
        if (t->gameObject().name() == "ReportPanel") panel = &t->gameObject();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(manager->GetCurrentLevelData()) << "the card's own press is not taken";
    EXPECT_EQ(SceneLoader::Instance()->requestedSceneIndex(), -1);
}

TEST_F(LevelListTest, AnOpenCardSelectsItsLevelAndLoadsItsSceneBehindTheLoadingScreen) {
    Tap(CardObject(0));
    EXPECT_EQ(manager->GetCurrentLevelData().Get(), states[0]->levelInfos[0].Get());
    EXPECT_EQ(MainMenuCommunicator::imageLoad(), "pictures/Delhi/0");
    SceneLoader* loader = SceneLoader::Instance();
    EXPECT_EQ(loader->requestedSceneIndex(), 2);
    EXPECT_TRUE(loader->loadingScreenRequested());
}

TEST_F(LevelListTest, TheLevelLoadsOnlyOnceTheInterstitialIsOver) {
    auto* ads = ui->world.CreateObject("Ads")->AddComponent<HeldAds>();
    Tap(CardObject(0));
    Tap(CardObject(0));  // a second tap while the ad is up asks for nothing more
    EXPECT_EQ(ads->requests, 1);
    EXPECT_FALSE(manager->GetCurrentLevelData());
    EXPECT_EQ(SceneLoader::Instance()->requestedSceneIndex(), -1);

    auto done = ads->pending;
    done();  // closed
    done();  // and failed to load as well: only the first one counts
    EXPECT_EQ(manager->GetCurrentLevelData().Get(), states[0]->levelInfos[0].Get());
    EXPECT_EQ(SceneLoader::Instance()->requestedSceneIndex(), 2);
}

TEST_F(LevelListTest, AnAdEndingAfterTheListWasRebuiltLoadsNothing) {
    auto* ads = ui->world.CreateObject("Ads")->AddComponent<HeldAds>();
    Tap(CardObject(0));
    screen->GetComponent<LevelLister>()->Build();
    Frames(1);  // the old cards are gone
    ads->pending();
    EXPECT_EQ(SceneLoader::Instance()->requestedSceneIndex(), -1);
}

TEST_F(LevelListTest, OpeningTheTransitionSceneLeavesTheSceneAndPictureForIt) {
    LevelSelectionUI::OpenLoadingScene(2, "pictures/Delhi/1");
    EXPECT_EQ(MainMenuCommunicator::scenetLoad(), 2);
    EXPECT_EQ(MainMenuCommunicator::imageLoad(), "pictures/Delhi/1");
}

TEST_F(LevelListTest, TheStateSwitchRebuildsTheListForTheNextStateAndShowsItsName) {
    auto* toggle = screen->GetComponent<StateToggleHandler>();
    EXPECT_EQ(TextOf(toggle->stateTest.Get()), "Delhi");

    Tap(toggle->toggleButton->gameObject());
    Frames(1);
    std::vector<LevelSelectionUI*> cards = LevelCards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->level().Get(), states[1]->levelInfos[0].Get());
    EXPECT_EQ(TextOf(toggle->stateTest.Get()), "Goa");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("C_SelectedState"), 1);
    EXPECT_EQ(screen->transform().Find("LevelScroll/Viewport/Content")->childCount(), 3u);

    Tap(toggle->toggleButton->gameObject());  // wraps round to the first state
    Frames(1);
    EXPECT_EQ(LevelCards().size(), 4u);
    EXPECT_EQ(TextOf(toggle->stateTest.Get()), "Delhi");
}

}  // namespace
}  // namespace selection_test
