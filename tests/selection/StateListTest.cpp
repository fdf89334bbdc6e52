// The state screen inside the main menu's views: one card per state, locked states shown but not
// pressable and opened as soon as they unlock, the current state's card highlighted, and a picked
// state opening the level screen with that state's levels.

#include "engine/ui/UIView.h"
#include "menu/MainMenuFlow.h"
#include "selection/StateCardHighlighter.h"
#include "selection/StateLister.h"
#include "selection/StateToggleHandler.h"
#include "tests/selection/SelectionFixture.h"

namespace selection_test {
namespace {

class StateListTest : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        states = {MakeState("Delhi", 0, {"Open Ground", "Market Road"}),
                  MakeState("Goa", 1, {"Beach Road", "Harbour", "Fort"}, {0}, true),
                  MakeState("Punjab", 2, {"Fields", "Highway"}, {0}, false)};
        StartManager();
        // The menu's five views (EUIName positions), the two selection screens inside theirs.
        ui->world.BeginBatch();
        flow = ui->world.CreateObject("MainMenu")->AddComponent<MainMenuFlow>();
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* view = ui->Object("View" + std::to_string(i));
            engine::ui::RectTransform::Of(*view).StretchToParent();
            views.push_back(view->AddComponent<engine::ui::UIView>());
            views.back()->animationTime = 0;
            flow->mainMenuViews.emplace_back(views.back());
        }
        flow->mainMenu = views[4];
        ui->world.EndBatch();
        Screen("ui/StateSelection", &views[2]->gameObject());
        Screen("ui/LevelSelection", &views[3]->gameObject());
        MainMenuCommunicator::UIViewToLoad() = 2;  // open on the state list
        Frames(3);
    }
    std::vector<StateSelectionUI*> StateCards() { return Cards<StateSelectionUI>(); }
    StateCardHighlighter* Highlighter() { return ui->world.FindObjectOfType<StateCardHighlighter>(); }

    MainMenuFlow* flow = nullptr;
    std::vector<engine::ui::UIView*> views;
};

TEST_F(StateListTest, ShowsEveryStateAndLetsOnlyUnlockedOnesBePressed) {
    const std::vector<StateSelectionUI*> cards = StateCards();
    ASSERT_EQ(cards.size(), 3u);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(TextOf(cards[i]->stateName.Get()), states[i]->stateName) << i;
        EXPECT_EQ(cards[i]->preview->sprite, states[i]->icon) << i;
    }
    EXPECT_TRUE(cards[1]->levelSelectionButton->IsInteractable());
    EXPECT_FALSE(cards[2]->levelSelectionButton->IsInteractable());
    EXPECT_TRUE(cards[2]->lockIcon->activeSelf());

    Tap(cards[2]->gameObject());  // locked Punjab
    EXPECT_EQ(manager->GetCurrentStateName(), "Delhi");
    EXPECT_TRUE(views[2]->IsVisible());
}

TEST_F(StateListTest, AStateThatUnlocksOpensItsCardAtOnce) {
    StateSelectionUI* punjab = StateCards()[2];
    states[2]->UnlockState();
    EXPECT_TRUE(punjab->levelSelectionButton->IsInteractable());
    EXPECT_FALSE(punjab->lockIcon->activeSelf());
}

TEST_F(StateListTest, PickingAStateOpensTheLevelScreenWithItsLevels) {
    Tap(StateCards()[1]->gameObject());  // Goa
    EXPECT_EQ(manager->GetCurrentStateName(), "Goa");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("C_SelectedState"), 1);
    EXPECT_TRUE(views[3]->IsVisible());
    EXPECT_FALSE(views[2]->IsVisible());
    Frames(2);
    const std::vector<LevelSelectionUI*> levels = Cards<LevelSelectionUI>();
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0]->level().Get(), states[1]->levelInfos[0].Get());
    EXPECT_EQ(TextOf(ui->world.FindObjectOfType<StateToggleHandler>()->stateTest.Get()), "Goa");
}

TEST_F(StateListTest, TheCurrentStatesCardIsHighlighted) {
    StateCardHighlighter* highlighter = Highlighter();
    // The level screen's state switch is the button that changes the state.
    engine::ui::Button* toggle = ui->world.FindObjectOfType<StateToggleHandler>(true)->toggleButton.Get();
    highlighter->onStateChange = toggle;
    auto colours = [&] {
        std::vector<glm::vec4> c;
        for (StateSelectionUI* card : Cards<StateSelectionUI>(true)) c.push_back(card->highLightBg->color);
        return c;
    };
    const glm::vec4 on = highlighter->onSelectColor, off = highlighter->onDeSelectColor;
    EXPECT_EQ(colours(), (std::vector<glm::vec4>(3, off)));  // not yet: the cards have just been built
    Frames(30);  // half a second after the screen started
    EXPECT_EQ(colours(), (std::vector<glm::vec4>{on, off, off}));

    // The state switch clicked while the list shows (both on one screen in some menus).
    views[3]->Show(true);
    Frames(2);
    Tap(toggle->gameObject());  // on to Goa
    EXPECT_EQ(manager->GetCurrentStateName(), "Goa");
    Frames(1);
    EXPECT_EQ(colours(), (std::vector<glm::vec4>{off, on, off}));

    // Picking a state on the list and coming back: the screen shows the new choice again.
    flow->OpenPanel(EUIName::StateSelection);
    Tap(StateCards()[0]->gameObject());
    flow->OpenPanel(EUIName::StateSelection);
    EXPECT_EQ(colours(), (std::vector<glm::vec4>{on, off, off}));
}

TEST_F(StateListTest, ARebuiltListLeavesNoListenersBehind) {
    auto* lister = ui->world.FindObjectOfType<StateLister>();
    lister->Build();
    Frames(1);  // the first cards are destroyed now
    ASSERT_EQ(StateCards().size(), 3u);
    EXPECT_EQ(Highlighter()->GeneratedCardFiller.size(), 3u);
    states[2]->UnlockState();  // would reach destroyed cards if they had stayed subscribed
    EXPECT_TRUE(StateCards()[2]->levelSelectionButton->IsInteractable());
}

}  // namespace
}  // namespace selection_test
