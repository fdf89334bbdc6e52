// PressButton: contact semantics for pedals and steering buttons, with fingers and the mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/PressButton.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::ui::EventSystem;
using engine::ui::PressButton;

// An arbitrary id that differs from the mouse's. The tests run the same gestures with both because
// a finger and a mouse follow different contact rules.
constexpr int kFinger = 3;
constexpr int kMouse = EventSystem::kMouseLeft;

// Two 120-unit buttons placed 300 units apart, which leaves 180 units of empty scene between them,
// so one point cannot touch both. Their listeners write to one shared log, so a test can check the
// order of events across the two buttons as well as within one.
struct Buttons {
    uitest::UiScene ui;
    PressButton* left = nullptr;
    PressButton* right = nullptr;
    std::vector<std::string> log;

    Buttons() {
        left = Make("Left", {-150, 0});
        right = Make("Right", {150, 0});
    }
    PressButton* Make(const std::string& name, glm::vec2 at) {
        auto* b = ui.Box(name, nullptr, at, {120, 120})->AddComponent<PressButton>();
        // The name is captured by copy because the parameter is a reference to a temporary that is
        // gone once the constructor moves on. The captured this ties the listeners to the address
        // of this Buttons, so it must stay where it was built.
        b->onPointerDown.AddListener([this, name] { log.push_back(name + ":down"); });
        b->onPointerUp.AddListener([this, name] { log.push_back(name + ":up"); });
        b->onPointerEnter.AddListener([this, name] { log.push_back(name + ":enter"); });
        b->onPointerExit.AddListener([this, name] { log.push_back(name + ":exit"); });
        return b;
    }
    glm::vec2 At(glm::vec2 p) const { return ui.At(p); }
    void Frame() { ui.world.Step(1.0f / 60); }
    // Hands over the log and leaves it empty, so each expectation covers only what happened since
    // the previous Take.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

TEST(PressButtonTest, APressStaysUntilItsPointerLiftsWhereverThePointerWent) {
    for (int pointer : {kFinger, kMouse}) {
        SCOPED_TRACE(pointer);
        Buttons b;
        // Nothing has hovered here before, so the pointer arrives and presses in one go and enter
        // is logged ahead of down, for the mouse as well as the finger.
        b.ui.events->InjectPointerDown(pointer, b.At({-150, 0}));
        EXPECT_TRUE(b.left->isPressed());
        b.ui.events->InjectPointerMove(pointer, b.At({-150, 250}));  // slid off onto the scene
        b.Frame();
        EXPECT_TRUE(b.left->isPressed()) << "sliding off does not let go of a pedal";
        b.ui.events->InjectPointerUp(pointer, b.At({-150, 250}));
        b.Frame();
        EXPECT_FALSE(b.left->isPressed());
        // Contact and press end separately: exit comes with the slide off the button, up only with
        // the lift 250 units above it.
        EXPECT_EQ(b.Take(), (std::vector<std::string>{"Left:enter", "Left:down", "Left:exit", "Left:up"}));
    }
}

TEST(PressButtonTest, ContactFollowsAFingerSlidingFromOneButtonToTheOther) {
    Buttons b;
    b.ui.events->InjectPointerDown(kFinger, b.At({-150, 0}));
    b.ui.events->InjectPointerMove(kFinger, b.At({150, 0}));
    b.ui.events->InjectPointerUp(kFinger, b.At({150, 0}));
    // The press stays with the button it began on, so Left gets the up although the finger lifts
    // over Right, and Right sees contact without a down or up of its own. Right's exit arrives
    // with the lift itself, since no frame is stepped in this test.
    EXPECT_EQ(b.Take(), (std::vector<std::string>{"Left:enter", "Left:down", "Left:exit", "Right:enter", "Left:up",
                                                  "Right:exit"}));
}

TEST(PressButtonTest, AHoveringMouseIsNoContactButADraggingOneIs) {
    Buttons b;
    b.ui.events->InjectPointerMove(kMouse, b.At({-150, 0}));
    b.Frame();
    EXPECT_TRUE(b.Take().empty()) << "hovering steers nothing";
    b.ui.events->InjectPointerDown(kMouse, b.At({-150, 0}));
    b.ui.events->InjectPointerMove(kMouse, b.At({150, 0}));
    // The mouse already rests on Left when it goes down, so down is logged before enter, the
    // reverse of a press that arrives from nowhere. As with a finger, dragging on gives Right an
    // enter but no down.
    EXPECT_EQ(b.Take(), (std::vector<std::string>{"Left:down", "Left:enter", "Left:exit", "Right:enter"}));
    // Let go over the right button: its press belonged to the left one, so the right one only
    // learns of it on its next frame.
    b.ui.events->InjectPointerUp(kMouse, b.At({150, 0}));
    EXPECT_EQ(b.Take(), (std::vector<std::string>{"Left:up"}));
    EXPECT_TRUE(b.right->inContact());
    b.Frame();
    EXPECT_FALSE(b.right->inContact());
    EXPECT_EQ(b.Take(), (std::vector<std::string>{"Right:exit"}));
}

TEST(PressButtonTest, AButtonHiddenOrDisabledWhileHeldLetsGo) {
    for (bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hidden" : "disabled");
        Buttons b;
        b.ui.events->InjectPointerDown(kFinger, b.At({-150, 0}));
        // Drops the enter and down of the press, so the check below sees nothing but the release.
        b.Take();
        if (hide)
            b.left->gameObject().SetActive(false);
        else
            b.left->SetEnabled(false);
        EXPECT_FALSE(b.left->isPressed());
        EXPECT_FALSE(b.left->inContact());
        // No frame runs between hiding or disabling and this check, so the button has to let go
        // inside that call. Up precedes exit here, whereas sliding off gives exit first.
        EXPECT_EQ(b.Take(), (std::vector<std::string>{"Left:up", "Left:exit"}));
        b.ui.events->InjectPointerUp(kFinger, b.At({-150, 0}));
        EXPECT_TRUE(b.Take().empty()) << "the late lift is not a second release";
    }
}

TEST(PressButtonTest, TwoFingersOnOneButtonMakeOnePressThatEndsWithTheLast) {
    Buttons b;
    // Both points lie on Left, 10 units either side of its middle, under separate pointer ids.
    b.ui.events->InjectPointerDown(1, b.At({-160, 0}));
    b.ui.events->InjectPointerDown(2, b.At({-140, 0}));
    b.ui.events->InjectPointerUp(1, b.At({-160, 0}));
    EXPECT_TRUE(b.left->isPressed());
    b.ui.events->InjectPointerUp(2, b.At({-140, 0}));
    // Four entries for two fingers: the second touch repeats neither enter nor down, and the first
    // lift logs nothing because the other finger still holds the button.
    EXPECT_EQ(b.Take(), (std::vector<std::string>{"Left:enter", "Left:down", "Left:up", "Left:exit"}));
}

TEST(PressButtonTest, AHeldButtonShowsItsPressedColourAndItsPictureShrinks) {
    Buttons b;
    engine::GameObject* art = b.ui.Box("Art", &b.left->gameObject(), {0, 0}, {100, 100});
    // The look is applied to targetGraphic. Pointing it at a child lets the picture shrink while
    // the button's own transform, and with it the area that takes touches, stays at scale 1.
    b.left->targetGraphic = art->GetComponent<engine::ui::Image>();
    b.ui.events->InjectPointerDown(kFinger, b.At({-150, 0}));
    EXPECT_EQ(art->GetComponent<engine::ui::Image>()->tint(), b.left->pressedColor);
    EXPECT_FLOAT_EQ(art->transform().localScale().x, b.left->pressedScale);
    EXPECT_FLOAT_EQ(b.left->transform().localScale().x, 1.0f) << "the hit area keeps its size";
    // The finger lifts before SetHeldLook is tried, so the look is asked for with no pointer on
    // the button.
    b.ui.events->InjectPointerUp(kFinger, b.At({-150, 0}));
    b.left->SetHeldLook(true);  // a key presses what it stands for
    EXPECT_FLOAT_EQ(art->transform().localScale().x, b.left->pressedScale);
    b.left->SetHeldLook(false);
    EXPECT_FLOAT_EQ(art->transform().localScale().x, 1.0f);
}

}  // namespace
