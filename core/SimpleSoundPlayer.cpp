/*
 * Plays one configured clip, at once or after a delay, when content calls either method by its
 * registered name.
 */
#include "core/SimpleSoundPlayer.h"

#include "core/SoundManager.h"
#include "engine/core/ComponentRegistry.h"

void SimpleSoundPlayer::PlaySound() {
    SoundManager::PlaySoundCLip(clip);
}

// Each call starts its own coroutine and cancels none, so two calls in quick succession play the
// clip twice.
void SimpleSoundPlayer::PlaySoundOnDelay() {
    StartCoroutine(EPlayAfterDelay());
}

engine::Routine SimpleSoundPlayer::EPlayAfterDelay() {
    // The clip is read after this wait, so one assigned in the meantime is the one played.
    co_await engine::Seconds(delay);
    PlaySound();
}

void SimpleSoundPlayer::Describe(engine::Fields<SimpleSoundPlayer>& f) {
    f("clip", &SimpleSoundPlayer::clip);
    f("delay", &SimpleSoundPlayer::delay);
}

ZEN_COMPONENT(SimpleSoundPlayer);

namespace {
const bool registered = [] {
    engine::MethodRegistry::Register(
        "SimpleSoundPlayer", "PlaySound",
        [](engine::Component& c, const nlohmann::json&) { static_cast<SimpleSoundPlayer&>(c).PlaySound(); });
    engine::MethodRegistry::Register("SimpleSoundPlayer", "PlaySoundOnDelay",
                                     [](engine::Component& c, const nlohmann::json&) {
                                         static_cast<SimpleSoundPlayer&>(c).PlaySoundOnDelay();
                                     });
    return true;
}();
}  // namespace
