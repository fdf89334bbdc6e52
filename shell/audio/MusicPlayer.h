#pragma once
// MusicPlayer: the background music, chosen per scene, cross-faded, following the music setting.
//
// The first MusicPlayer to reach its first frame becomes the instance; a later one removes
// itself (the component only). The instance must outlive scene loads: its object carries
// DonotDestroy (or is otherwise kept across loads).
//
// Inputs: the scene (every completed load), the music setting (every change of the shared
// SettingSave) and the explicit PauseMusic/ResumeMusic calls of the result screens.
//   - In a scene whose build index is in musicNotPlaySceneIndex (game and transition scene by
//     default) the music is paused.
//   - With music off (volume 0) it is paused.
//   - Otherwise it plays, and the first MusicData of the loaded scene gives the clip: a clip other
//     than the current one fades the current one out, switches and fades the new one in. Fades
//     count unscaled time, so they run while the game is paused.

#include <vector>

#include "shell/audio/FadeCurve.h"
#include "shell/audio/MusicData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"

class MusicPlayer : public engine::Component {
public:
    std::vector<int> musicNotPlaySceneIndex{2, 3};
    std::vector<MusicData> musicData;
    FadeCurve fadeOutCurve = FadeCurve::Linear(1.0f, 0.0f);  // volume factor over the fade-out
    FadeCurve fadeInCurve = FadeCurve::Linear(0.0f, 1.0f);   // volume factor over the fade-in
    float fadeInDuration = 0.3f;                             // seconds of real time
    float fadeOutDuration = 0.3f;                            // seconds of real time

    static MusicPlayer* Instance() { return engine::FindServiceSlot<MusicPlayer>(); }
    engine::audio::AudioSource* source() const { return source_.Get(); }
    bool IsFading() const;

    void HandleSettingChanged();
    void CheckIfCanPlayMusic(int sceneIndex);
    void PauseMusic();
    void ResumeMusic();
    void FadeAndSwitchMusic(const engine::audio::AudioClipPtr& clip);

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<MusicPlayer>& f);

private:
    engine::Routine EFadeAndSwitch(engine::audio::AudioClipPtr clip);
    bool MusicAllowedHere() const;
    // Stops a running fade and puts the volume back where the setting says.
    void StopFade();

    engine::Ref<engine::audio::AudioSource> source_;
    engine::CoroutineHandle fade_;
    engine::audio::AudioClipPtr fadeTarget_;
    engine::Subscription sceneLoadedLink_;
    engine::SubscriptionSet settings_;
};
