// The pause panel (pausing, sliders, read-outs, leaving the level), the pause button, and the
// main menu's settings screen.

#include <gtest/gtest.h>

#include <string>

#include "core/ControlSettingUI.h"
#include "core/ControlUIShowComponent.h"
#include "core/ICurrentLevelInfo.h"
#include "core/ISceneFlow.h"
#include "shell/localization/LanguageManager.h"
#include "shell/panels/ScenePanelsManager.h"
#include "core/SettingUI.h"
#include "shell/panels/TweenedPanel.h"
#include "engine/core/Time.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/core/CoreUiFixture.h"

namespace {

using engine::GameObject;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Slider;
using engine::ui::Text;

// Used for opening and closing alike. The checks that follow it expect a finished animation, not
// one under way.
constexpr int kPanelFrames = 17;  // a panel animation and a little more

// Nothing hands this to the control under test. It is only placed on an object in the world, and
// the control has to find it there through the interface.
class FakeLevel : public engine::Component, public ICurrentLevelInfo {
public:
    bool tutorial = false;
    bool IsTutorialLevel() const override { return tutorial; }
};

using coretest::FakeSceneFlow;

// Builds the panel by hand with one widget per field, so these tests cover the wiring of the
// components apart from the game's content. Each test starts with the panel closed and the
// settings at their defaults.
class PausePanelTest : public coretest::CoreUiFixture {
protected:
    void SetUp() override {
        CoreUiFixture::SetUp();
        world().CreateObject("Panels")->AddComponent<ScenePanelsManager>();
        pauseButton = MakeButton("PauseButton", nullptr, {350, 250});

        GameObject* panelObject = ui->Box("PausePanel", nullptr, {0, 0}, {600, 400});
        // Switched off before the components are added, so they do not wake until the pause button
        // shows the panel. By then all the fields below have been filled in.
        panelObject->SetActive(false);
        panel = panelObject->AddComponent<TweenedPanel>();
        settingsUi = panelObject->AddComponent<ControlSettingUI>();
        settingsUi->musicVolumeSlider = MakeSlider("Music", panelObject, {0, 120});
        settingsUi->soundVolumeSlider = MakeSlider("Sound", panelObject, {0, 60});
        settingsUi->steerSensitivitySlider = MakeSlider("Steer", panelObject, {0, 0});
        // The range has to be in place before a sensitivity is shown: the tests use 1.5 and 0.8,
        // and both must fit without being clamped.
        settingsUi->steerSensitivitySlider->SetRange(0.5f, 2.0f);
        settingsUi->steeringImage = MakeImage("SteerImage", panelObject);
        settingsUi->controlImage = MakeImage("ControlImage", panelObject);
        settingsUi->gearImage = MakeImage("GearImage", panelObject);
        settingsUi->steerTxt = MakeText("SteerTxt", panelObject);
        settingsUi->controlSchemeTxt = MakeText("ControlTxt", panelObject);
        settingsUi->gearTypeTxt = MakeText("GearTxt", panelObject);
        // These ids are plain labels and need no registered picture, since the tests compare them
        // as text. Each is different, so a mismatch tells which field was picked by mistake.
        settingsUi->steerSprite = "wheel";
        settingsUi->buttonSprite = "buttons";
        settingsUi->tiltControlSprite = "tilt";
        settingsUi->leftControlSprite = "left";
        settingsUi->rightControlSprite = "right";
        settingsUi->manualSprite = "manual";
        settingsUi->automaticSprite = "auto";
        settingsUi->restartBtn = MakeButton("Restart", panelObject, {-100, -150});
        settingsUi->backToMainMenuBtn = MakeButton("Back", panelObject, {100, -150});

        // Fields are set before the component wakes, as content does.
        GameObject* control = world().CreateObject("PauseControl");
        control->SetActive(false);
        shower = control->AddComponent<ControlUIShowComponent>();
        shower->gamePauseBtn = &pauseButton->gameObject();
        shower->gamePausePanel = panelObject;
        control->SetActive(true);
    }

