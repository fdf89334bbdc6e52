#pragma once
// AudioSystem: plays the world's audio sources through the sound device.
//
// At the start of each frame (PollInput) every playing source advances by the frame's unscaled
// time × its pitch, so a clip started in a frame is heard from that frame on and a non-looping
// clip ends after exactly its length of play. At the end of the frame (Render) the device is
// brought in line with the sources: voices started, paused, moved, retuned or released (a source
// that was stopped, disabled or destroyed falls silent at the end of that frame).
//
// Without a sound device (none present, or it fails to open) the system logs one warning and
// carries on silently; the sources behave exactly the same. OpenAL Soft's "null" driver
// (ALSOFT_DRIVERS=null) gives a working device that outputs nothing.
//
// The system adds itself to the world and must be destroyed before it.

#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"

namespace engine::audio {

class AudioSource;

class AudioSystem final : public EngineSystem {
public:
    struct Options {
        bool openDevice = true;  // false: always silent (tools, tests)
        std::string deviceName;  // empty: the platform's default device
    };

    explicit AudioSystem(World& world);
    AudioSystem(World& world, const Options& options);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool hasDevice() const { return device_ != nullptr; }
    // The device in use, or nullptr when silent.
    AudioDevice* device() const { return device_.get(); }

    void PollInput() override;
    void Render(float alpha) override;

private:
    bool Mine(const AudioSource& s) const;

    World& world_;
    std::unique_ptr<AudioDevice> device_;
};

}  // namespace engine::audio
