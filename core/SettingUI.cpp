/*
 * Wires the settings screen's buttons to the shared settings and the language manager. A click on
 * a music or sound toggle changes the settings object and nothing on screen; the icons are redrawn
 * by HandleSettingsChanged, which listens to onValueChanged. Opening and closing the language
 * panel from here goes through ShowLanguagePanel, so panel and backdrop switch together. Listeners
 * are held in bindings_ from Start until OnDestroy.
 */
#include "core/SettingUI.h"

#include "core/GameManager.h"
#include "shell/localization/LanguageManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "shell/settings/GameSetting.h"

void SettingUI::Start() {
    GameManager::Pause(false);
    settingSave_ = &GameSetting::SettingsSave();
    bindings_.Add(settingSave_->onValueChanged, [this] { HandleSettingsChanged(); });
    Bind(music.toggleButton, &SettingUI::ToggleMusic);
    Bind(sound.toggleButton, &SettingUI::ToggleSound);
    // Called once by hand, because the listener hears later changes only. Without it the icons
    // would keep their authored sprites until the first change.
    HandleSettingsChanged();

    Bind(langButton, &SettingUI::ToggleLanguagePanel);
    if (engine::GameObject* backdrop = blankPanel.Get())
        if (auto* button = backdrop->GetComponent<engine::ui::Button>())
            bindings_.Add(*button, button->onClick, [this] { HideLanguagePanel(); });
    Bind(hindi, &SettingUI::ChooseHindi);
    Bind(english, &SettingUI::ChooseEnglish);
    // The backdrop starts in step with the panel, whatever the layout was saved with.
    if (engine::GameObject* panel = langPanel.Get()) ShowLanguagePanel(panel->activeSelf());
}

void SettingUI::Update() {
    engine::GameObject* panel = langPanel.Get();
    engine::GameObject* backdrop = blankPanel.Get();
    // The panel leads and the backdrop follows, never the reverse. Comparing first means SetActive
    // runs only on a frame where the two differ.
    if (panel && backdrop && backdrop->activeSelf() != panel->activeSelf())
        backdrop->SetActive(panel->activeSelf());
}

void SettingUI::OnDestroy() {
    bindings_.Release();
}

// A button left unset in the layout is skipped and the rest still work. The stored lambda holds a
// plain this pointer, so the bindings must be released before the component goes away.
void SettingUI::Bind(const engine::Ref<engine::ui::Button>& button, void (SettingUI::*action)()) {
    if (engine::ui::Button* b = button.Get())
        bindings_.Add(*b, b->onClick, [this, action] { (this->*action)(); });
}

void SettingUI::ToggleMusic() {
    GameSetting::SettingsSave().ToggleMusic();
}
void SettingUI::ToggleSound() {
    GameSetting::SettingsSave().ToggleSound();
}

void SettingUI::HandleSettingsChanged() {
    const SettingSave& s = GameSetting::SettingsSave();
    music.UpdateData(s.musicOn());
    sound.UpdateData(s.soundOn());
}

void SettingUI::ToggleLanguagePanel() {
    engine::GameObject* panel = langPanel.Get();
    ShowLanguagePanel(!(panel && panel->activeSelf()));
}

void SettingUI::ShowLanguagePanel(bool show) {
    if (engine::GameObject* panel = langPanel.Get()) panel->SetActive(show);
    if (engine::GameObject* backdrop = blankPanel.Get()) backdrop->SetActive(show);
}

void SettingUI::ChooseLanguage(ELanguage language) {
    if (LanguageManager* manager = LanguageManager::Instance())
        manager->ChangeLanguage(language);
    else
        engine::Log::Warning("SettingUI: no LanguageManager to change the language");
    // Reached with or without a manager, so a choice closes the panel in both cases.
    ShowLanguagePanel(false);
}

void SettingUI::ToggleGender() {
    GameSetting::SettingsSave().ToggleGender();
}

void SettingUI::Describe(engine::Fields<SettingUI>& f) {
    f("music", &SettingUI::music);
    f("sound", &SettingUI::sound);
    f("langPanel", &SettingUI::langPanel);
    f("blankPanel", &SettingUI::blankPanel);
    f("langButton", &SettingUI::langButton);
    f("hindi", &SettingUI::hindi);
    f("english", &SettingUI::english);
}

ZEN_COMPONENT(SettingUI);

namespace {
const bool registered = [] {
    // Start binds no button to ToggleGender, so content reaches it by this name. The surrounding
    // lambda runs during static initialisation, and the constant exists just to trigger it.
    engine::MethodRegistry::Register("SettingUI", "ToggleGender", &SettingUI::ToggleGender);
    engine::MethodRegistry::Register("SettingUI", "ToggleLanguagePanel", &SettingUI::ToggleLanguagePanel);
    return true;
}();
}  // namespace
