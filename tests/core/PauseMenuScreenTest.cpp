// The pause panel as the game's content builds it (content/prefabs/ui/PauseMenu.json): pausing
// while it is shown, the back key and the resume button, the sliders writing the stored settings
// and their read-outs, the control read-outs, the ways out, and its place on the screen.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/ControlSettingUI.h"
#include "core/ISceneFlow.h"
#include "shell/panels/TweenedPanel.h"
#include "engine/core/Time.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "tests/core/CoreUiFixture.h"
#include "tests/core/ScreenPrefab.h"

namespace {

using engine::GameObject;
using engine::ui::RectTransform;
using screentest::Child;
using screentest::Named;

// Closing needs the same wait as opening, because the tests look at the panel only after its
// animation has run out.
constexpr int kPanelFrames = 20;  // the panel's animation (0.25 s) and its backdrop fade, and a little more

using coretest::FakeSceneFlow;

// Works on the real prefab instead of hand-made widgets, so the object names used below are part
// of the contract with the content: renaming one there breaks these tests.
class PauseMenuScreenTest : public coretest::CoreUiFixture {
protected:
    // The screen size is set before the prefab is built, so every tap position and bound starts
    // from 1280 by 720. A failed ASSERT here ends the test before its body runs, which keeps the
    // bodies from using a null menu or panel.
    void SetUp() override {
        CoreUiFixture::SetUp();
        engine::ui::Canvas::SetScreenSize(1280, 720);
        menu = screentest::BuildPrefab(world(), "ui/PauseMenu", "pause");
        ASSERT_NE(menu, nullptr);
        panel = Child(*menu, "PausePanel");
        ASSERT_NE(panel, nullptr);
        Step();
    }
    // As the level's pause button opens it.
    void Open() {
        // The pause is made by hand because no button is tapped here. With the time scale at 0,
        // the frames that follow finish the opening animation only if it runs on real time.
        GameManager::Pause(true);
        panel->SetActive(true);
        Step(kPanelFrames);
    }
    GameObject* Card() const { return Child(*panel, "Card"); }
    ControlSettingUI* Settings() const { return panel->GetComponent<ControlSettingUI>(); }
    // A tap `fraction` of the way along a slider's travel.
    void TapSlider(const std::string& slider, float fraction) {
        // The tap is measured on the handle's own area, not on the whole slider, so the fraction
        // matches the value's travel. An area starting at x 100 and 200 wide is tapped at x 150
        // for 0.25. The bounds are read afresh for each tap.
        GameObject& area = Named(Named(*Card(), slider), "HandleArea");
        const engine::ui::Rect r = RectTransform::Of(area).ScreenBounds();
        ui->events->Tap({r.x + r.width * fraction, r.center().y});
    }
    // Relies on a naming rule in the prefab: the text for slider "MusicVolume" is an object called
    // "MusicVolumeReadOut" somewhere below the card. A missing object throws, and the object found
    // must carry a Text.
    std::string ReadOut(const std::string& slider) const {
        return Named(*Card(), slider + "ReadOut").GetComponent<engine::ui::Text>()->text;
    }

