/*
 * Keeps the enabled listeners in the order they were enabled and offers the front one as current.
 * When that one is disabled or destroyed, the next takes over. Volume and pause are globals, so
 * they hold even with no listener.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

float g_volume = 1.f;
bool g_pause = false;

std::vector<AudioListener*>& Listeners() {
    static std::vector<AudioListener*> list;
    return list;
}

}  // namespace

float AudioListener::volume() {
    return g_volume;
}
void AudioListener::SetVolume(float v) {
    // Clamping would let NaN through, so non-finite values become full volume first.
    g_volume = std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 1.f;
}
bool AudioListener::pause() {
    return g_pause;
}
void AudioListener::SetPause(bool paused) {
    g_pause = paused;
}

AudioListener* AudioListener::Current() {
    return Listeners().empty() ? nullptr : Listeners().front();
}

void AudioListener::OnEnable() {
    auto& list = Listeners();
    if (std::find(list.begin(), list.end(), this) != list.end()) return;
    list.push_back(this);
    // Only the step from one to two warns; a third adds no message.
    if (list.size() == 2)
        Log::Warning("AudioListener: more than one is enabled ('{}' and '{}'); '{}' is used", list[0]->name(),
                     list[1]->name(), list[0]->name());
}

void AudioListener::OnDisable() {
    std::erase(Listeners(), this);
}

// Erasing again is harmless after OnDisable and prevents a dangling pointer otherwise.
AudioListener::~AudioListener() {
    std::erase(Listeners(), this);
}

ZEN_COMPONENT(AudioListener);

}  // namespace engine::audio
