/*
 * Both entry points end in PlaySound, which reads the clip only when it runs, so a clip changed
 * during the delay is the one that is heard.
 */
#include "shell/audio/SimpleSoundPlayer.h"

#include "shell/audio/SoundManager.h"
#include "engine/core/ComponentRegistry.h"

void SimpleSoundPlayer::PlaySound() {
    SoundManager::PlaySoundCLip(clip);
}

void SimpleSoundPlayer::PlaySoundOnDelay() {
    StartCoroutine(EPlayAfterDelay());
}

engine::Routine SimpleSoundPlayer::EPlayAfterDelay() {
    co_await engine::Seconds(delay);
    PlaySound();
}

void SimpleSoundPlayer::Describe(engine::Fields<SimpleSoundPlayer>& f) {
    f("clip", &SimpleSoundPlayer::clip);
    f("delay", &SimpleSoundPlayer::delay);
}

ZEN_COMPONENT(SimpleSoundPlayer);

namespace {
// Evaluated during static initialisation, which puts both methods in the registry under their
// names without any instance existing.
const bool registered = [] {
    engine::MethodRegistry::Register("SimpleSoundPlayer", "PlaySound", &SimpleSoundPlayer::PlaySound);
    engine::MethodRegistry::Register("SimpleSoundPlayer", "PlaySoundOnDelay", &SimpleSoundPlayer::PlaySoundOnDelay);
    return true;
}();
}  // namespace