    Slider* MakeSlider(const std::string& name, GameObject* parent, glm::vec2 at) {
        return ui->Box(name, parent, at, {200, 20})->AddComponent<Slider>();
    }
    // The pictures and texts are tiny and stand at x -250 and 250, clear of the sliders, which
    // span -100 to 100. They overlap one another, which does no harm because no test taps them.
    Image* MakeImage(const std::string& name, GameObject* parent) {
        return ui->Object(name, parent, {-250, 0}, {10, 10})->AddComponent<Image>();
    }
    Text* MakeText(const std::string& name, GameObject* parent) {
        return ui->Object(name, parent, {250, 0}, {10, 10})->AddComponent<Text>();
    }
    bool PanelShown() const { return panel->gameObject().activeSelf(); }
    // Goes through the real button, so the pause and the showing of the panel both come from
    // ControlUIShowComponent.
    void OpenPausePanel() {
        TapOn(pauseButton->gameObject());
        Step(kPanelFrames);
    }

    Button* pauseButton = nullptr;
    TweenedPanel* panel = nullptr;
    ControlSettingUI* settingsUi = nullptr;
    ControlUIShowComponent* shower = nullptr;
};

TEST_F(PausePanelTest, PauseButtonPausesAndTheBackKeyResumes) {
    OpenPausePanel();
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(GameManager::IsGamePaused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(panel->thisPanelCanvasGroup->alpha, 1.0f) << "opened on real time";

    auto* keys = input->FirstDevice<engine::input::Keyboard>();
    // The key is down for exactly one frame. Letting it go before the long wait keeps the later
    // frames from seeing it still held.
    keys->SetKey(SDL_SCANCODE_ESCAPE, true);
    Step();
    keys->SetKey(SDL_SCANCODE_ESCAPE, false);
    // The back key resumes the game only when the panel has finished closing, so one frame after
    // the press the time scale must still be 0.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "paused while the panel animates out";
    Step(kPanelFrames);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(GameManager::IsGamePaused());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(PausePanelTest, UnPauseResumesAtOnceAndClosesThePanel) {
    OpenPausePanel();
    // Unlike the back key, this restores the time scale inside the call, before any frame has run.
    // Only the panel itself needs the frames that follow.
    shower->UnPause();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Step(kPanelFrames);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(GameManager::IsGamePaused());
}

TEST_F(PausePanelTest, SlidersShowAndWriteTheSettings) {
    // Written before the panel is opened for the first time, so the sliders must pick the values
    // up from the settings as they wake. The sound volume is left alone and should show its
    // default of 1.
    GameSetting::SettingsSave().SetMusicVolume(0.6f);
    GameSetting::ControlsSave().SetSteerSensitivity(1.5f);
    OpenPausePanel();
    EXPECT_FLOAT_EQ(settingsUi->musicVolumeSlider->value(), 0.6f);
    EXPECT_FLOAT_EQ(settingsUi->soundVolumeSlider->value(), 1.0f);
    EXPECT_FLOAT_EQ(settingsUi->steerSensitivitySlider->value(), 1.5f);

    // A tap a quarter of the way along the sound slider.
    ui->events->Tap(ui->At({-50, 60}));
    // The sound slider is 200 wide and centred on x 0, so it runs from -100 to 100. A tap at -50
    // is 50 / 200 = 0.25 of the way along, and y 60 is that slider's row.
    EXPECT_NEAR(GameSetting::SettingsSave().soundVolume, 0.25f, 0.02f);
    // A value set by code must reach the settings just as a tap does, so the slider has to report
    // this change as well.
    settingsUi->musicVolumeSlider->SetValue(0.0f);
    EXPECT_FALSE(GameSetting::SettingsSave().musicOn()) << "music counts as off at 0";
    settingsUi->steerSensitivitySlider->SetValue(0.8f);
    EXPECT_FLOAT_EQ(GameSetting::ControlsSave().steerSensitivity, 0.8f);
    EXPECT_NE(engine::PlayerPrefs::GetString("SettingsSaveKey").find("\"musicVolume\":0.0"),
              std::string::npos);

    // A change made elsewhere shows on the sliders.
    GameSetting::SettingsSave().ToggleMusic();
    // Switching music on from 0 gives full volume, not the 0.6 it had before the slider went to 0.
    // The slider follows without a frame in between.
    EXPECT_FLOAT_EQ(settingsUi->musicVolumeSlider->value(), 1.0f);
}

TEST_F(PausePanelTest, ReadOutsShowTheControlsInUse) {
    struct Case {
        bool leftHanded;
        EGearType gear;
        EInputSteerType steer;
        const char *controlSprite, *controlKey, *gearSprite, *gearKey, *steerSprite, *steerKey;
    };
    // The rows pair right with automatic, left with manual and right with manual. A hand read-out
    // that followed the gearbox, or the reverse, would therefore fail in at least one row.
    const Case cases[] = {
        {false, EGearType::Automation, EInputSteerType::Button, "right", "Right Hand", "auto", "Auto",
         "buttons", "Touch"},
        {true, EGearType::Manual, EInputSteerType::Steer, "left", "Left Hand", "manual", "Manual", "wheel",
         "Wheel"},
        {false, EGearType::Manual, EInputSteerType::Tilt, "right", "Right Hand", "manual", "Manual", "tilt",
         "Tilt"},
    };
    // Opened once, before the loop, so every change reaches a panel that is already showing and
    // has to refresh it in place.
    OpenPausePanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steerKey);
        ControlSave& controls = GameSetting::ControlsSave();
        controls.SetLeftHandedControl(c.leftHanded);
        controls.SetGearType(c.gear);
        controls.SetSteerType(c.steer);
        EXPECT_EQ(settingsUi->controlImage->sprite, c.controlSprite);
        EXPECT_EQ(settingsUi->controlSchemeTxt->text, c.controlKey);
        EXPECT_EQ(settingsUi->gearImage->sprite, c.gearSprite);
        EXPECT_EQ(settingsUi->gearTypeTxt->text, c.gearKey);
        EXPECT_EQ(settingsUi->steeringImage->sprite, c.steerSprite);
        EXPECT_EQ(settingsUi->steerTxt->text, c.steerKey);
    }
}

TEST_F(PausePanelTest, RestartAndBackGoThroughTheSceneFlow) {
    // Both buttons are tapped on the same open panel, and a count of exactly 1 for each shows that
    // neither button triggers the other's way out or fires twice.
    auto* flow = world().CreateObject("SceneLoader")->AddComponent<FakeSceneFlow>();
    OpenPausePanel();
    TapOn(settingsUi->restartBtn->gameObject());
    TapOn(settingsUi->backToMainMenuBtn->gameObject());
    EXPECT_EQ(flow->restarts, 1);
    EXPECT_EQ(flow->returns, 1);
}

TEST_F(PausePanelTest, TutorialLevelHasNoPauseButton) {
    // The level must exist and say it is a tutorial before the new control is switched on. The
    // control made in SetUp woke without any level in the world, so it cannot serve here.
    engine::GameObject* holder = world().CreateObject("LevelData");
    holder->AddComponent<FakeLevel>()->tutorial = true;
    GameObject* object = world().CreateObject("TutorialPauseControl");
    object->SetActive(false);
    auto* control = object->AddComponent<ControlUIShowComponent>();
    Button* button = MakeButton("TutorialPause");
    control->gamePauseBtn = &button->gameObject();
    object->SetActive(true);
    // Checked straight after the activation with no frame in between, so the control must hide the
    // button while it wakes.
    EXPECT_FALSE(button->gameObject().activeSelf());
}

class SettingUITest : public coretest::CoreUiFixture {
protected:
    void SetUp() override {
        CoreUiFixture::SetUp();
        // Gives the screen something to undo: the first test expects the time scale to be back at
        // 1 once the screen has opened.
        GameManager::Pause(true);  // as left by a paused level
        GameObject* screen = ui->Object("Settings", nullptr, {0, 0}, {800, 600});
        // Kept off until every field is set, for the same reason as the pause panel: SettingUI
        // must not wake with half its references empty.
        screen->SetActive(false);
        settings = screen->AddComponent<SettingUI>();
        settings->music = Toggle("Music", {-200, 200});
        settings->sound = Toggle("Sound", {-200, 100});
        settings->langButton = MakeButton("Language", screen, {-200, 0});
        // Covers the whole screen object and is made before the language panel, so the language
        // buttons lie above it and still get their taps.
        blank = ui->Box("Blank", screen, {0, 0}, {800, 600});
        blank->AddComponent<Button>();
        // Spans x 100 to 300, so a tap on the middle of the backdrop, at x 0, falls beside it.
        langPanel = ui->Box("LanguagePanel", screen, {200, 0}, {200, 200});
        settings->hindi = MakeButton("Hindi", langPanel, {0, 50});
        settings->english = MakeButton("English", langPanel, {0, -50});
        settings->langPanel = langPanel;
        settings->blankPanel = blank;
        // Only the language panel is closed here. The backdrop is left on, and SettingUI has to
        // hide it by the end of the first frame to match.
        langPanel->SetActive(false);
        screen->SetActive(true);
        Step();
    }
    // The picture that changes is the button's own Image, and the ids come from the name: "Music"
    // gives "MusicOn" and "MusicOff". The button has no parent, so switching the screen object off
    // does not hide it.
    SpriteChangeData Toggle(const std::string& name, glm::vec2 at) {
        Button* b = MakeButton(name, nullptr, at);
        SpriteChangeData d;
        d.toggleButton = b;
        d.myImage = b->GetComponent<Image>();
        d.onSprite = name + "On";
        d.offSprite = name + "Off";
        return d;
    }

