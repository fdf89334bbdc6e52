// The on-screen controls of the driving screen (the ui/DrivingControls prefab) writing into the
// player's input: pedals, steering in its three styles, the layouts for each hand, the setting
// that hides them, the seat that binds the player to the level's car.
#include <gtest/gtest.h>

#include <cmath>

#include "ControlsFixture.h"
#include "controls/ControlsDimmer.h"
#include "controls/MobileUI.h"
#include "controls/PlayerSeat.h"
#include "engine/input/Accelerometer.h"
#include "engine/physics/Rigidbody.h"
#include "core/GameManager.h"
#include "shell/localization/LocText.h"
#include "engine/ui/CanvasGroup.h"
#include "vehicle/ICarControl.h"

namespace controls_test {
namespace {

using Read = float (CarControllerInput::*)() const;

// Runs each pedal with a finger and with the mouse. The value has to stay 1 while the pointer is
// held, wherever it goes, and return to 0 on release even though the release happens away from the
// pedal.
TEST_F(ControlsFixture, PedalsHoldTheirValueUntilTheFingerLiftsEvenAfterSlidingOff) {
    LoadAll();
    MyMobileInputControl* layout = Layout();
    const struct {
        const char* name;
        engine::ui::PressButton* pedal;
        // A pointer to the getter lets one loop read a different input value for each pedal.
        Read value;
    } pedals[] = {{"accelerator", layout->AccelerationBtn.Get(), &CarControllerInput::Acceleration},
                  {"brake", layout->BrakeReverseBtn.Get(), &CarControllerInput::BrakeCommand}};
    for (const auto& p : pedals)
        for (int pointer : {kFinger, kMouse}) {
            SCOPED_TRACE(std::string(p.name) + (pointer == kMouse ? " with the mouse" : " with a finger"));
            const glm::vec2 at = Centre(p.pedal);
            Down(at, pointer);
            Step();
            EXPECT_FLOAT_EQ((player->*p.value)(), 1.0f);
            // The offset is far enough to leave the pedal, so a control that followed hovering
            // instead of the press would drop to 0 here.
            Move(at + glm::vec2(-420, 260), pointer);  // slid off onto the road
            Step();
            EXPECT_FLOAT_EQ((player->*p.value)(), 1.0f);
            Up(at + glm::vec2(-420, 260), pointer);
            Step();
            EXPECT_FLOAT_EQ((player->*p.value)(), 0.0f);
        }
}

// The pointer goes down once and up once, so the change from -1 to 1 comes from the move alone.
// Unlike a pedal, a steering button must give up its press when the pointer slides to its
// neighbour.
TEST_F(ControlsFixture, SlidingFromTheLeftSteeringButtonToTheRightOneSteersRightWithoutLifting) {
    LoadAll();
    MyMobileInputControl* layout = Layout();
    const glm::vec2 left = Centre(layout->LeftSteerBtn.Get()), right = Centre(layout->RightSteerBtn.Get());
    for (int pointer : {kFinger, kMouse}) {
        SCOPED_TRACE(pointer == kMouse ? "mouse" : "finger");
        Down(left, pointer);
        Step();
        EXPECT_FLOAT_EQ(player->TargetHorizontal(), -1.0f);
        Move(right, pointer);
        Step();
        EXPECT_FLOAT_EQ(player->TargetHorizontal(), 1.0f);
        Up(right, pointer);
        Step();
        EXPECT_FLOAT_EQ(player->TargetHorizontal(), 0.0f);
    }
    // Follows the mouse loop, whose button was released, so this move is pure hovering and must
    // not steer.
    Move(left, kMouse);  // a mouse passing over a button without its button held
    Step();
    EXPECT_FLOAT_EQ(player->TargetHorizontal(), 0.0f);
}

// Covers both directions: the keys reach the player's input, and the on-screen buttons take their
// pressed tint although no pointer touches them.
TEST_F(ControlsFixture, KeysDriveTooAndTheOnScreenPedalsShowThem) {
    LoadAll();
    MyMobileInputControl* layout = Layout();
    keyboard->SetKey(SDL_SCANCODE_W, true);
    keyboard->SetKey(SDL_SCANCODE_A, true);
    Step();
    EXPECT_FLOAT_EQ(player->Acceleration(), 1.0f);
    EXPECT_FLOAT_EQ(player->TargetHorizontal(), -1.0f);
    const auto* art = layout->AccelerationBtn->targetGraphic.Get();
    EXPECT_EQ(art->tint(), layout->AccelerationBtn->pressedColor) << "the pedal looks pressed";
    EXPECT_EQ(layout->LeftSteerBtn->targetGraphic->tint(), layout->LeftSteerBtn->pressedColor);
    keyboard->SetKey(SDL_SCANCODE_W, false);
    keyboard->SetKey(SDL_SCANCODE_A, false);
    Step();
    // The tint must return with the key's release, otherwise the pedal would look stuck.
    EXPECT_EQ(art->tint(), layout->AccelerationBtn->normalColor);
}

// Checks who owns the steering in turn: the keys while the wheel rests, the hand while it is held,
// the wheel until it has returned to its centre, and then the keys again.
TEST_F(ControlsFixture, TheWheelSteersWhileHeldAndLeavesTheKeysAloneOnceItIsBackAtRest) {
    LoadAll();
    manager->SetSteerType(EInputSteerType::Steer);
    Step();
    engine::SteerWheelUI* wheel = Layout()->SteerWheelUI.Get();
    ASSERT_TRUE(wheel->isActiveAndEnabled());
    // Keys steer while the wheel is left alone, and the wheel shows it.
    keyboard->SetKey(SDL_SCANCODE_D, true);
    // Horizontal() is checked beside its target, so the wait gives the smoothed value time to
    // arrive at full lock.
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(player->TargetHorizontal(), 1.0f);
    EXPECT_FLOAT_EQ(player->Horizontal(), 1.0f);
    // A clockwise turn is negative about z, and the angle is read back in the range 0 to 360. Full
    // right lock at 200 degrees therefore reads as 160.
    EXPECT_NEAR(wheel->transform().localEulerAngles().z, 360.0f - wheel->MaxSteerWheelAngle, 0.05f);
    keyboard->SetKey(SDL_SCANCODE_D, false);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(player->TargetHorizontal(), 0.0f);
    // A quarter turn clockwise by hand: 90 of 200 degrees to the right.
    const glm::vec2 c = Centre(wheel);
    // A point on a circle of 110 units round the wheel's centre, with angles counted anticlockwise
    // from the right: 90 is the top of the rim and 0 its right side.
    const auto rim = [&](float deg) { return c + 110.0f * glm::vec2(std::cos(glm::radians(deg)), std::sin(glm::radians(deg))); };
    Down(rim(90));
    Step();
    // Nine moves of 10 degrees each, from the top to the right side, follow the rim as a hand
    // would and add up to the quarter turn. 90 / 200 gives the 0.45 expected below.
    for (float a = 80; a >= 0; a -= 10) {
        Move(rim(a));
        Step();
    }
    EXPECT_NEAR(player->TargetHorizontal(), 0.45f, 1e-3f);
    // Releasing at 90 degrees with a return speed of 420 degrees per second takes 90 / 420, about
    // 0.21 s, so the 0.3 s wait is enough.
    Up(rim(0));
    // Back at 420 degrees per second: centred within 0.25 s, and the centre is written.
    StepSeconds(0.3f);
    EXPECT_FALSE(wheel->IsSteering());
    EXPECT_FLOAT_EQ(player->TargetHorizontal(), 0.0f);
    // A wheel that kept writing its centre after coming to rest would override this key in later
    // frames.
    keyboard->SetKey(SDL_SCANCODE_A, true);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(player->TargetHorizontal(), -1.0f) << "the resting wheel does not hold the steering at 0";
}

TEST_F(ControlsFixture, TiltSteersBeyondTheDeadZoneAndReachesFullLockAtFiftyDegrees) {
    // The sensor is added before the controls load, so it is present when tilt steering is chosen.
    auto* sensor = input->AddDevice<engine::input::Accelerometer>();
    LoadAll();
    manager->SetSteerType(EInputSteerType::Tilt);
    Step();
    const struct {
        float tilt, steer;
    } cases[] = {{0, 0}, {4, 0}, {-4.9f, 0}, {27.5f, 0.5f}, {-16.25f, -0.25f}, {50, 1}, {-50, -1}, {80, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tilt);
        // The sideways part of the reading stands for tilt / 90, so 27.5 degrees is fed in as
        // about 0.306.
        sensor->SetAcceleration({c.tilt / 90.0f, 0.0f, -1.0f});
        Step(2);
        EXPECT_NEAR(player->TargetHorizontal(), c.steer, 1e-3f);
        // The layout's own axis must agree with the value the player's input received.
        EXPECT_NEAR(Layout()->HorizontalAxis(), c.steer, 1e-3f);
    }
}

// No sensor is added here. Tilt steering without a reading must not write 0 over the key's value.
TEST_F(ControlsFixture, WithoutAnAccelerometerTiltLeavesTheSteeringToTheKeys) {
    LoadAll();
    manager->SetSteerType(EInputSteerType::Tilt);
    keyboard->SetKey(SDL_SCANCODE_D, true);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(player->TargetHorizontal(), 1.0f);
}

// Starts at buttons and takes three taps to come back to them. After each tap it compares the
// manager, the settings in memory, the stored text and the visible controls, so a step that is
// applied but not saved is caught.
TEST_F(ControlsFixture, TheSteeringToggleCyclesTheStylesShowingEachOnesControlsAndStoresEveryStep) {
    LoadAll();
    MyMobileInputControl* layout = Layout();
    const auto shown = [](const engine::Component* c) { return c->gameObject().activeInHierarchy(); };
    const struct {
        EInputSteerType style;
        // The wheel comes with the indicator lever, and the other two styles with the signal
        // buttons. Tilt also swaps the pedals for its own pair.
        bool buttons, wheel, lever, signalButtons, tiltPedals;
    } steps[] = {{EInputSteerType::Steer, false, true, true, false, false},
                 {EInputSteerType::Tilt, false, false, false, true, true},
                 {EInputSteerType::Button, true, false, false, true, false}};
    // The table's order holds only from this starting style, so a different default stops the test
    // here instead of failing in each row.
    ASSERT_EQ(manager->InputSteerType(), EInputSteerType::Button);
    for (const auto& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.style));
        TapOn(manager->steerToggleBtn.Get());
        Step();
        EXPECT_EQ(manager->InputSteerType(), s.style);
        EXPECT_EQ(GameSetting::ControlsSave().steerType, s.style);
        // Reads the raw preference text, because the check above would pass on a change made in
        // memory alone.
        const std::string stored = engine::PlayerPrefs::GetString("ControlsSaveKey");
        EXPECT_NE(stored.find("\"steerType\":" + std::to_string(static_cast<int>(s.style))), std::string::npos) << stored;
        EXPECT_EQ(shown(layout->LeftSteerBtn.Get()), s.buttons);
        EXPECT_EQ(shown(layout->RightSteerBtn.Get()), s.buttons);
        EXPECT_EQ(shown(layout->SteerWheelUI.Get()), s.wheel);
        EXPECT_EQ(shown(layout->sideLight.Get()), s.lever);
        EXPECT_EQ(shown(layout->sideLightLeft.Get()), s.signalButtons);
        EXPECT_EQ(shown(layout->tiltAccelerationBtn.Get()), s.tiltPedals);
        EXPECT_EQ(shown(layout->tiltBrakeBtn.Get()), s.tiltPedals);
        // The ordinary accelerator and the tilt one must not show together, nor both be missing.
        EXPECT_EQ(shown(layout->AccelerationBtn.Get()), !s.tiltPedals);
    }
}

