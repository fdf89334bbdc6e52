#pragma once
// SimpleSoundPlayer: plays one clip through the shared sound player, now or after a delay (for
// buttons and animation events bound in content).

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"

class SimpleSoundPlayer : public engine::Component {
public:
    engine::audio::AudioClipPtr clip;
    float delay = 2.0f;  // seconds of game time for PlaySoundOnDelay

    void PlaySound();
    void PlaySoundOnDelay();

    static void Describe(engine::Fields<SimpleSoundPlayer>& f);

private:
    engine::Routine EPlayAfterDelay();
};
