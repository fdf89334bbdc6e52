/*
 * Keeps the pause panel and the shared settings records in step. Slider movements go into the
 * records, and the records' change events drive the two Apply methods, which rewrite the widgets
 * from stored values. Awake connects both directions through bindings_, and OnDestroy releases
 * them. Enabling and disabling the panel pauses and resumes the game, while the two buttons leave
 * the level through the scene flow or a direct load.
 */
#include "core/ControlSettingUI.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/ISceneFlow.h"
#include "shell/localization/LabelText.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "shell/settings/GameSetting.h"

void ControlSettingUI::Awake() {
    bindings_.Add(GameSetting::SettingsSave().onValueChanged, [this] { ApplySettingsReadOut(); });
    bindings_.Add(GameSetting::ControlsSave().onValueChanged, [this] { ApplyControlsReadOut(); });
    // Neither record has to change before the panel is right: the widgets are filled once here,
    // before the sliders are bound to their setters.
    ApplySettingsReadOut();
    ApplyControlsReadOut();
    BindSlider(musicVolumeSlider, [](float v) { GameSetting::SettingsSave().SetMusicVolume(v); });
    BindSlider(soundVolumeSlider, [](float v) { GameSetting::SettingsSave().SetSoundVolume(v); });
    BindSlider(steerSensitivitySlider, [](float v) { GameSetting::ControlsSave().SetSteerSensitivity(v); });
    // Each button is optional; an unset reference leaves that action without a binding.
    if (engine::ui::Button* b = restartBtn.Get()) bindings_.Add(*b, b->onClick, [this] { RestartLevel(); });
    if (engine::ui::Button* b = backToMainMenuBtn.Get())
        bindings_.Add(*b, b->onClick, [this] { ReturnToLevelSelection(); });
}

template <typename F>
void ControlSettingUI::BindSlider(const engine::Ref<engine::ui::Slider>& slider, F&& onChanged) {
    // An unset slider is skipped. The slider is passed to bindings_ along with its event, as the
    // buttons are in Awake.
    if (engine::ui::Slider* s = slider.Get())
        bindings_.Add(*s, s->onValueChanged, std::forward<F>(onChanged));
}

// Pausing twice would announce it twice: only a change of state is passed on.
void ControlSettingUI::OnEnable() {
    // Both the pause flag and the time scale are checked, so the call is skipped only when they
    // agree that the game is stopped. A set flag with a time scale of 1 still leads to
    // Pause(true).
    if (!GameManager::IsGamePaused() || gameObject().world().timeScale() != 0.0f) GameManager::Pause(true);
}

void ControlSettingUI::OnDisable() {
    // Mirror of OnEnable: the call is left out only when the flag is clear and the time scale is
    // exactly 1, so a slowed game also gets Pause(false).
    if (GameManager::IsGamePaused() || gameObject().world().timeScale() != 1.0f) GameManager::Pause(false);
}

void ControlSettingUI::OnDestroy() {
    // The listeners capture this, and those on the settings records are attached to objects
    // outside the panel, so they must not outlive it.
    bindings_.Release();
}

void ControlSettingUI::ApplySettingsReadOut() {
    const SettingSave& s = GameSetting::SettingsSave();
    // Setting the value without notifying keeps this refresh from running the slider's own
    // listener, which would write the value to the record again.
    if (engine::ui::Slider* slider = musicVolumeSlider.Get()) slider->SetValueWithoutNotify(s.musicVolume);
    if (engine::ui::Slider* slider = soundVolumeSlider.Get()) slider->SetValueWithoutNotify(s.soundVolume);
    if (engine::ui::Text* label = musicVolumeTxt.Get()) label->SetText(VolumeReadOut(s.musicVolume));
    if (engine::ui::Text* label = soundVolumeTxt.Get()) label->SetText(VolumeReadOut(s.soundVolume));
}

std::string ControlSettingUI::VolumeReadOut(float volume) {
    // NaN would pass through the clamp and has no meaningful rounding, so it is replaced first.
    // Infinity is caught here too and therefore reads 0%, not 100%.
    if (!std::isfinite(volume)) volume = 0.0f;
    // Rounds to the nearest percent after clamping: 0.456 shows 46% and 1.3 shows 100%.
    const long percent = std::lround(std::clamp(volume, 0.0f, 1.0f) * 100.0f);
    return fmt::format("{}%", percent);
}

std::string ControlSettingUI::SensitivityReadOut(float sensitivity) {
    if (!std::isfinite(sensitivity)) sensitivity = 0.0f;
    // Only non-finite values are replaced; there is no range limit. The single decimal is rounded,
    // so 0.96 reads 1.0x.
    return fmt::format("{:.1f}x", sensitivity);
}

