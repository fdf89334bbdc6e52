// Card rows and columns: children placed in sibling order with padding and spacing, the
// container sized to hold them, inactive children left out.

#include <gtest/gtest.h>

#include "screens/StackLayout.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::ui::RectTransform;

// Puts three items, 100, 200 and 100 wide and 50 high, under a container that carries the layout,
// then checks sizes and positions after one world step. SetUp runs no step itself, so a test can
// still change the layout or hide an item before the layout is applied. Positions are measured
// from the container's centre with y growing upwards.
class StackLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Neither 10 nor 300 is a fitted size in these tests, so a match proves the container was
        // resized.
        container = ui.Object("Row", nullptr, {0, 0}, {10, 300});
        layout = container->AddComponent<StackLayout>();
        layout->spacing = 10;
        layout->padding = {20, 30, 5, 15};  // left, right, top, bottom
        for (float w : {100.0f, 200.0f, 100.0f}) items.push_back(&RectTransform::Of(*ui.Object("Item", container, {0, 0}, {w, 50})));
    }
    RectTransform& Self() { return RectTransform::Of(*container); }

    uitest::UiScene ui{1280, 720};
    engine::GameObject* container = nullptr;
    StackLayout* layout = nullptr;
    std::vector<RectTransform*> items;
};

TEST_F(StackLayoutTest, RowRunsFromTheLeftEdgeAndFitsItsWidth) {
    ui.world.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(Self().size().x, 20 + 100 + 10 + 200 + 10 + 100 + 30);
    // The width is 480, so left is -240 and the item centres fall at -170, -10 and 150.
    const float left = -Self().size().x * 0.5f;  // the row's own centre is its origin
    const float centres[] = {20 + 50, 20 + 100 + 10 + 100, 20 + 100 + 10 + 200 + 10 + 50};
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_FLOAT_EQ(items[i]->transform().localPosition().x, left + centres[i]) << i;
        // The larger bottom padding pushes the items 5 above the centre line.
        EXPECT_FLOAT_EQ(items[i]->transform().localPosition().y, (15 - 5) * 0.5f) << i;
    }
}

TEST_F(StackLayoutTest, InactiveChildrenTakeNoRoom) {
    items[1]->gameObject().SetActive(false);
    ui.world.Step(1.0f / 60);
    // The hidden item takes one spacing with it: 260, not 270.
    EXPECT_FLOAT_EQ(Self().size().x, 20 + 100 + 10 + 100 + 30);
    EXPECT_FLOAT_EQ(items[2]->transform().localPosition().x, -Self().size().x * 0.5f + 20 + 100 + 10 + 50);
}

TEST_F(StackLayoutTest, ColumnRunsFromTheTopEdgeAndFitsItsHeight) {
    layout->direction = StackDirection::Vertical;
    ui.world.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(Self().size().y, 5 + 50 * 3 + 10 * 2 + 15);
    // The height is 190, so top is 95 and the centres fall at 65, 5 and -55.
    const float top = Self().size().y * 0.5f;
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_FLOAT_EQ(items[i]->transform().localPosition().y, top - (5 + 25 + 60.0f * static_cast<float>(i))) << i;
    EXPECT_FLOAT_EQ(items[0]->transform().localPosition().x, (20 - 30) * 0.5f);
}

TEST_F(StackLayoutTest, KeepsItsSizeWhenNotFitting) {
    layout->fitContent = false;
    ui.world.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(Self().size().x, 10);
}

}  // namespace
