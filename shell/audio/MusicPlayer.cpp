/*
 * Keeps one audio source playing the clip listed for the scene, at the player's music volume.
 * Start claims the service slot, finds or adds the source and subscribes to scene loads and
 * setting changes; both lead to CheckIfCanPlayMusic, which pauses, resumes or passes a clip to
 * FadeAndSwitchMusic. The switch itself runs over many frames in EFadeAndSwitch, while fade_ and
 * fadeTarget_ let a later request keep it or stop it.
 */
#include "shell/audio/MusicPlayer.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "shell/settings/GameSetting.h"

using engine::audio::AudioClipPtr;
using engine::audio::AudioSource;

namespace {
float MusicVolume() {
    return GameSetting::SettingsSave().musicVolume;
}
int ActiveSceneIndex() {
    return engine::World::Get().activeScene().buildIndex;
}
}  // namespace

void MusicPlayer::Start() {
    if (!engine::ClaimServiceSlot(*this)) {
        engine::Destroy(this);
        return;
    }
    AudioSource* src = GetComponent<AudioSource>();
    if (!src) {
        src = gameObject().AddComponent<AudioSource>();
        src->playOnAwake = false;
    }
    source_ = src;
    sceneLoadedLink_ = gameObject().world().sceneLoaded.Subscribe(
        [this](engine::Scene& scene, engine::LoadSceneMode) { CheckIfCanPlayMusic(scene.buildIndex); });
    src->loop = true;
    settings_ += GameSetting::SettingsSave().onValueChanged.Subscribe([this] { HandleSettingChanged(); });
    // Applies the volume and the scene that is already active at once, without waiting for the
    // next load or change.
    HandleSettingChanged();
}

void MusicPlayer::OnDestroy() {
    engine::ServiceSlot<MusicPlayer>& slot = engine::ServiceSlotOf<MusicPlayer>(*this);
    // A duplicate that failed to claim the slot must not empty it for the player that holds it. It
    // left Start before subscribing, so it has nothing to release.
    if (slot.instance.Get() != this) return;
    sceneLoadedLink_.Reset();
    settings_.Clear();
    slot.instance.Reset();
}

bool MusicPlayer::IsFading() const {
    return fade_ && gameObject().world().scheduler().IsRunning(fade_);
}

bool MusicPlayer::MusicAllowedHere() const {
    const int active = ActiveSceneIndex();
    return std::find(musicNotPlaySceneIndex.begin(), musicNotPlaySceneIndex.end(), active) ==
           musicNotPlaySceneIndex.end();
}

void MusicPlayer::HandleSettingChanged() {
    // While a fade goes on, this value lasts until the coroutine's next step, which multiplies the
    // curve by the volume read afresh.
    if (AudioSource* src = source_.Get()) src->volume = MusicVolume();
    CheckIfCanPlayMusic(ActiveSceneIndex());
}

void MusicPlayer::CheckIfCanPlayMusic(int sceneIndex) {
    AudioSource* src = source_.Get();
    if (!src) return;
    if (!MusicAllowedHere()) {
        StopFade();
        src->Pause();
        return;
    }
    if (!GameSetting::SettingsSave().musicOn()) {
        PauseMusic();
        return;
    }
    // Resuming comes before the search, so a scene without an entry in musicData carries on with
    // the clip already loaded.
    ResumeMusic();
    for (const MusicData& data : musicData) {
        if (data.sceneToPlayIndex == sceneIndex) {
            FadeAndSwitchMusic(data.musicClip);
            break;
        }
    }
}

void MusicPlayer::PauseMusic() {
    if (AudioSource* src = source_.Get(); src && src->isPlaying()) src->Pause();
}

void MusicPlayer::ResumeMusic() {
    if (AudioSource* src = source_.Get(); src && src->clip && !src->isPlaying()) src->Play();
}

void MusicPlayer::StopFade() {
    if (!IsFading()) return;
    StopCoroutine(fade_);
    fade_ = {};
    fadeTarget_.reset();
    // The fade may have stopped at any point of its curve, so the full volume is put back.
    if (AudioSource* src = source_.Get()) src->volume = MusicVolume();
}

void MusicPlayer::FadeAndSwitchMusic(const AudioClipPtr& clip) {
    AudioSource* src = source_.Get();
    if (!src) return;
    // Already on its way to this clip: let that fade finish.
    if (IsFading() && fadeTarget_ == clip) return;
    if (src->clip == clip) {
        // Back to the clip that plays: a half-done fade-out must not leave the music quiet.
        StopFade();
        return;
    }
    // A fade towards another clip is cut off here, and the new one begins its fade-out from the
    // start.
    StopFade();
    fadeTarget_ = clip;
    fade_ = StartCoroutine(EFadeAndSwitch(clip));
}

// The clip is taken by value: the coroutine needs its own copy, since the caller's reference may
// be gone after the first wait.
engine::Routine MusicPlayer::EFadeAndSwitch(AudioClipPtr clip) {
    float t = 0.0f;
    // With a duration of 0 the loop runs at progress 1, which avoids the division. With 0.5 s and
    // t at 0.25 the curve is read at 0.5. Unscaled time lets the fade go on while game time is
    // stopped.
    while (t <= fadeOutDuration) {
        AudioSource* src = source_.Get();
        if (!src) co_return;
        const float progress = fadeOutDuration > 0.0f ? t / fadeOutDuration : 1.0f;
        src->volume = fadeOutCurve.Evaluate(progress) * MusicVolume();
        t += engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame();
    }
    AudioSource* src = source_.Get();
    if (!src) co_return;
    src->clip = clip;
    t = 0.0f;
    // Music on, and not in a scene that keeps it quiet (a load may have come during the fade).
    if (GameSetting::SettingsSave().musicOn() && MusicAllowedHere() && clip)
        src->Play();
    else
        src->Pause();
    while (t <= fadeInDuration) {
        // Fetched again after each wait, because the source may have been destroyed in the
        // meantime.
        src = source_.Get();
        if (!src) co_return;
        const float progress = fadeInDuration > 0.0f ? t / fadeInDuration : 1.0f;
        src->volume = fadeInCurve.Evaluate(progress) * MusicVolume();
        t += engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame();
    }
    // Frame steps seldom land on progress 1 exactly, and the curve may end elsewhere, so the final
    // volume is set outright.
    if ((src = source_.Get())) src->volume = MusicVolume();
    fadeTarget_.reset();
}

void MusicPlayer::Describe(engine::Fields<MusicPlayer>& f) {
    f("musicNotPlaySceneIndex", &MusicPlayer::musicNotPlaySceneIndex);
    f("musicData", &MusicPlayer::musicData);
    f("fadeOutCurve", &MusicPlayer::fadeOutCurve);
    f("fadeInCurve", &MusicPlayer::fadeInCurve);
    f("fadeInDuration", &MusicPlayer::fadeInDuration);
    f("fadeOutDuration", &MusicPlayer::fadeOutDuration);
}

ZEN_COMPONENT(MusicPlayer);
