// The gear lever of the driving screen: slots, the knob's drag, the two gearbox modes, and the
// lever staying in step with gears chosen by keys.
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "controls/GearKnobController.h"
#include "controls/GearPointHolder.h"
#include "controls/GearValueGetter.h"

namespace controls_test {
namespace {

class GearLeverTest : public ControlsFixture {
protected:
    GearValueGetter* Lever() const { return Layout()->gearSystem->CurrentLever(); }
    GearPointHolder* Slot(int gear) const { return Lever()->SlotOf(gear); }
    GearKnobController* Knob() const { return Lever()->_gearKnobController.Get(); }
    // The gear of the slot the knob sits in (-99 when it is in none).
    int KnobGear() const {
        engine::Transform* parent = Knob()->transform().parent();
        const auto* slot = parent ? parent->gameObject().GetComponent<GearPointHolder>() : nullptr;
        return slot ? slot->gearIndex : -99;
    }
    void TapSlot(int gear) {
        TapOn(Slot(gear));
        Step();
    }
    // Drags the knob from where it is to a screen point and lets go there.
    void DragKnobTo(glm::vec2 to) {
        const glm::vec2 from = Centre(Knob());
        Down(from);
        Move(from + glm::vec2(0, (to.y > from.y ? 1 : -1) * 15));
        Move(to);
        Up(to);
        Step();
    }
    void ToggleMode() {
        TapOn(manager->gearToggleBtn.Get());
        Step();
    }
};

TEST_F(GearLeverTest, EveryLevelStartsInNeutralAndATappedSlotPutsTheCarInItsGear) {
    LoadAll();
    EXPECT_EQ(car->CurrentGear(), 0);
    EXPECT_EQ(KnobGear(), 0);
    for (int gear : {1, -1, 0, 1}) {
        SCOPED_TRACE(gear);
        TapSlot(gear);
        EXPECT_EQ(car->CurrentGear(), gear);
        EXPECT_EQ(KnobGear(), gear);
        EXPECT_FALSE(car->Gearbox.AutomaticGearBox) << "the lever's gear, not the car's own choice";
    }
}

TEST_F(GearLeverTest, TheLeverShowsTheGearAKeySelected) {
    LoadAll();
    Key(SDL_SCANCODE_LSHIFT);  // next gear
    EXPECT_EQ(car->CurrentGear(), 1);
    EXPECT_EQ(KnobGear(), 1) << "Auto: D";
    StepSeconds(0.4f);  // the shift time
    Key(SDL_SCANCODE_RSHIFT);
    ASSERT_EQ(car->CurrentGear(), 2);
    EXPECT_EQ(KnobGear(), 1) << "the Auto lever's highest slot stands for every forward gear";
    EXPECT_EQ(GearTypeManager::CurrentIndex(), 2);
    ToggleMode();  // Manual: the H gate has a slot for second
    EXPECT_EQ(KnobGear(), 2);
    EXPECT_EQ(car->CurrentGear(), 2);
    StepSeconds(0.4f);
    Key(SDL_SCANCODE_LCTRL);  // previous gear
    EXPECT_EQ(car->CurrentGear(), 1);
    EXPECT_EQ(KnobGear(), 1);
    StepSeconds(0.4f);
    Key(SDL_SCANCODE_LCTRL);
    StepSeconds(0.4f);
    Key(SDL_SCANCODE_LCTRL);
    EXPECT_EQ(car->CurrentGear(), -1);
    EXPECT_EQ(KnobGear(), -1);
    EXPECT_TRUE(Layout()->mirrorHandler->mirrorInputGetter.front()->objectToChangeState->activeSelf())
        << "reverse by key shows the mirrors too";
}

TEST_F(GearLeverTest, TheKnobDroppedBetweenTwoSlotsGoesToTheOneListedFirst) {
    LoadAll();
    // The Auto gate lists R, N, D from top to bottom.
    const struct {
        int a, b, expected;
    } cases[] = {{0, 1, 0}, {-1, 0, -1}, {1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + "/" + std::to_string(c.b));
        TapSlot(c.a == c.expected ? c.b : c.a);  // start away from the winner
        const glm::vec2 between = (Centre(Slot(c.a)) + Centre(Slot(c.b))) * 0.5f;
        DragKnobTo(between);
        EXPECT_EQ(KnobGear(), c.expected);
        EXPECT_EQ(car->CurrentGear(), c.expected);
        EXPECT_TRUE(Knob()->Icon->raycastTarget) << "the knob catches the pointer again";
        EXPECT_EQ(Centre(Knob()), Centre(Slot(c.expected))) << "and sits in its slot";
    }
}

TEST_F(GearLeverTest, DraggingTheKnobAcrossTheGateSelectsTheNearestSlotInsideTheGate) {
    LoadAll();
    ToggleMode();  // Manual
    ASSERT_EQ(manager->gearManager1->CurrentGearType(), EGearType::Manual);
    DragKnobTo(Centre(Slot(3)) + glm::vec2(6, -9));
    EXPECT_EQ(car->CurrentGear(), 3);
    // Far beyond the gate: the knob stops at its edge, by fifth.
    DragKnobTo(Centre(Slot(5)) + glm::vec2(300, 300));
    EXPECT_EQ(car->CurrentGear(), 5);
    EXPECT_EQ(KnobGear(), 5);
}

TEST_F(GearLeverTest, TappingTheSlotTheKnobIsInDeliversTheGearAgainButTheCarDoesNotChange) {
    LoadAll();
    TapSlot(1);
    int delivered = 0, carChanges = 0;
    Layout()->onGearChanged.AddListener([&](int g) {
        EXPECT_EQ(g, 1);
        ++delivered;
    });
    car->OnChangeGearAction.Add([&](int) { ++carChanges; });
    TapSlot(1);  // the knob sits on it: the press goes through the knob to its slot
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(carChanges, 0);
    EXPECT_EQ(car->CurrentGear(), 1);
}

TEST_F(GearLeverTest, TogglingTheGearboxModeTwiceReturnsToTheFirstAndStoresEachStep) {
    LoadAll();
    const auto stored = [] { return engine::PlayerPrefs::GetString("ControlsSaveKey"); };
    ASSERT_EQ(GameSetting::ControlsSave().gearType, EGearType::Automation);
    ToggleMode();
    EXPECT_EQ(GameSetting::ControlsSave().gearType, EGearType::Manual);
    EXPECT_NE(stored().find("\"gearType\":1"), std::string::npos) << stored();
    EXPECT_EQ(Lever()->maxGear, 5);
    EXPECT_TRUE(Lever()->gameObject().activeInHierarchy());
    ToggleMode();
    EXPECT_EQ(GameSetting::ControlsSave().gearType, EGearType::Automation);
    EXPECT_NE(stored().find("\"gearType\":0"), std::string::npos) << stored();
    EXPECT_EQ(Lever()->maxGear, 1);
    // Only the mode's lever shows.
    int shown = 0;
    for (const GearTypeProfile& p : Layout()->gearSystem->gearTypeValueProviderList)
        shown += p.gearValueGetter->gameObject().activeInHierarchy() ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

TEST_F(GearLeverTest, AGearAboveTheNewLeversHighestIsShownClampedAndKeptByTheCar) {
    LoadAll();
    ToggleMode();
    TapSlot(4);
    ASSERT_EQ(car->CurrentGear(), 4);
    ToggleMode();  // back to Auto: R N D
    EXPECT_EQ(Lever()->GearIndex, 1);
    EXPECT_EQ(KnobGear(), 1);
    EXPECT_EQ(car->CurrentGear(), 4) << "switching the mode does not shift by itself";
    TapSlot(1);
    EXPECT_EQ(car->CurrentGear(), 1);
}

TEST_F(GearLeverTest, AKnobHiddenInMidDragGoesBackToItsSlotWithoutAGearChange) {
    LoadAll();
    TapSlot(1);
    const glm::vec2 from = Centre(Knob());
    Down(from);
    Move(from + glm::vec2(0, 40));
    ASSERT_TRUE(Knob()->IsDragging());
    GearKnobController* knob = Knob();
    Tap(Centre(manager->leftHandControlToggleBtn.Get()), kFinger + 1);  // a second finger switches hands
    Step();
    EXPECT_FALSE(knob->IsDragging());
    EXPECT_EQ(knob->transform().parent()->gameObject().GetComponent<GearPointHolder>()->gearIndex, 1);
    EXPECT_TRUE(knob->Icon->raycastTarget);
    Up(from + glm::vec2(0, 40));
    Step();
    EXPECT_EQ(car->CurrentGear(), 1);
}

TEST_F(GearLeverTest, BothHandsShowTheSameGear) {
    LoadAll();
    TapSlot(-1);
    TapOn(manager->leftHandControlToggleBtn.Get());
    Step();
    ASSERT_TRUE(manager->LeftControl());
    EXPECT_EQ(KnobGear(), -1);
    EXPECT_EQ(car->CurrentGear(), -1);
}

}  // namespace
}  // namespace controls_test
