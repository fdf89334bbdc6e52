/*
 * Names the fields of MusicData for the engine's reflection.
 */
#include "shell/audio/MusicData.h"

#include "engine/core/Reflection.h"

void MusicData::Describe(engine::Fields<MusicData>& f) {
    f("sceneToPlayIndex", &MusicData::sceneToPlayIndex);
    f("musicClip", &MusicData::musicClip);
}
