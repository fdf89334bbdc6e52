/*
 * Drives one world's audio sources once per frame in two steps. PollInput moves the sources' own
 * clocks forward, and Render then describes each of their voices to the device between BeginSync
 * and EndSync. Sources hold the state and the device receives it, so without a device only the
 * second step drops out.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::audio {

AudioSystem::AudioSystem(World& world) : AudioSystem(world, Options{}) {}

AudioSystem::AudioSystem(World& world, const Options& options) : world_(world) {
    if (options.openDevice) {
        std::string error;
        device_ = AudioDevice::Open(options.deviceName, error);
        // A failed open leaves `device_` null, and Render takes that as silent mode.
        if (device_)
            Log::Info("audio: playing through '{}'", device_->name());
        else
            Log::Warning("audio: {}; the game runs silently", error);
    }
    world_.AddSystem(this);
}

AudioSystem::~AudioSystem() {
    // The world was given a bare pointer to this object, so it must let go before the members are
    // torn down.
    world_.RemoveSystem(this);
    device_.reset();
}

// AudioSource::Enabled() is one static list shared by all worlds, so both passes filter it with
// this.
bool AudioSystem::Mine(const AudioSource& s) const {
    return &s.gameObject().world() == &world_;
}

void AudioSystem::PollInput() {
    if (AudioListener::pause()) return;
    const float dt = world_.unscaledDeltaTime();
    // Advancing never adds or removes sources (it raises no callbacks), so the list is walked
    // in place: a steady frame allocates nothing.
    const std::vector<AudioSource*>& sources = AudioSource::Enabled();
    for (std::size_t i = 0; i < sources.size(); ++i)
        if (Mine(*sources[i])) sources[i]->Advance(dt);
}

void AudioSystem::Render(float /*alpha*/) {
    if (!device_) return;
    AudioDevice& dev = *device_;
    if (AudioListener* l = AudioListener::Current()) {
        const Transform& t = l->transform();
        dev.SetListener(AudioListener::volume(), t.position(), t.forward(), t.up());
    } else {
        dev.SetListener(AudioListener::volume(), glm::vec3(0.f), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    }
    const bool globalPause = AudioListener::pause();
    dev.BeginSync();
    for (AudioSource* s : AudioSource::Enabled()) {
        if (!Mine(*s)) continue;
        AudioDevice::VoiceParams p;
        p.paused = globalPause || s->isPaused();
        p.pitch = s->EffectivePitch();
        // The blend is a switch here, not a mix: 0.4 plays flat, 0.5 is fully placed in the scene.
        p.spatial = s->spatialBlend >= 0.5f;
        if (p.spatial) p.position = s->transform().position();
        p.minDistance = s->minDistance;
        p.maxDistance = s->maxDistance;
        const float volume = s->EffectiveVolume();
        if (const AudioVoice* v = s->mainVoice()) {
            p.id = v->id;
            p.clip = &v->clip;
            p.time = v->time;
            p.seek = v->seekPending;
            p.loop = v->loop;
            p.gain = volume * v->volumeScale;
            dev.SyncVoice(p);
        }
        for (const AudioVoice& v : s->oneShots()) {
            p.id = v.id;
            p.clip = &v.clip;
            p.time = v.time;
            // `p` is reused from the main voice, so its seek and loop values must be overwritten.
            p.seek = false;
            p.loop = false;
            p.gain = volume * v.volumeScale;
            dev.SyncVoice(p);
        }
        s->ClearSeeks();
    }
    dev.EndSync();
}

}  // namespace engine::audio