TEST_F(ControlsFixture, TheLeftHandedLayoutMirrorsTheRightHandedOne) {
    LoadAll();
    ASSERT_FALSE(manager->LeftControl());
    MyMobileInputControl* right = manager->rightControlUI.Get();
    MyMobileInputControl* left = manager->leftControlUI.Get();
    ASSERT_TRUE(right->gameObject().activeInHierarchy());
    // Pairs that mirror each other; the arrows keep their sides, so they swap places.
    const struct {
        const char* name;
        const engine::Component* right;
        const engine::Component* left;
    } pairs[] = {{"accelerator", right->AccelerationBtn.Get(), left->AccelerationBtn.Get()},
                 {"brake", right->BrakeReverseBtn.Get(), left->BrakeReverseBtn.Get()},
                 {"tilt accelerator", right->tiltAccelerationBtn.Get(), left->tiltAccelerationBtn.Get()},
                 {"tilt brake", right->tiltBrakeBtn.Get(), left->tiltBrakeBtn.Get()},
                 {"wheel", right->SteerWheelUI.Get(), left->SteerWheelUI.Get()},
                 {"left arrow / right arrow", right->LeftSteerBtn.Get(), left->RightSteerBtn.Get()},
                 {"right arrow / left arrow", right->RightSteerBtn.Get(), left->LeftSteerBtn.Get()},
                 {"signal buttons", right->sideLightLeft.Get(), left->sideLightRight.Get()},
                 {"gear lever", right->gearSystem->CurrentLever(), nullptr}};
    // The right-handed positions are taken before the toggle, while that layout is still the one
    // on screen.
    glm::vec2 before[std::size(pairs)];
    for (std::size_t i = 0; i < std::size(pairs); ++i) before[i] = Centre(pairs[i].right);
    TapOn(manager->leftHandControlToggleBtn.Get());
    Step();
    EXPECT_TRUE(manager->LeftControl());
    EXPECT_TRUE(GameSetting::ControlsSave().leftHanded);
    EXPECT_TRUE(left->gameObject().activeInHierarchy());
    EXPECT_FALSE(right->gameObject().activeInHierarchy());
    for (std::size_t i = 0; i < std::size(pairs); ++i) {
        SCOPED_TRACE(pairs[i].name);
        // The null entry is the gear lever. The left layout's current lever is looked up after the
        // switch, when that layout is in use.
        const engine::Component* mirrored = pairs[i].left ? pairs[i].left : left->gearSystem->CurrentLever();
        const glm::vec2 after = Centre(mirrored);
        // Mirrored about the middle of a screen 1280 wide: a control centred at x = 200 belongs at
        // 1080, at the same height.
        EXPECT_NEAR(after.x, 1280.0f - before[i].x, 0.01f);
        EXPECT_NEAR(after.y, before[i].y, 0.01f);
    }
    // The indicator stalk sits on the wheel's left in both layouts (a flick down is the left signal).
    EXPECT_LT(Centre(left->sideLight.Get()).x, Centre(left->SteerWheelUI.Get()).x);
    EXPECT_LT(Centre(right->sideLight.Get()).x, Centre(right->SteerWheelUI.Get()).x);
}