void ControlSettingUI::ApplyControlsReadOut() {
    const ControlSave& c = GameSetting::ControlsSave();
    if (engine::ui::Slider* slider = steerSensitivitySlider.Get())
        slider->SetValueWithoutNotify(c.steerSensitivity);
    if (engine::ui::Text* label = steerSensitivityTxt.Get())
        label->SetText(SensitivityReadOut(c.steerSensitivity));
    // The English words here and below are passed as keys to LabelText, not written to the label
    // directly.
    ShowReadOut(controlImage.Get(), c.leftHanded ? leftControlSprite : rightControlSprite,
                controlSchemeTxt.Get(), c.leftHanded ? "Left Hand" : "Right Hand");
    const bool manual = c.gearType == EGearType::Manual;
    ShowReadOut(gearImage.Get(), manual ? manualSprite : automaticSprite, gearTypeTxt.Get(),
                manual ? "Manual" : "Auto");
    switch (c.steerType) {
        case EInputSteerType::Tilt:
            ShowReadOut(steeringImage.Get(), tiltControlSprite, steerTxt.Get(), "Tilt");
            break;
        case EInputSteerType::Steer:
            ShowReadOut(steeringImage.Get(), steerSprite, steerTxt.Get(), "Wheel");
            break;
        case EInputSteerType::Button:
        // Sharing the case with Button means a stored value outside the enum still gets a picture
        // and a label.
        default:
            ShowReadOut(steeringImage.Get(), buttonSprite, steerTxt.Get(), "Touch");
            break;
    }
}

void ControlSettingUI::ShowReadOut(engine::ui::Image* image, const std::string& sprite,
                                   engine::ui::Text* label, const std::string& key) {
    // The image is optional, so a missing picture does not stop the label from being updated.
    if (image) image->sprite = sprite;
    LabelText::Show(label, key);
}

namespace {
ISceneFlow* FindSceneFlow() {
    return engine::FindObjectOfType<ISceneFlow>(true);
}
}  // namespace

void ControlSettingUI::RestartLevel() {
    // The flow is looked up at each click and not cached, so whichever one is present at that
    // moment is used.
    if (ISceneFlow* flow = FindSceneFlow()) {
        flow->RestartLevel();
        return;
    }
    engine::World& world = engine::World::Get();
    engine::Log::Warning("ControlSettingUI: no scene flow in the loaded scenes; reloading '{}' directly",
                         world.activeScene().name);
    // The fallback reloads by the active scene's name, whereas ReturnToLevelSelection loads by
    // build index.
    world.LoadScene(world.activeScene().name);
}

void ControlSettingUI::ReturnToLevelSelection() {
    if (ISceneFlow* flow = FindSceneFlow()) {
        flow->ReturnToLevelSelection();
        return;
    }
    engine::Log::Warning(
        "ControlSettingUI: no scene flow in the loaded scenes; loading the main menu directly");
    engine::World::Get().LoadScene(kMainMenuSceneIndex);
}

void ControlSettingUI::Describe(engine::Fields<ControlSettingUI>& f) {
    f("musicVolumeSlider", &ControlSettingUI::musicVolumeSlider);
    f("soundVolumeSlider", &ControlSettingUI::soundVolumeSlider);
    f("steerSensitivitySlider", &ControlSettingUI::steerSensitivitySlider);
    f("musicVolumeTxt", &ControlSettingUI::musicVolumeTxt);
    f("soundVolumeTxt", &ControlSettingUI::soundVolumeTxt);
    f("steerSensitivityTxt", &ControlSettingUI::steerSensitivityTxt);
    f("steeringImage", &ControlSettingUI::steeringImage);
    f("steerSprite", &ControlSettingUI::steerSprite);
    f("buttonSprite", &ControlSettingUI::buttonSprite);
    f("tiltControlSprite", &ControlSettingUI::tiltControlSprite);
    f("steerTxt", &ControlSettingUI::steerTxt);
    f("controlImage", &ControlSettingUI::controlImage);
    f("leftControlSprite", &ControlSettingUI::leftControlSprite);
    f("rightControlSprite", &ControlSettingUI::rightControlSprite);
    f("controlSchemeTxt", &ControlSettingUI::controlSchemeTxt);
    f("gearImage", &ControlSettingUI::gearImage);
    f("manualSprite", &ControlSettingUI::manualSprite);
    f("automaticSprite", &ControlSettingUI::automaticSprite);
    f("gearTypeTxt", &ControlSettingUI::gearTypeTxt);
    f("restartBtn", &ControlSettingUI::restartBtn);
    f("backToMainMenuBtn", &ControlSettingUI::backToMainMenuBtn);
}

ZEN_COMPONENT(ControlSettingUI);
