#include "shell/audio/SoundManager.h"

#include <random>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "shell/settings/GameSetting.h"

using engine::audio::AudioSource;

void SoundManager::Awake() {
    if (SoundManager* current = instance_.Get(); current && current != this && !current->IsBeingDestroyed()) {
        engine::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    AudioSource* source = GetComponent<AudioSource>();
    if (!source) {
        source = gameObject().AddComponent<AudioSource>();
        source->playOnAwake = false;
    }
    sharedSource_ = source;
    SettingSave& settings = GameSetting::SettingsSave();
    source->volume = settings.soundVolume;
    settings_ += settings.onValueChanged.Subscribe([] {
        if (AudioSource* shared = sharedSource_.Get())
            shared->volume = GameSetting::SettingsSave().soundVolume;
    });
}

void SoundManager::OnDestroy() {
    settings_.Clear();
    if (instance_.Get() == this) {
        instance_.Reset();
        sharedSource_.Reset();
    }
}

float SoundManager::RandomPitch() {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_real_distribution<float>(kMinRandomPitch, kMaxRandomPitch)(generator);
}

void SoundManager::PlaySoundCLip(const engine::audio::AudioClipPtr& clip, bool randomizePitch,
                                 AudioSource* source) {
    const SettingSave& settings = GameSetting::SettingsSave();
    if (!settings.soundOn()) return;
    if (source && clip) {
        source->volume = settings.soundVolume;
        source->PlayOneShot(clip);
        return;
    }
    AudioSource* shared = sharedSource_.Get();
    if (randomizePitch && shared) shared->pitch = RandomPitch();
    if (shared && clip) {
        shared->volume = settings.soundVolume;
        shared->PlayOneShot(clip);
    }
}

void SoundManager::Describe(engine::Fields<SoundManager>&) {}

ZEN_COMPONENT(SoundManager);