// Follows the setting through its three ways in: the hide button, the H key and the show button.
// The panel and the show button swap places when the controls are hidden, so there is a way back.
TEST_F(ControlsFixture, TheHideSettingRemovesTheControlsAndIsStoredWhileKeysKeepDriving) {
    LoadAll();
    auto* ui = controls->GetComponent<MobileUI>();
    engine::GameObject* panel = ui->panel.Get();
    ASSERT_TRUE(panel->activeInHierarchy()) << "shown by default";
    EXPECT_FALSE(ui->showControlsBtn->gameObject().activeInHierarchy());
    // Hidden while the accelerator is held: the pedal lets go.
    Down(Centre(Layout()->AccelerationBtn.Get()));
    Step();
    ASSERT_FLOAT_EQ(player->Acceleration(), 1.0f);
    TapOn(ui->hideControlsBtn.Get());
    Step();
    EXPECT_FALSE(panel->activeInHierarchy());
    // The finger has not lifted at this point. Without a release on hiding, the car would go on
    // accelerating with no visible pedal to let go of.
    EXPECT_FLOAT_EQ(player->Acceleration(), 0.0f);
    EXPECT_TRUE(ui->showControlsBtn->gameObject().activeInHierarchy());
    EXPECT_NE(engine::PlayerPrefs::GetString(OnScreenControlsSave::kSaveKey).find("\"showOnScreenControls\":false"),
              std::string::npos);
    // Ends the press that outlived its pedal, so the key tested next is the only source of
    // acceleration.
    Up(glm::vec2(0, 0));
    keyboard->SetKey(SDL_SCANCODE_W, true);
    Step();
    EXPECT_FLOAT_EQ(player->Acceleration(), 1.0f) << "keys drive without the on-screen controls";
    keyboard->SetKey(SDL_SCANCODE_W, false);
    Key(SDL_SCANCODE_H);
    EXPECT_TRUE(panel->activeInHierarchy()) << "H shows them again";
    EXPECT_TRUE(OnScreenControlsSave::Shared().showOnScreenControls);
    Key(SDL_SCANCODE_H);
    EXPECT_FALSE(panel->activeInHierarchy());
    TapOn(ui->showControlsBtn.Get());
    Step();
    EXPECT_TRUE(panel->activeInHierarchy());
}

