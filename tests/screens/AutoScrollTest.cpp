// The level list's auto-scroll: where each card puts the content, the glide to a card and the
// enlarged card at its end, the scroll 0.05 s after the list is shown, and the highlighter.

#include <gtest/gtest.h>

#include <vector>

#include "progression/MenuHandOver.h"
#include "screens/AutoScrollComponent.h"
#include "screens/HighlightLevel.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::GameObject;
using engine::ui::RectTransform;

class AutoScrollTest : public ::testing::Test {
protected:
    // A 600-wide viewport over a row of `cards` cards 300 wide (content `contentWidth` wide).
    void Build(int cards, float contentWidth) {
        GameObject* view = ui.Object("Scroll", nullptr, {0, 0}, {600, 400});
        scrollRect = view->AddComponent<engine::ui::ScrollRect>();
        scrollRect->vertical = false;
        GameObject* contentObject = ui.Object("Content", view);
        content = &RectTransform::Of(*contentObject);
        content->SetAnchors({0, 0.5f}, {0, 0.5f});
        content->SetSizeDelta({contentWidth, 300});
        content->SetAnchoredPosition({contentWidth * 0.5f, 0});
        scrollRect->content = content;
        for (int i = 0; i < cards; ++i) this->cards.push_back(ui.Object("Card" + std::to_string(i), contentObject));
        highlighter = view->AddComponent<HighlightLevel>();
        highlighter->contentParent = contentObject;
        scroll = view->AddComponent<AutoScrollComponent>();
        scroll->scrollRect = scrollRect;
        scroll->scrollView = content;
        scroll->levelHighlighter = highlighter;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) ui.world.Step(1.0f / 60);
    }
    float X() const { return content->anchoredPosition().x; }
    float ScaleOf(int card) const { return cards[static_cast<std::size_t>(card)]->transform().localScale().x; }

    uitest::UiScene ui{1280, 720};
    engine::ui::ScrollRect* scrollRect = nullptr;
    RectTransform* content = nullptr;
    HighlightLevel* highlighter = nullptr;
    AutoScrollComponent* scroll = nullptr;
    std::vector<GameObject*> cards;
};

// Five cards in 1500 units seen through 600: s = 5 - 5 / 2.5 = 3 steps of 300 units.
TEST_F(AutoScrollTest, PositionsOfTheCardsSpreadTheScrollOverTheCardsBeyondOneViewport) {
    Build(5, 1500);
    struct Case {
        int card;
        float x;
    };
    for (const Case& c : {Case{0, 750}, Case{1, 450}, Case{2, 150}, Case{3, -150}, Case{4, -150}, Case{-1, 750},
                          Case{9, -150}})
        EXPECT_FLOAT_EQ(scroll->PositionOf(c.card), c.x) << "card " << c.card;
}

TEST_F(AutoScrollTest, AListThatFitsInTheViewportDoesNotScroll) {
    Build(2, 500);
    EXPECT_FLOAT_EQ(scroll->PositionOf(0), 250);
    EXPECT_FLOAT_EQ(scroll->PositionOf(1), 250);
}

TEST_F(AutoScrollTest, CountsTheActiveCardsWhenNoTotalIsGiven) {
    Build(5, 1500);
    EXPECT_EQ(scroll->ItemCount(), 5);
    cards[4]->SetActive(false);
    EXPECT_EQ(scroll->ItemCount(), 4);
    scroll->total = 7;
    EXPECT_EQ(scroll->ItemCount(), 7);
}

TEST_F(AutoScrollTest, GlidesFromThePreviousCardToTheTargetInHalfASecondThenEnlargesIt) {
    Build(5, 1500);
    Frames(40);  // the scroll to `element` that follows the list being shown is over
    scroll->ScrollTo(3);
    EXPECT_FLOAT_EQ(X(), scroll->PositionOf(2));  // starts one card before the target
    Frames(15);                                    // 0.25 s: half way
    EXPECT_NEAR(X(), (scroll->PositionOf(2) + scroll->PositionOf(3)) * 0.5f, 15.0f);
    EXPECT_FLOAT_EQ(ScaleOf(3), 1.0f);
    Frames(16);
    EXPECT_FALSE(scroll->isScrolling());
    EXPECT_FLOAT_EQ(X(), scroll->PositionOf(3));
    EXPECT_FLOAT_EQ(ScaleOf(3), HighlightLevel::kHighlightScale);
    EXPECT_EQ(highlighter->levelScaled(), 3);

    // A new scroll puts the enlarged card back first.
    scroll->ScrollTo(0);
    EXPECT_FLOAT_EQ(ScaleOf(3), 1.0f);
    EXPECT_FLOAT_EQ(X(), scroll->PositionOf(0));  // the card before the first is the first
    Frames(31);
    EXPECT_FLOAT_EQ(ScaleOf(0), HighlightLevel::kHighlightScale);
}

TEST_F(AutoScrollTest, ScrollsToItsElementShortlyAfterBeingShown) {
    ui.root->SetActive(false);
    Build(5, 1500);
    scroll->element = 2;
    Frames(1);
    ui.root->SetActive(true);
    Frames(2);  // 0.033 s: still waiting
    EXPECT_EQ(scroll->lastTarget(), -1);
    Frames(2);
    EXPECT_EQ(scroll->lastTarget(), 2);
    Frames(31);
    EXPECT_FLOAT_EQ(X(), scroll->PositionOf(2));
    EXPECT_FLOAT_EQ(ScaleOf(2), HighlightLevel::kHighlightScale);
}

TEST_F(AutoScrollTest, ResettingTheHandOverMakesTheListOpenOnTheLastUnlockedLevelAgain) {
    Script::LicenseLevel::MenuHandOver::LaskUnlockedLevel() = false;
    AutoScrollComponent::ResetLastLevelBoolean();
    EXPECT_TRUE(Script::LicenseLevel::MenuHandOver::LaskUnlockedLevel());
}

TEST_F(AutoScrollTest, HighlighterIgnoresMinusOneAndCardsThatDoNotExist) {
    Build(3, 900);
    highlighter->ScaleLevel(-1);
    EXPECT_EQ(highlighter->levelScaled(), -1);
    highlighter->ScaleLevel(5);  // remembered, nothing to enlarge
    EXPECT_EQ(highlighter->levelScaled(), 5);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(ScaleOf(i), 1.0f);
    highlighter->ScaleNormal();  // nothing to put back: no crash, no change
    highlighter->ScaleLevel(1);
    EXPECT_FLOAT_EQ(ScaleOf(1), HighlightLevel::kHighlightScale);
    EXPECT_FLOAT_EQ(cards[1]->transform().localScale().z, 1.0f);
    highlighter->ScaleNormal();
    EXPECT_FLOAT_EQ(ScaleOf(1), 1.0f);
}

}  // namespace
