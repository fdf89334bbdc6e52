#pragma once
// AudioClip: a sound held in memory as interleaved 16-bit PCM, mono or stereo.
//
// The game ships no sound files: every clip is made by code (see SoundBank), so clips are built
// from sample functions or float buffers. Clips are immutable once made and shared between sources
// (std::shared_ptr<const AudioClip>); the audio device uploads a clip the first time a source plays
// it and frees the upload when the last reference goes.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ReflectionFwd.h"

namespace engine::audio {

class AudioClip {
public:
    static constexpr int kMinFrequency = 8000;
    static constexpr int kMaxFrequency = 192000;

    // Writes one frame (`channels` values, nominally in [-1, 1]) for frame index `frame`.
    using FrameFunction = std::function<void(std::size_t frame, float* out)>;

    // A clip of `frames` frames whose samples come from `fn`; values outside [-1, 1] are clipped.
    // Returns nullptr (after logging why) for a channel count other than 1 or 2 or a frequency
    // outside [kMinFrequency, kMaxFrequency].
    static std::shared_ptr<AudioClip> Generate(std::string name, int channels, int frequency,
                                               std::size_t frames, const FrameFunction& fn);
    // A clip from interleaved float samples in [-1, 1] (clipped); same checks as Generate. A sample
    // count that is not a multiple of `channels` drops the incomplete last frame.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int channels, int frequency,
                                                  const std::vector<float>& interleaved);

    // A clip whose samples are made by `make` the first time anything asks for them (its frames,
    // length or samples): a headless run that never plays it never synthesises it. `make` must
    // give a clip of `channels` channels at `frequency` (its name is not used).
    static std::shared_ptr<AudioClip> Deferred(std::string name, int channels, int frequency,
                                               std::function<std::shared_ptr<const AudioClip>()> make);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }  // frames per second
    std::size_t frames() const {
        Materialize();
        return frames_;
    }
    float length() const {
        Materialize();
        return frequency_ > 0 ? static_cast<float>(frames_) / static_cast<float>(frequency_) : 0.f;
    }
    // Interleaved samples: frames() * channels() values.
    const std::vector<std::int16_t>& samples() const {
        Materialize();
        return samples_;
    }
    // False while a deferred clip has not been made yet.
    bool made() const { return !make_; }
    // One sample as a float in [-1, 1].
    float Sample(std::size_t frame, int channel) const;
    // Unique for the life of the process (the device keys its uploads by it; addresses get reused).
    std::uint64_t serial() const { return serial_; }

    AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples);

private:
    static bool CheckFormat(const std::string& name, int channels, int frequency);
    void Materialize() const {
        if (make_) MakeNow();
    }
    void MakeNow() const;

    std::string name_;
    int channels_;
    int frequency_;
    // Filled in by MakeNow for a deferred clip; the clip's content never changes once read.
    mutable std::size_t frames_;
    mutable std::vector<std::int16_t> samples_;
    mutable std::function<std::shared_ptr<const AudioClip>()> make_;
    std::uint64_t serial_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine::audio

namespace engine {
// Content names a clip by its sound-bank name ("ButtonClick"); null or "" is no clip. An unknown
// name is reported and leaves the field empty. Defined with the SoundBank.
template <>
struct FieldCodec<audio::AudioClipPtr> {
    static bool Read(const Json& j, audio::AudioClipPtr& v, LoadContext& ctx);
    static Json Write(const audio::AudioClipPtr& v);
};
}  // namespace engine