// Two facts decide whether the panel shows: whether a touch was seen, and the player's own choice.
// The first finger brings the panel up, but once the player has hidden it a further touch must
// not.
TEST_F(ControlsFixture, OnADesktopNeverTouchedTheControlsStartHiddenAndTheFirstTouchShowsAndPressesThem) {
    touchScreen = false;
    LoadAll();
    auto* ui = controls->GetComponent<MobileUI>();
    ASSERT_FALSE(ui->panel->activeInHierarchy()) << "keys and a gamepad drive; nothing covers the road";
    EXPECT_TRUE(ui->showControlsBtn->gameObject().activeInHierarchy()) << "the way to show them stays";
    // The position is read while the panel is hidden, so the later press can land where the pedal
    // is going to appear.
    const glm::vec2 pedal = Centre(Layout()->AccelerationBtn.Get());
    Down(pedal, kMouse);  // a mouse click on the road is no touch
    Step();
    EXPECT_FALSE(ui->panel->activeInHierarchy());
    EXPECT_FLOAT_EQ(player->Acceleration(), 0.0f);
    Up(pedal, kMouse);
    // Showing the panel and pressing the pedal must come from the same touch. If the panel
    // appeared too late for that touch, acceleration would still be 0 after this step.
    Down(pedal);  // the first finger: the controls come up under it, and it presses the pedal
    Step();
    EXPECT_TRUE(ui->panel->activeInHierarchy());
    EXPECT_FLOAT_EQ(player->Acceleration(), 1.0f);
    Up(pedal);
    Step();
    EXPECT_TRUE(OnScreenControlsSave::Shared().touchSeen);
    // Hidden by the player: a later touch leaves them hidden, and the choice is stored.
    TapOn(ui->hideControlsBtn.Get());
    Step();
    ASSERT_FALSE(ui->panel->activeInHierarchy());
    Tap(pedal);
    Step();
    EXPECT_FALSE(ui->panel->activeInHierarchy());
    // Both facts must be in the store, since the next start needs them to keep the panel hidden on
    // a machine already known to have touch.
    const std::string stored = engine::PlayerPrefs::GetString(OnScreenControlsSave::kSaveKey);
    EXPECT_NE(stored.find("\"touchSeen\":true"), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"showOnScreenControls\":false"), std::string::npos) << stored;
}

