// Coming back to the level list from a level: once the loading panel goes, the list glides to
// the level the player is at and enlarges it — after a failed level the last level of the
// unbroken run of unlocked levels, after a passed one the level it opened (levelIndex + 1).

#include "screens/AutoScrollComponent.h"
#include "screens/HighlightLevel.h"
#include "selection/CurrentLevelComponent.h"
#include "tests/selection/SelectionFixture.h"

namespace selection_test {
namespace {

class ReturnToLevelListTest : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        states = {MakeState("Delhi", 0, {"L0", "L1", "L2", "L3", "L4", "L5", "L6", "L7"})};
        StartManager();
        screen = Screen("ui/LevelSelection");
        scroll = screen->GetComponentInChildren<AutoScrollComponent>();
        highlighter = screen->GetComponentInChildren<HighlightLevel>();
        Frames(40);  // built, laid out, and the opening scroll to the first card is over
    }
    // Unlocks exactly the levels at these positions.
    void Unlocked(const std::vector<int>& positions) {
        for (std::size_t i = 0; i < states[0]->levelInfos.size(); ++i) SetProgress(states[0]->levelInfos[i], false, 0);
        for (int p : positions) SetProgress(states[0]->levelInfos[static_cast<std::size_t>(p)], true, 0);
    }
    float ContentX() const { return scroll->scrollView->anchoredPosition().x; }

    engine::GameObject* screen = nullptr;
    AutoScrollComponent* scroll = nullptr;
    HighlightLevel* highlighter = nullptr;
};

TEST_F(ReturnToLevelListTest, ScrollsToTheLevelTheResultScreenLeft) {
    struct Case {
        const char* what;
        bool lastUnlocked;  // the hand-over's LaskUnlockedLevel
        int levelToLoad;    // the hand-over's LeveltoLoad
        std::vector<int> unlocked;
        int target;
    };
    const Case cases[] = {
        {"failed: end of the unlocked run", true, 0, {0, 1, 2, 3}, 3},
        {"failed: a gap ends the run", true, 0, {0, 1, 2, 5}, 2},
        {"failed: only the first level open", true, 6, {0}, 0},
        {"passed level 4: on to level 5", false, 4 + 1, {0, 1, 2, 3, 4, 5}, 5},
        {"passed the last level: past the end", false, 7 + 1, {0, 1, 2, 3, 4, 5, 6, 7}, 8},
    };
    for (const Case& c : cases) {
        Unlocked(c.unlocked);
        MainMenuCommunicator::LaskUnlockedLevel() = c.lastUnlocked;
        MainMenuCommunicator::LeveltoLoad() = c.levelToLoad;
        EXPECT_EQ(CurrentLevelComponent::TargetLevel(), c.target) << c.what;
        ProgressComponent::onLoadingPanelDeactivate().Raise();
        EXPECT_EQ(scroll->lastTarget(), c.target) << c.what;
        Frames(31);
        EXPECT_FLOAT_EQ(ContentX(), scroll->PositionOf(c.target)) << c.what;
        EXPECT_EQ(highlighter->levelScaled(), c.target) << c.what;
        const std::size_t cards = screen->transform().Find("LevelScroll/Viewport/Content")->childCount();
        for (std::size_t i = 0; i < cards; ++i)
            EXPECT_FLOAT_EQ(highlighter->contentParent->transform().GetChild(i)->localScale().x,
                            static_cast<int>(i) == c.target ? HighlightLevel::kHighlightScale : 1.0f)
                << c.what << ", card " << i;
    }
}

TEST_F(ReturnToLevelListTest, AListThatIsNotShowingDoesNotReact) {
    Unlocked({0, 1, 2, 3});
    screen->SetActive(false);
    ProgressComponent::onLoadingPanelDeactivate().Raise();
    EXPECT_EQ(scroll->lastTarget(), 0);  // still the opening scroll's card
    screen->SetActive(true);
    ProgressComponent::onLoadingPanelDeactivate().Raise();
    EXPECT_EQ(scroll->lastTarget(), 3);
}

TEST_F(ReturnToLevelListTest, NoOpenLevelScrollsToTheStartAndEnlargesNothing) {
    Unlocked({});
    EXPECT_EQ(CurrentLevelComponent::TargetLevel(), -1);
    ProgressComponent::onLoadingPanelDeactivate().Raise();
    Frames(31);
    EXPECT_FLOAT_EQ(ContentX(), scroll->PositionOf(0));
    EXPECT_EQ(highlighter->contentParent->transform().GetChild(0)->localScale().x, 1.0f);
}

}  // namespace
}  // namespace selection_test
