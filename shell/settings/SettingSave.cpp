/*
 * Keeps the general settings and saves after each change. Music and sound have no separate on/off
 * flag: the switches and toggles write the volume itself, and on or off is derived from it.
 * Listeners are told through one notifier shared by all these settings.
 */
#include "shell/settings/SettingSave.h"

#include "engine/core/Reflection.h"
#include "shell/save/JsonRecord.h"
#include "shell/save/SaveKeys.h"

SettingSave::SettingSave() : _saveKey(SaveKeys::Settings) {}

void SettingSave::Describe(RecordFields<SettingSave>& f) {
    f("vibrationOn", &SettingSave::vibrationOn);
    f("genderMale", &SettingSave::genderMale);
    f("musicVolume", &SettingSave::musicVolume);
    f("soundVolume", &SettingSave::soundVolume);
}

std::string SettingSave::ToJsonText() const {
    return JsonRecord::ToText(*this);
}

void SettingSave::SetMusic(bool val) {
    // Switching on means full volume, so a stored 0.4 becomes 1.0 even when music was already on.
    musicVolume = val ? 1.0f : 0.0f;
    Save();
}

void SettingSave::SetSound(bool val) {
    soundVolume = val ? 1.0f : 0.0f;
    Save();
}

void SettingSave::ToggleMusic() {
    musicVolume = musicVolume > 0 ? 0.0f : 1.0f;
    Save();
}

void SettingSave::ToggleSound() {
    soundVolume = soundVolume > 0 ? 0.0f : 1.0f;
    Save();
}

void SettingSave::SetVibration(bool val) {
    vibrationOn = val;
    Save();
}

void SettingSave::ToggleVibration() {
    vibrationOn = !vibrationOn;
    Save();
}

void SettingSave::SetGenderMale(bool val) {
    genderMale = val;
    Save();
}

void SettingSave::ToggleGender() {
    genderMale = !genderMale;
    Save();
}

void SettingSave::SetMusicVolume(float val) {
    musicVolume = val;
    Save();
    onValueChanged.Raise();
}

void SettingSave::SetSoundVolume(float val) {
    soundVolume = val;
    Save();
    onValueChanged.Raise();
}

void SettingSave::NotifyMusicChanged() {
    // Music and sound raise the same notifier, so a listener has to read both volumes.
    onValueChanged.Raise();
}

void SettingSave::NotifySoundChanged() {
    onValueChanged.Raise();
}