// Showing the controls by key must not count as a touch, so touchSeen stays false while the panel
// is up.
TEST_F(ControlsFixture, HWithoutAnyTouchShowsTheControlsOnADesktop) {
    touchScreen = false;
    LoadAll();
    auto* ui = controls->GetComponent<MobileUI>();
    ASSERT_FALSE(ui->panel->activeInHierarchy());
    Key(SDL_SCANCODE_H);
    EXPECT_TRUE(ui->panel->activeInHierarchy());
    EXPECT_FALSE(OnScreenControlsSave::Shared().touchSeen);
}

// The caption child of a control, and the text it shows.
const engine::GameObject* Caption(const engine::Component* control) {
    // Looks at direct children only and takes the first match. A missing caption gives null, which
    // the caller has to check.
    for (const engine::Transform* child : control->transform().children())
        if (child->gameObject().name() == "Caption") return &child->gameObject();
    return nullptr;
}
std::string Shown(const engine::GameObject* g) {
    // Accepts null, so a missing object or text yields a readable placeholder in the failure
    // message instead of a crash.
    const auto* text = g ? g->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
    return text ? text->text : std::string("(no label)");
}

// Goes through both layouts although just one of them is on screen, then checks that the toggle
// texts follow a change of each setting.
TEST_F(ControlsFixture, PedalsAndBothPairsOfArrowsAreLabelledAndTheTogglesNameWhatTheySet) {
    LoadAll();
    for (MyMobileInputControl* layout : {manager->rightControlUI.Get(), manager->leftControlUI.Get()}) {
        SCOPED_TRACE(layout->name());
        const struct {
            const engine::Component* control;
            const char* label;
        } cases[] = {{layout->AccelerationBtn.Get(), "Accelerator"}, {layout->BrakeReverseBtn.Get(), "Brake"},
                     {layout->tiltAccelerationBtn.Get(), "Accelerator"}, {layout->tiltBrakeBtn.Get(), "Brake"},
                     {layout->LeftSteerBtn.Get(), "Steering"}, {layout->sideLightLeft.Get(), "Indicators"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.control->name());
            const engine::GameObject* caption = Caption(c.control);
            // Ends the test on null, which is why the same captions can be dereferenced without a
            // check further down.
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(Shown(caption), c.label);
            // The caption sits above its control, not over the button next to it.
            EXPECT_GT(Centre(*caption).y, Centre(c.control).y);
        }
        // A pair's caption is centred over the pair.
        const glm::vec2 steer = (Centre(layout->LeftSteerBtn.Get()) + Centre(layout->RightSteerBtn.Get())) * 0.5f;
        const glm::vec2 signal = (Centre(layout->sideLightLeft.Get()) + Centre(layout->sideLightRight.Get())) * 0.5f;
        // The caption belongs to the left button of the pair but is centred on the midpoint of
        // both: for arrows at x = 100 and 200 it should sit at 150.
        EXPECT_NEAR(Centre(*Caption(layout->LeftSteerBtn.Get())).x, steer.x, 0.5f);
        EXPECT_NEAR(Centre(*Caption(layout->sideLightLeft.Get())).x, signal.x, 0.5f);
    }
    EXPECT_EQ(manager->leftHandControlToggleText->text, "Layout: right hand");
    EXPECT_EQ(manager->steerToggleText->text, "Steering: buttons");
    EXPECT_EQ(manager->gearToggleText->text, "Gearbox: auto");
    // The three toggles are tapped before a single step, so one setting's change must not undo or
    // delay the text of another.
    TapOn(manager->gearToggleBtn.Get());
    TapOn(manager->steerToggleBtn.Get());
    TapOn(manager->leftHandControlToggleBtn.Get());
    Step();
    EXPECT_EQ(manager->leftHandControlToggleText->text, "Layout: left hand");
    EXPECT_EQ(manager->steerToggleText->text, "Steering: wheel");
    EXPECT_EQ(manager->gearToggleText->text, "Gearbox: manual");
}

