#pragma once
// AudioDevice: the OpenAL Soft device and context, hardware voices and uploaded clip buffers.
//
// Only the AudioSystem talks to it. Each frame the system describes every voice that should be
// sounding (BeginSync / SyncVoice / EndSync); the device starts, moves, pauses and retunes its
// OpenAL sources to match and releases the ones no longer described. Clips are uploaded on first
// use and their buffers freed once the clip is gone. When OpenAL runs out of sources the extra
// voices are silent (logged once); the sources' own state is unaffected.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

class AudioDevice {
public:
    // Opens the named device (empty: the default one). Returns nullptr, with the reason in
    // `error`, when there is none or it cannot be used.
    static std::unique_ptr<AudioDevice> Open(const std::string& deviceName, std::string& error);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    const std::string& name() const { return name_; }

    // What one voice should be doing this frame. Positions are in the game's axes (+Z forward).
    struct VoiceParams {
        std::uint64_t id = 0;
        const AudioClipPtr* clip = nullptr;
        double time = 0;
        bool seek = false;    // move to `time` even if the voice is already running
        bool paused = false;  // hold (also used for pitch 0, which OpenAL does not accept)
        bool loop = false;
        float gain = 1.f;
        float pitch = 1.f;
        bool spatial = false;
        glm::vec3 position{0.f};
        float minDistance = 1.f, maxDistance = 500.f;
    };

    void BeginSync();
    void SyncVoice(const VoiceParams& p);
    // Releases every voice not described since BeginSync and frees unused clip buffers.
    void EndSync();
    void ReleaseVoice(std::uint64_t id);
    void SetListener(float gain, const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up);

    // What OpenAL reports for a voice (diagnostics and tests).
    struct VoiceInfo {
        bool exists = false;
        bool playing = false;
        bool paused = false;
        bool looping = false;
        float gain = 0.f;
        float pitch = 0.f;
        float offsetSeconds = 0.f;
    };
    VoiceInfo Inspect(std::uint64_t id) const;
    std::size_t voiceCount() const { return voices_.size(); }
    std::size_t bufferCount() const { return buffers_.size(); }

private:
    AudioDevice() = default;
    unsigned BufferFor(const AudioClipPtr& clip);

    struct Voice {
        unsigned source = 0;
        bool seen = false;
        bool started = false;  // has been playing on the device
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned buffer = 0;
    };

    void* device_ = nullptr;   // ALCdevice*
    void* context_ = nullptr;  // ALCcontext*
    std::string name_;
    std::unordered_map<std::uint64_t, Voice> voices_;
    std::map<std::uint64_t, Buffer> buffers_;  // by clip serial
    std::vector<std::uint64_t> gone_;          // reused by EndSync
    bool outOfSourcesReported_ = false;
};

}  // namespace engine::audio