    SettingUI* settings = nullptr;
    GameObject* blank = nullptr;
    GameObject* langPanel = nullptr;
};

TEST_F(SettingUITest, OpensUnpausedAndTogglesFlipSettingsAndIcons) {
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(settings->music.myImage->sprite, "MusicOn");
    TapOn(settings->music.toggleButton->gameObject());
    EXPECT_FALSE(GameSetting::SettingsSave().musicOn());
    EXPECT_EQ(settings->music.myImage->sprite, "MusicOff");
    EXPECT_EQ(settings->sound.myImage->sprite, "SoundOn");
    TapOn(settings->sound.toggleButton->gameObject());
    EXPECT_EQ(settings->sound.myImage->sprite, "SoundOff");
}

TEST_F(SettingUITest, SliderAtZeroShowsMusicOffAndTheToggleRestoresFullVolume) {
    // Writes the setting directly while the screen is open, so the icon must react to the change
    // itself and not just to a tap on its own button.
    GameSetting::SettingsSave().SetMusicVolume(0.0f);  // the pause panel's slider, dragged to 0
    EXPECT_EQ(settings->music.myImage->sprite, "MusicOff");
    TapOn(settings->music.toggleButton->gameObject());
    // A volume of 0 leaves no earlier level to return to, so the toggle goes to exactly 1.
    EXPECT_EQ(GameSetting::SettingsSave().musicVolume, 1.0f);
    EXPECT_EQ(settings->music.myImage->sprite, "MusicOn");
}

TEST_F(SettingUITest, LanguagePanelAndBackdropShowAndHideTogether) {
    EXPECT_FALSE(blank->activeSelf());
    TapOn(settings->langButton->gameObject());
    EXPECT_TRUE(langPanel->activeSelf());
    EXPECT_TRUE(blank->activeSelf());
    TapOn(*blank);  // a tap beside the panel
    EXPECT_FALSE(langPanel->activeSelf());
    EXPECT_FALSE(blank->activeSelf());

    TapOn(settings->langButton->gameObject());
    langPanel->SetActive(false);  // closed some other way
    // Closing the panel directly bypasses SettingUI, so the backdrop can only catch up when the
    // next frame notices the panel is gone.
    Step();
    EXPECT_FALSE(blank->activeSelf());
}

TEST_F(SettingUITest, ChoosingALanguageChangesItAndClosesThePanel) {
    TapOn(settings->langButton->gameObject());
    TapOn(settings->hindi->gameObject());
    // Fatal on purpose: the lines below dereference the instance.
    ASSERT_NE(LanguageManager::Instance(), nullptr);
    EXPECT_EQ(LanguageManager::Instance()->GetCurrentLanguage(), ELanguage::Hindi);
    EXPECT_FALSE(langPanel->activeSelf());
    EXPECT_FALSE(blank->activeSelf());
    // The first choice closed the panel, so it has to be opened again before English can be
    // tapped.
    TapOn(settings->langButton->gameObject());
    TapOn(settings->english->gameObject());
    EXPECT_EQ(LanguageManager::Instance()->GetCurrentLanguage(), ELanguage::English);
}

}  // namespace
