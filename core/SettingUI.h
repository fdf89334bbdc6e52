#pragma once
// SettingUI: the main menu's settings screen: music and sound on/off with their icons, and the
// language choice.
//
// On its first frame the game is un-paused (a menu never runs at time scale 0), the music and
// sound buttons are bound to the shared settings' toggles and both icons follow every change of
// the settings. The language button shows and hides the language panel; its click-catching
// backdrop (blankPanel) is shown exactly when the panel is (also when the panel closes by other
// means, such as the back key), and a click on the backdrop closes both. Choosing Hindi or English changes
// the language and closes both.

#include "shell/localization/ELanguage.h"
#include "shell/util/ListenerBindings.h"
#include "core/SpriteChangeData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Button.h"

class SettingSave;

class SettingUI : public engine::Component {
public:
    SpriteChangeData music;
    SpriteChangeData sound;
    engine::Ref<engine::GameObject> langPanel;
    engine::Ref<engine::GameObject> blankPanel;
    engine::Ref<engine::ui::Button> langButton;
    engine::Ref<engine::ui::Button> hindi;
    engine::Ref<engine::ui::Button> english;

    SettingSave* settingSave() const { return settingSave_; }

    // Updates both icons from the settings.
    void HandleSettingsChanged();
    // Shows the language panel (and backdrop) when hidden, hides both when shown.
    void ToggleLanguagePanel();
    void ShowLanguagePanel(bool show);
    void ChooseLanguage(ELanguage language);
    void ToggleGender();

    void Start() override;
    // Keeps the backdrop in step when the panel was closed some other way (the back key).
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<SettingUI>& f);

private:
    void Bind(const engine::Ref<engine::ui::Button>& button, void (SettingUI::*action)());
    void ToggleMusic();
    void ToggleSound();
    void ChooseHindi() { ChooseLanguage(ELanguage::Hindi); }
    void ChooseEnglish() { ChooseLanguage(ELanguage::English); }
    void HideLanguagePanel() { ShowLanguagePanel(false); }

    SettingSave* settingSave_ = nullptr;
    ListenerBindings bindings_;
};
