#pragma once
// ControlSettingUI: the pause panel of a level. Sliders for the music and sound volume and the
// steering sensitivity write the shared settings as they move; read-outs show the control scheme,
// gearbox and steering style (picture and localized label); restart and back-to-levels buttons
// leave the level.
//
// Each slider has an optional read-out label next to it: the volumes as whole percentages
// ("80%"), the steering sensitivity as a multiplier with one decimal ("1.5x").
//
// While the panel is shown the game is paused (time scale 0); when it is hidden, by any means,
// the game runs again. Every read-out follows every change of the settings records, so a value
// changed elsewhere (another screen, a reset) shows at once.
//
// Leaving the level goes through the scene flow (ISceneFlow in the loaded scenes); without one
// the scene is loaded directly, without the loading screen or the main menu's view hand-over.

#include <string>

#include "shell/util/ListenerBindings.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class ControlSettingUI : public engine::Component {
public:
    // Build index of the main menu scene.
    static constexpr int kMainMenuSceneIndex = 1;

    engine::Ref<engine::ui::Slider> musicVolumeSlider;
    engine::Ref<engine::ui::Slider> soundVolumeSlider;
    engine::Ref<engine::ui::Slider> steerSensitivitySlider;
    engine::Ref<engine::ui::Text> musicVolumeTxt;
    engine::Ref<engine::ui::Text> soundVolumeTxt;
    engine::Ref<engine::ui::Text> steerSensitivityTxt;

    engine::Ref<engine::ui::Image> steeringImage;
    std::string steerSprite;
    std::string buttonSprite;
    std::string tiltControlSprite;
    engine::Ref<engine::ui::Text> steerTxt;

    engine::Ref<engine::ui::Image> controlImage;
    std::string leftControlSprite;
    std::string rightControlSprite;
    engine::Ref<engine::ui::Text> controlSchemeTxt;

    engine::Ref<engine::ui::Image> gearImage;
    std::string manualSprite;
    std::string automaticSprite;
    engine::Ref<engine::ui::Text> gearTypeTxt;

    engine::Ref<engine::ui::Button> restartBtn;
    engine::Ref<engine::ui::Button> backToMainMenuBtn;

    // The music and sound sliders show the stored volumes.
    void ApplySettingsReadOut();
    // The steering slider and the three pictures and labels show the stored controls.
    void ApplyControlsReadOut();
    void RestartLevel();
    void ReturnToLevelSelection();

    // "80%" for 0.8 (rounded to a whole percent, kept within 0..100).
    static std::string VolumeReadOut(float volume);
    // "1.5x" for 1.5 (one decimal).
    static std::string SensitivityReadOut(float sensitivity);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<ControlSettingUI>& f);

private:
    static void ShowReadOut(engine::ui::Image* image, const std::string& sprite, engine::ui::Text* label,
                            const std::string& key);
    template <typename F>
    void BindSlider(const engine::Ref<engine::ui::Slider>& slider, F&& onChanged);

    ListenerBindings bindings_;
};
