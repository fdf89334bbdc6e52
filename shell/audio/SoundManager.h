#pragma once
// SoundManager: the shared sound-effect player. Every sound of the game goes through
// PlaySoundCLip, which plays nothing while sound is off and plays at the stored sound volume.
//
// The first SoundManager created becomes the instance and its AudioSource (added when missing)
// the shared source; any later one removes its object and leaves both unchanged. The shared
// source also follows changes of the sound volume at once, so a sound that is still playing
// follows the pause panel's slider.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"

class SoundManager : public engine::Component {
public:
    static constexpr float kMinRandomPitch = 0.8f;
    static constexpr float kMaxRandomPitch = 1.2f;

    // The current World's manager and its shared source (nullptr without one).
    static SoundManager* Instance();
    static engine::audio::AudioSource* SharedSource();

    // Plays `clip` once at the sound volume: on `source` when both are given, else on the shared
    // source, whose pitch first becomes a random value in [0.8, 1.2] when `randomizePitch` (and
    // stays so for later sounds). Nothing while sound is off.
    static void PlaySoundCLip(const engine::audio::AudioClipPtr& clip, bool randomizePitch = false,
                              engine::audio::AudioSource* source = nullptr);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<SoundManager>& f);

private:
    static float RandomPitch();

    engine::SubscriptionSet settings_;
    // The World's registered manager and the source it shares (a service, see Services.h).
    struct Registered {
        engine::Ref<SoundManager> manager;
        engine::Ref<engine::audio::AudioSource> sharedSource;
    };
};