// Two separate causes dim the controls, a pause and a finished level, and they have to be tracked
// apart. No step runs between a call and its check, so the group must change within the call
// itself.
TEST_F(ControlsFixture, TheControlsDimAndLetTouchesThroughWhilePausedAndAfterTheLevelUntilAReset) {
    // The level's events have to exist before LoadAll, so that the controls can find them while
    // loading.
    world->CreateObject("LevelServices")->AddComponent<GameEvent>();
    auto* level = world->Find("LevelServices")->AddComponent<GlobalTrafficRuleEventHandler>();
    LoadAll();
    Step();
    auto* group = controls->GetComponent<engine::ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // Both conditions are needed: controls that look normal but ignore touches, or dimmed ones
    // that still accept them, would be wrong.
    const auto bright = [&] { return group->alpha == 1.0f && group->blocksRaycasts; };
    EXPECT_TRUE(bright());
    GameManager::Pause(true);
    EXPECT_LT(group->alpha, 0.5f);
    EXPECT_FALSE(group->blocksRaycasts);
    GameManager::Pause(false);
    EXPECT_TRUE(bright());
    level->onLevelCompleteInstant.Raise(EGameState::LevelFailed);
    EXPECT_LT(group->alpha, 0.5f);
    // Pausing and resuming on a failed level must not brighten the controls, which a plain "resume
    // means bright" rule would do.
    GameManager::Pause(true);
    GameManager::Pause(false);
    EXPECT_LT(group->alpha, 0.5f) << "the failed panel is still up";
    GameEvent::Instance()->onResetLevelEvent.Raise();
    EXPECT_TRUE(bright()) << "a continue from the checkpoint drives on";
}

