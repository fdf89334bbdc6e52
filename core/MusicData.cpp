/*
 * Exposes sceneToPlayIndex and musicClip to reflection under their member names.
 */
#include "core/MusicData.h"

#include "engine/core/Reflection.h"

void MusicData::Describe(engine::Fields<MusicData>& f) {
    f("sceneToPlayIndex", &MusicData::sceneToPlayIndex);
    f("musicClip", &MusicData::musicClip);
}
