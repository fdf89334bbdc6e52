#pragma once
// SettingSave: the general settings (vibration, gender, music and sound volume), stored under
// "SettingsSaveKey". Every setter ends with Save(), which raises onValueChanged; the one shared
// instance is GameSetting::SettingsSave().

#include <string>

#include "shell/save/JsonRecordFwd.h"
#include "shell/save/Saveable.h"

class SettingSave : public Saveable {
public:
    bool vibrationOn = true;
    bool genderMale = true;
    float musicVolume = 1.0f;  // 0..1; music counts as on while above 0
    float soundVolume = 1.0f;  // 0..1; sound counts as on while above 0

    SettingSave();
    static void Describe(RecordFields<SettingSave>& f);

    const std::string& SaveKey() const override { return _saveKey; }
    void SaveKey(std::string saveKey) override { _saveKey = std::move(saveKey); }
    std::string ToJsonText() const override;

    bool musicOn() const { return musicVolume > 0; }
    bool soundOn() const { return soundVolume > 0; }

    void SetMusic(bool val);
    void SetSound(bool val);
    // Off when above 0, else full volume (a second toggle gives 1.0, not the volume before).
    void ToggleMusic();
    void ToggleSound();
    void SetVibration(bool val);
    void ToggleVibration();
    void SetGenderMale(bool val);
    void ToggleGender();
    // Store the volume as given and save; then onValueChanged is raised a second time.
    void SetMusicVolume(float val);
    void SetSoundVolume(float val);
    // Raise onValueChanged only.
    void NotifyMusicChanged();
    void NotifySoundChanged();

private:
    std::string _saveKey;
};
