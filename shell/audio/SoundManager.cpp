/*
 * Keeps one manager and one audio source per World in a service record and plays one-shot clips
 * through that source. Awake fills the record, the static functions read it, and OnDestroy empties
 * it. The stored sound volume is written at Awake, on every settings change and again just before
 * a clip plays.
 */
#include "shell/audio/SoundManager.h"

#include <random>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "shell/settings/GameSetting.h"

using engine::audio::AudioSource;

SoundManager* SoundManager::Instance() {
    const Registered* r = engine::FindCurrentService<Registered>();
    return r ? r->manager.Get() : nullptr;
}

AudioSource* SoundManager::SharedSource() {
    const Registered* r = engine::FindCurrentService<Registered>();
    return r ? r->sharedSource.Get() : nullptr;
}

void SoundManager::Awake() {
    Registered& registered = gameObject().world().services().Get<Registered>();
    // A registered manager that is already being destroyed does not count, so its replacement can
    // take over at once.
    if (SoundManager* current = registered.manager.Get();
        current && current != this && !current->IsBeingDestroyed()) {
        engine::Destroy(&gameObject());
        return;
    }
    registered.manager = this;
    AudioSource* source = GetComponent<AudioSource>();
    if (!source) {
        source = gameObject().AddComponent<AudioSource>();
        source->playOnAwake = false;
    }
    registered.sharedSource = source;
    SettingSave& settings = GameSetting::SettingsSave();
    source->volume = settings.soundVolume;
    // Looks the source up on each change instead of capturing the pointer, so a source that is
    // gone is skipped.
    settings_ += settings.onValueChanged.Subscribe([] {
        if (AudioSource* shared = SharedSource())
            shared->volume = GameSetting::SettingsSave().soundVolume;
    });
}

void SoundManager::OnDestroy() {
    settings_.Clear();
    Registered& registered = gameObject().world().services().Get<Registered>();
    // A duplicate rejected in Awake never owned the record; without this check its destruction
    // would unregister the live manager.
    if (registered.manager.Get() == this) {
        registered.manager.Reset();
        registered.sharedSource.Reset();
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
    // This path ignores randomizePitch: a source given by the caller keeps its own pitch.
    if (source && clip) {
        source->volume = settings.soundVolume;
        source->PlayOneShot(clip);
        return;
    }
    AudioSource* shared = SharedSource();
    if (randomizePitch && shared) shared->pitch = RandomPitch();
    if (shared && clip) {
        shared->volume = settings.soundVolume;
        shared->PlayOneShot(clip);
    }
}

void SoundManager::Describe(engine::Fields<SoundManager>&) {}

ZEN_COMPONENT(SoundManager);
