/*
 * Builds clips by turning float samples into 16-bit PCM, either at once or on first use. The
 * factories check the format before they create anything, then hand the finished samples to the
 * constructor. A deferred clip starts with no samples and holds a maker function; the accessors
 * that need content run it once and keep the result in mutable members, so this works through a
 * const clip.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Log.h"

namespace engine::audio {
namespace {

// Atomic, so clips constructed on different threads still get distinct serials.
std::atomic<std::uint64_t> g_nextSerial{1};

std::int16_t ToPcm(float v) {
    if (!(v == v)) v = 0.f;  // NaN from a faulty generator is silence, not noise
    v = std::clamp(v, -1.f, 1.f);
    // Scaling by 32767 keeps both ends symmetric: 1 gives 32767, -1 gives -32767, and 0.5 gives
    // 16383.5, which rounds to 16384.
    return static_cast<std::int16_t>(std::lround(v * 32767.f));
}

}  // namespace

// The frame count is read from the samples before they are moved; this relies on frames_ being
// declared ahead of samples_.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      frames_(channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0),
      samples_(std::move(samples)),
      serial_(g_nextSerial++) {
    samples_.resize(frames_ * static_cast<std::size_t>(std::max(channels_, 0)));
}

bool AudioClip::CheckFormat(const std::string& name, int channels, int frequency) {
    if (channels != 1 && channels != 2) {
        Log::Error("AudioClip '{}': {} channels requested; only mono (1) and stereo (2) are supported", name,
                   channels);
        return false;
    }
    if (frequency < kMinFrequency || frequency > kMaxFrequency) {
        Log::Error("AudioClip '{}': sample rate {} Hz is outside {}..{} Hz", name, frequency, kMinFrequency,
                   kMaxFrequency);
        return false;
    }
    return true;
}

std::shared_ptr<AudioClip> AudioClip::Generate(std::string name, int channels, int frequency,
                                               std::size_t frames, const FrameFunction& fn) {
    if (!CheckFormat(name, channels, frequency)) return nullptr;
    if (!fn) {
        Log::Error("AudioClip '{}': no sample function given", name);
        return nullptr;
    }
    std::vector<std::int16_t> pcm(frames * static_cast<std::size_t>(channels));
    float frame[2] = {0.f, 0.f};
    for (std::size_t i = 0; i < frames; ++i) {
        // Cleared for each frame, so a function that leaves a channel unwritten gives silence
        // there, not the previous frame's value.
        frame[0] = frame[1] = 0.f;
        fn(i, frame);
        for (int c = 0; c < channels; ++c)
            pcm[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = ToPcm(frame[c]);
    }
    return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(pcm));
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int channels, int frequency,
                                                  const std::vector<float>& interleaved) {
    if (!CheckFormat(name, channels, frequency)) return nullptr;
    // Integer division drops a partial frame: 7 stereo values give 3 frames, and the seventh value
    // is ignored.
    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
    std::vector<std::int16_t> pcm(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = ToPcm(interleaved[i]);
    return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(pcm));
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, int channels, int frequency,
                                               std::function<std::shared_ptr<const AudioClip>()> make) {
    if (!CheckFormat(name, channels, frequency)) return nullptr;
    if (!make) {
        Log::Error("AudioClip '{}': no sample function given", name);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(std::move(name), channels, frequency, std::vector<std::int16_t>{});
    clip->make_ = std::move(make);
    return clip;
}

void AudioClip::MakeNow() const {
    const auto make = std::move(make_);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly. Doing this
    // before the call also stops a maker that reads this clip from recursing, and means a failed
    // maker is not run again.
    make_ = nullptr;
    const std::shared_ptr<const AudioClip> made = make();
    if (!made || made->channels() != channels_ || made->frequency() != frequency_) {
        Log::Error("AudioClip '{}': its samples could not be made as {} channel(s) at {} Hz; it stays silent",
                   name_, channels_, frequency_);
        return;
    }
    frames_ = made->frames();
    samples_ = made->samples();
}

float AudioClip::Sample(std::size_t frame, int channel) const {
    // Must come before the range check, because a deferred clip has 0 frames until it is made.
    Materialize();
    if (frame >= frames_ || channel < 0 || channel >= channels_) return 0.f;
    return static_cast<float>(
               samples_[frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel)]) /
           32767.f;
}

}  // namespace engine::audio