// The touch is noted first, so the panel is hidden by the stored choice and not merely by the
// default for a machine without touch.
TEST_F(ControlsFixture, HiddenControlsStayHiddenInTheNextLevel) {
    OnScreenControlsSave::Shared().NoteTouch();
    OnScreenControlsSave::Shared().SetShowOnScreenControls(false);
    // Drops the instance in memory. Otherwise the check would pass on the value just set, even if
    // nothing had been stored.
    OnScreenControlsSave::ResetShared();  // the next run reads the store
    LoadAll();
    EXPECT_FALSE(controls->GetComponent<MobileUI>()->panel->activeInHierarchy());
}

// Loads the controls before the car, the reverse of what most tests here rely on. The player's
// input is inactive by then, so something other than the input itself has to notice the car and
// bind it.
TEST_F(ControlsFixture, ACarBuiltAfterTheControlsIsTakenOverByThePlayer) {
    LoadControls();
    EXPECT_FALSE(player->IsInitialized());
    EXPECT_FALSE(player->gameObject().activeSelf()) << "an unbound input switches itself off";
    LoadCar();
    Step();
    EXPECT_TRUE(player->IsInitialized());
    EXPECT_EQ(player->Car(), car);
    // The cast turns the player into the interface pointer that the car holds, so both sides
    // compare the same type.
    EXPECT_EQ(car->CarControl(), static_cast<ICarControl*>(player));
    // A reloaded level builds a new car: the player moves to it.
    engine::Destroy(&car->gameObject());
    // Lets the destruction finish before the replacement is built, so the player first loses its
    // car and then has to bind to the new one.
    Step();
    LoadCar();
    Step();
    EXPECT_EQ(player->Car(), car);
    EXPECT_EQ(car->CarControl(), static_cast<ICarControl*>(player));
}

// A car that already has a control must keep it when the player's controls arrive, and the
// player's input stays unbound.
TEST_F(ControlsFixture, ACarWithItsOwnDriverIsLeftToIt) {
    LoadCar();
    struct Script : engine::Component, ICarControl {
        float Acceleration() const override { return 0.3f; }
        float BrakeReverse() const override { return 0; }
        float Horizontal() const override { return 0; }
        float Pitch() const override { return 0; }
        bool HandBrake() const override { return false; }
        bool Boost() const override { return false; }
    };
    auto* script = car->gameObject().AddComponent<Script>();
    // Assigned before the controls load. In the other order the player could already have taken
    // the car.
    car->SetCarControl(script);
    LoadControls();
    Step();
    EXPECT_FALSE(player->IsInitialized());
    EXPECT_EQ(car->CarControl(), static_cast<ICarControl*>(script));
}

// Both outcomes must freeze the body at once, as no step runs between the event and the check.
TEST_F(ControlsFixture, AFinishedLevelFreezesTheCarWhateverTheOutcome) {
    for (EGameState outcome : {EGameState::LevelFailed, EGameState::LevelSuccess}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        // Rebuilds the fixture by hand to give each outcome a new world. The calls stay paired:
        // this one undoes the framework's SetUp or the previous round's, and the framework's own
        // TearDown matches the last SetUp.
        TearDown();
        SetUp();
        auto* level = world->CreateObject("LevelServices")->AddComponent<GlobalTrafficRuleEventHandler>();
        LoadAll();
        auto* body = car->GetComponent<engine::Rigidbody>();
        // Makes sure the body moves freely first, so the final check can't pass on a car that was
        // frozen from the start.
        ASSERT_FALSE(body->isKinematic());
        level->onLevelFinish.Raise(outcome);
        EXPECT_TRUE(body->isKinematic());
    }
}

}  // namespace
}  // namespace controls_test
