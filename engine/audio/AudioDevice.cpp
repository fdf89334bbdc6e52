/*
 * Mirrors the voices described each frame onto OpenAL sources. A sync marks the known voices
 * unseen, creates or updates a source for each one described, then releases those still unseen and
 * the buffers whose clips have gone. Voices are keyed by the caller's id and buffers by clip
 * serial, so several voices can share one upload. Between syncs the device plays on its own clock,
 * and a position is only pushed to it at the start or on a seek.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace engine::audio {
namespace {

// The header holds both handles as void*, so it needs no OpenAL headers.
ALCdevice* Dev(void* p) {
    return static_cast<ALCdevice*>(p);
}
ALCcontext* Ctx(void* p) {
    return static_cast<ALCcontext*>(p);
}

// The game's axes have +Z forward (left-handed); OpenAL's have -Z forward.
void ToAl(const glm::vec3& v, ALfloat* out) {
    out[0] = v.x;
    out[1] = v.y;
    // Only z changes sign: (2, 1, 5) becomes (2, 1, -5).
    out[2] = -v.z;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(const std::string& deviceName, std::string& error) {
    ALCdevice* dev = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!dev) {
        error = deviceName.empty() ? "no default sound device could be opened"
                                   : "the sound device '" + deviceName + "' could not be opened";
        return nullptr;
    }
    ALCcontext* ctx = alcCreateContext(dev, nullptr);
    if (!ctx || !alcMakeContextCurrent(ctx)) {
        error = "the sound device opened but no OpenAL context could be made current";
        // Until the object below takes over the handles, each failure path has to release them
        // itself, the context before its device.
        if (ctx) alcDestroyContext(ctx);
        alcCloseDevice(dev);
        return nullptr;
    }
    std::unique_ptr<AudioDevice> d(new AudioDevice());
    d->device_ = dev;
    d->context_ = ctx;
    const ALCchar* spec = alcGetString(dev, ALC_DEVICE_SPECIFIER);
    d->name_ = spec ? spec : "OpenAL device";
    // Gain falls as reference / distance between the two limits: with a reference distance of 1, a
    // source 10 units away plays at a tenth of its gain.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    alGetError();
    return d;
}

// Sources go first, since OpenAL refuses to delete a buffer still attached to one. The context
// must still be current for those calls, so it is detached and destroyed only afterwards.
AudioDevice::~AudioDevice() {
    for (auto& [id, v] : voices_) {
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        alDeleteSources(1, &v.source);
    }
    for (auto& [serial, b] : buffers_) alDeleteBuffers(1, &b.buffer);
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(Ctx(context_));
    if (device_) alcCloseDevice(Dev(device_));
}

unsigned AudioDevice::BufferFor(const AudioClipPtr& clip) {
    auto it = buffers_.find(clip->serial());
    if (it != buffers_.end()) return it->second.buffer;
    ALuint buf = 0;
    // Clears any older error, so the check below reports on this call alone.
    alGetError();
    alGenBuffers(1, &buf);
    if (alGetError() != AL_NO_ERROR) return 0;
    const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    const auto& pcm = clip->samples();
    alBufferData(buf, format, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                 clip->frequency());
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("audio: the clip '{}' could not be uploaded to the sound device", clip->name());
        alDeleteBuffers(1, &buf);
        return 0;
    }
    // The entry holds the clip weakly; the upload does not keep the clip alive, and EndSync can
    // see when it has gone.
    buffers_[clip->serial()] = Buffer{clip, buf};
    return buf;
}

void AudioDevice::BeginSync() {
    for (auto& [id, v] : voices_) v.seen = false;
}

// An existing voice keeps the buffer it was created with, so playing another clip takes a new id.
// Returning early for an empty clip leaves the voice unseen, and EndSync then releases it.
void AudioDevice::SyncVoice(const VoiceParams& p) {
    if (!p.clip || !*p.clip || (*p.clip)->frames() == 0) return;
    auto it = voices_.find(p.id);
    bool fresh = false;
    if (it == voices_.end()) {
        const ALuint buffer = BufferFor(*p.clip);
        if (!buffer) return;
        ALuint src = 0;
        alGetError();
        alGenSources(1, &src);
        if (alGetError() != AL_NO_ERROR) {
            if (!outOfSourcesReported_)
                Log::Warning("audio: the sound device has no free voice; extra sounds are silent");
            outOfSourcesReported_ = true;
            return;
        }
        alSourcei(src, AL_BUFFER, static_cast<ALint>(buffer));
        it = voices_.emplace(p.id, Voice{src, false, false}).first;
        fresh = true;
    }
    Voice& v = it->second;
    v.seen = true;
    const ALuint src = v.source;

    alSourcef(src, AL_GAIN, std::max(0.f, p.gain));
    // At pitch 0 the source keeps its last pitch and is held further down instead.
    if (p.pitch > 0) alSourcef(src, AL_PITCH, p.pitch);
    alSourcei(src, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
    if (p.spatial) {
        ALfloat pos[3];
        ToAl(p.position, pos);
        alSourcei(src, AL_SOURCE_RELATIVE, AL_FALSE);
        alSourcefv(src, AL_POSITION, pos);
        alSourcef(src, AL_REFERENCE_DISTANCE, std::max(0.01f, p.minDistance));
        // Keeps the maximum from falling below the minimum: 5 and 2 give 5 and 5.
        alSourcef(src, AL_MAX_DISTANCE, std::max(p.minDistance, p.maxDistance));
    } else {
        // A position of zero relative to the listener puts the sound at the ears, with no panning
        // or distance loss.
        const ALfloat zero[3] = {0, 0, 0};
        alSourcei(src, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcefv(src, AL_POSITION, zero);
    }
    // A running voice is otherwise left alone, as setting the offset every frame would make
    // playback jump.
    if (fresh || p.seek) alSourcef(src, AL_SEC_OFFSET, static_cast<ALfloat>(p.time));

    ALint state = AL_INITIAL;
    alGetSourcei(src, AL_SOURCE_STATE, &state);
    const bool hold = p.paused || p.pitch <= 0;
    if (hold) {
        // A new voice that is held stays in its initial state and starts from its set offset once
        // the hold ends.
        if (state == AL_PLAYING) alSourcePause(src);
    } else if (state == AL_INITIAL || state == AL_PAUSED || (state == AL_STOPPED && (!v.started || p.seek))) {
        // A voice the device finished on its own (it runs on the wall clock, the game on the
        // frame clock) is not restarted; the source ends it on its own schedule.
        if (state == AL_STOPPED) alSourcef(src, AL_SEC_OFFSET, static_cast<ALfloat>(p.time));
        alSourcePlay(src);
        v.started = true;
    }
    alGetError();
}

// Detaching the buffer lets it be deleted later. An unknown id is ignored.
void AudioDevice::ReleaseVoice(std::uint64_t id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    ALuint src = it->second.source;
    alSourceStop(src);
    alSourcei(src, AL_BUFFER, 0);
    alDeleteSources(1, &src);
    voices_.erase(it);
    // A source is free again, so the next shortage is worth a new warning.
    outOfSourcesReported_ = false;
}

void AudioDevice::EndSync() {
    // The ids are collected first because ReleaseVoice erases from the map, which would break the
    // loop over it.
    gone_.clear();
    for (auto& [id, v] : voices_)
        if (!v.seen) gone_.push_back(id);
    for (auto id : gone_) ReleaseVoice(id);
    // Runs after the voices are released, so their buffers are no longer attached.
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
    alGetError();
}

void AudioDevice::SetListener(float gain, const glm::vec3& position, const glm::vec3& forward,
                              const glm::vec3& up) {
    ALfloat pos[3];
    ToAl(position, pos);
    // OpenAL takes the orientation as six floats, forward and then up.
    ALfloat orient[6];
    ToAl(forward, orient);
    ToAl(up, orient + 3);
    alListenerf(AL_GAIN, std::max(0.f, gain));
    alListenerfv(AL_POSITION, pos);
    alListenerfv(AL_ORIENTATION, orient);
    alGetError();
}

// An unknown id gives the default info, with exists false.
AudioDevice::VoiceInfo AudioDevice::Inspect(std::uint64_t id) const {
    VoiceInfo info;
    auto it = voices_.find(id);
    if (it == voices_.end()) return info;
    const ALuint src = it->second.source;
    info.exists = true;
    ALint state = AL_INITIAL, looping = AL_FALSE;
    alGetSourcei(src, AL_SOURCE_STATE, &state);
    alGetSourcei(src, AL_LOOPING, &looping);
    alGetSourcef(src, AL_GAIN, &info.gain);
    alGetSourcef(src, AL_PITCH, &info.pitch);
    alGetSourcef(src, AL_SEC_OFFSET, &info.offsetSeconds);
    info.playing = state == AL_PLAYING;
    info.paused = state == AL_PAUSED;
    info.looping = looping == AL_TRUE;
    return info;
}

}  // namespace engine::audio