    GameObject* menu = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(PauseMenuScreenTest, IsAFullScreenOverlayAboveTheDrivingScreenWithItsCardOnScreen) {
    EXPECT_GE(menu->GetComponent<engine::ui::Canvas>()->sortingOrder, 30);
    EXPECT_FALSE(panel->activeSelf()) << "hidden until the pause button opens it";
    Open();
    const engine::ui::Rect screen{0, 0, 1280, 720};
    // The comparison is exact, so a backdrop that leaves even a thin strip of the screen open
    // fails.
    EXPECT_EQ(RectTransform::Of(*Child(*panel, "Overlay")).ScreenBounds(), screen);
    EXPECT_TRUE(Child(*panel, "Overlay")->GetComponent<engine::ui::Image>()->raycastTarget)
        << "the backdrop keeps taps off the driving controls";
    // The card fits phones of other shapes too (the canvas scales to the reference size).
    for (glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(2400, 1080), glm::ivec2(1024, 768)}) {
        // The three widths differ, so the width alone tells which shape failed: 16:9, 20:9 or 4:3.
        SCOPED_TRACE(size.x);
        engine::ui::Canvas::SetScreenSize(size.x, size.y);
        // No frame runs between the size change and the reading of the bounds, so the layout has
        // to be brought up to date by hand. Without this the card would be measured against the
        // previous size.
        menu->GetComponent<engine::ui::Canvas>()->UpdateLayout();
        const engine::ui::Rect card = RectTransform::Of(*Card()).ScreenBounds();
        EXPECT_GE(card.x, 0);
        EXPECT_GE(card.y, 0);
        EXPECT_LE(card.xMax(), size.x);
        EXPECT_LE(card.yMax(), size.y);
    }
}

TEST_F(PauseMenuScreenTest, ThePanelPausesTheGameAndTheBackKeyClosesItAndResumes) {
    Open();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(panel->GetComponent<engine::ui::CanvasGroup>()->alpha, 1.0f) << "animated on real time";
    int exitRequests = 0;
    // Counted from before the key press, so a request raised in the same frame as the press is
    // caught too.
    PanelsHandlerEvent::OnRequestExitPanelOpen().Add([&] { ++exitRequests; });
    PressBack();
    Step(kPanelFrames);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(GameManager::IsGamePaused());
    EXPECT_EQ(exitRequests, 0) << "the back key closed the panel instead of asking to leave";
}

TEST_F(PauseMenuScreenTest, TheResumeAndCloseButtonsCloseThePanelAndTheGameRunsAgain) {
    // The second round reopens the panel that the first one closed, so this also shows that a
    // closed panel can be opened again in the same scene.
    for (const char* button : {"ResumeButton", "CloseButton"}) {
        SCOPED_TRACE(button);
        Open();
        TapOn(Named(*Card(), button));
        Step(kPanelFrames);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

TEST_F(PauseMenuScreenTest, SlidersWriteTheStoredSettingsAndTheirReadOuts) {
    Open();
    // These are the defaults, a volume of 1 and a sensitivity of 1, so nothing may change the
    // settings before this point.
    EXPECT_EQ(ReadOut("MusicVolume"), "100%");
    EXPECT_EQ(ReadOut("SteeringSensitivity"), "1.0x");

    TapSlider("MusicVolume", 0.25f);
    EXPECT_NEAR(GameSetting::SettingsSave().musicVolume, 0.25f, 0.005f);
    EXPECT_EQ(ReadOut("MusicVolume"), "25%");
    // Searches for the start of the number only, because the tapped value may be stored as 0.25 or
    // as something like 0.2499. Both contain "0.2".
    EXPECT_NE(engine::PlayerPrefs::GetString("SettingsSaveKey").find("\"musicVolume\":0.2"),
              std::string::npos)
        << "stored at once";

    // A fraction of 0 taps the very left edge of the handle area. The volume must come out as
    // exactly 0, since that is the value at which the sound counts as off.
    TapSlider("SoundVolume", 0.0f);
    EXPECT_FLOAT_EQ(GameSetting::SettingsSave().soundVolume, 0.0f);
    EXPECT_FALSE(GameSetting::SettingsSave().soundOn());
    EXPECT_EQ(ReadOut("SoundVolume"), "0%");

    // Steering sensitivity runs from 0.5 to 2: two thirds along is 1.5.
    TapSlider("SteeringSensitivity", 2.0f / 3.0f);
    // 0.5 + 2/3 of the 1.5 wide range gives 1.5. The tolerance absorbs rounding in the tap
    // position.
    EXPECT_NEAR(GameSetting::ControlsSave().steerSensitivity, 1.5f, 0.01f);
    EXPECT_EQ(ReadOut("SteeringSensitivity"), "1.5x");

    // A change made elsewhere moves the slider and its read-out.
    GameSetting::SettingsSave().SetSoundVolume(0.8f);
    // No frame runs after the setter, so the slider has to follow from the change itself and not
    // from a check made once a frame.
    EXPECT_FLOAT_EQ(Settings()->soundVolumeSlider->value(), 0.8f);
    EXPECT_EQ(ReadOut("SoundVolume"), "80%");
}

TEST_F(PauseMenuScreenTest, ReadOutsShowTheControlsInUseWithTheirPictures) {
    struct Case {
        bool leftHanded;
        EGearType gear;
        EInputSteerType steer;
        const char *control, *gearbox, *steering;
    };
    // Together the rows use both hands, both gearboxes and all three steering styles. The last row
    // repeats the right hand and the manual gearbox, but with the other partner each time.
    const Case cases[] = {
        {false, EGearType::Automation, EInputSteerType::Button, "Right Hand", "Auto", "Touch"},
        {true, EGearType::Manual, EInputSteerType::Steer, "Left Hand", "Manual", "Wheel"},
        {false, EGearType::Manual, EInputSteerType::Tilt, "Right Hand", "Manual", "Tilt"},
    };
    Open();
    ControlSettingUI* ui = Settings();
    std::set<std::string> pictures;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steering);
        ControlSave& controls = GameSetting::ControlsSave();
        controls.SetLeftHandedControl(c.leftHanded);
        controls.SetGearType(c.gear);
        controls.SetSteerType(c.steer);
        EXPECT_EQ(ui->controlSchemeTxt->text, c.control);
        EXPECT_EQ(ui->gearTypeTxt->text, c.gearbox);
        EXPECT_EQ(ui->steerTxt->text, c.steering);
        for (engine::ui::Image* image :
             {ui->controlImage.Get(), ui->gearImage.Get(), ui->steeringImage.Get()}) {
            // An id that is merely set is not enough: it must name a registered picture.
            EXPECT_NE(engine::ui::SpriteRegistry::Find(image->sprite), nullptr) << image->sprite;
            pictures.insert(image->sprite);
        }
    }
    // Three rows of three pictures make nine entries, and the set drops the repeated right hand
    // and manual ones, leaving 2 + 2 + 3 = 7. Two settings sharing one picture would lower the
    // count.
    EXPECT_EQ(pictures.size(), 7u) << "left/right hand, manual/auto and three steering styles";
}

TEST_F(PauseMenuScreenTest, RestartAndLevelListLeaveThroughTheSceneFlow) {
    // The fake counts the requests and leaves the scene in place, so the panel is still there for
    // the second button after the restart has been asked for.
    auto* flow = world().CreateObject("SceneLoader")->AddComponent<FakeSceneFlow>();
    Open();
    TapOn(Named(*Card(), "RestartButton"));
    EXPECT_EQ(flow->restarts, 1);
    TapOn(Named(*Card(), "LevelListButton"));
    EXPECT_EQ(flow->returns, 1);
}

}  // namespace
