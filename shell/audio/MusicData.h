#pragma once
// MusicData: which music plays in which scene (by build index).

#include "engine/audio/AudioClip.h"
#include "engine/core/ReflectionFwd.h"

struct MusicData {
    int sceneToPlayIndex = 0;
    engine::audio::AudioClipPtr musicClip;

    static void Describe(engine::Fields<MusicData>& f);
};
