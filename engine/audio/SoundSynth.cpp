/*
 * Renders notes by adding them sample by sample into one float buffer, which can then be scaled,
 * faded and handed over as a clip. Note picks an envelope and a sound generator for the
 * instrument, and sends each sample through Add, which handles wrapping and channels. Since notes
 * only ever add up, levels can exceed 1 until Normalize is called, and that belongs after the last
 * note.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {
namespace {

constexpr double kTwoPi = 6.283185307179586;

struct Envelope {
    double attack;   // seconds to full level
    double decay;    // time constant of the fall toward `sustain` (seconds)
    double sustain;  // level held while the note is down (0 for percussive sounds)
    double release;  // seconds from the note's end to silence
};

// A sustain of 0 also tells Note that the sound dies away by itself, so a long hold can be cut
// short.
Envelope EnvelopeOf(SoundSynth::Instrument i) {
    using I = SoundSynth::Instrument;
    switch (i) {
        case I::Pluck:
            return {0.004, 0.30, 0.0, 0.05};
        case I::Bell:
            return {0.002, 0.90, 0.0, 0.30};
        case I::Pad:
            return {0.25, 1.0, 1.0, 0.45};
        case I::Bass:
            return {0.006, 0.50, 0.55, 0.09};
        case I::Lead:
            return {0.012, 1.5, 0.8, 0.12};
        case I::Kick:
            return {0.001, 0.16, 0.0, 0.02};
        case I::Hat:
            return {0.0005, 0.025, 0.0, 0.01};
    }
    return {0.01, 0.3, 0.0, 0.05};
}

}  // namespace

// Any channel count but 2 becomes mono, and a negative length gives an empty buffer. 1.6 s at
// 44100 Hz is 70560 frames. `samples_` is sized from `frames_` and `channels_`, so those must stay
// declared before it.
SoundSynth::SoundSynth(int frequency, int channels, double seconds, bool wrap)
    : frequency_(frequency),
      channels_(channels == 2 ? 2 : 1),
      frames_(static_cast<std::size_t>(std::max(0.0, std::round(seconds * frequency)))),
      wrap_(wrap),
      samples_(frames_ * static_cast<std::size_t>(channels_), 0.f) {}

// Twelve steps double the frequency: 69 gives 440 Hz, 81 gives 880 Hz.
double SoundSynth::MidiHz(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

// Xorshift generator: a non-zero state never becomes zero, which would otherwise stick. The
// divisor is half the largest 32-bit value, mapping the state to -1..1. The state carries on
// between notes, so each hat differs but the same sequence of calls repeats exactly.
float SoundSynth::Noise() {
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    return static_cast<float>(noiseState_ / 2147483647.5 - 1.0);
}

void SoundSynth::Add(long long frame, float value, float left, float right) {
    if (frames_ == 0) return;
    if (wrap_) {
        frame %= static_cast<long long>(frames_);
        // The remainder keeps the sign of `frame`: with 100 frames, 105 becomes 5, but -3 stays -3
        // and needs this step to become 97.
        if (frame < 0) frame += static_cast<long long>(frames_);
    } else if (frame < 0 || frame >= static_cast<long long>(frames_)) {
        return;
    }
    const auto i = static_cast<std::size_t>(frame);
    if (channels_ == 1) {
        samples_[i] += value;
    } else {
        samples_[2 * i] += value * left;
        samples_[2 * i + 1] += value * right;
    }
}

void SoundSynth::Note(Instrument instrument, double start, double duration, double hz, float gain,
                      float pan) {
    const Envelope env = EnvelopeOf(instrument);
    double span = duration + env.release;
    // After seven time constants the level is e^-7, about 0.0009. A pluck held for 3 s therefore
    // ends at 0.004 + 7 * 0.30 = 2.104 s instead of 3.05 s.
    if (env.sustain == 0.0) span = std::min(span, env.attack + env.decay * 7.0);  // ~ -60 dB
    const auto first = static_cast<long long>(std::llround(start * frequency_));
    const auto count = static_cast<long long>(std::llround(span * frequency_));
    const double dt = 1.0 / frequency_;
    // Equal-power pan: full level in both channels at the centre.
    const double angle = (std::clamp(pan, -1.f, 1.f) + 1.0) * kTwoPi / 8.0;
    // Pan -1, 0 and 1 give angles of 0, 45 and 90 degrees. The root of 2 brings the centre to 1 in
    // both channels, so a hard-panned note reaches about 1.41 on its side.
    const auto left = static_cast<float>(std::cos(angle) * std::sqrt(2.0));
    const auto right = static_cast<float>(std::sin(angle) * std::sqrt(2.0));

    // Most instruments are fixed sine partials; they run as rotating phasors (two multiplies a
    // sample instead of a sine call), each with an optional extra decay of its own.
    struct Partial {
        double ratio, amp, tau;  // tau 0: decays with the envelope only
        double c = 1, s = 0, cr = 1, sr = 0, fade = 1, fadeStep = 1;
    };
    // Stays empty for Lead, Kick and Hat, which is how the sample loop knows to use their own
    // branches.
    std::vector<Partial> partials;
    switch (instrument) {
        case Instrument::Pluck:
            partials = {{1, 1, 0}, {2, 0.35, 0.12}, {3, 0.12, 0.06}};
            break;
        case Instrument::Bell:
            partials = {{1, 1, 0}, {2.76, 0.4, 0.3}, {5.4, 0.18, 0.12}};
            break;
        case Instrument::Pad:
            // Each harmonic is a pair 0.6 % apart that drifts in and out of phase: at 262 Hz the
            // first pair beats about 1.6 times a second.
            for (int h = 1; h <= 4; ++h) {
                partials.push_back({h * 1.003, 0.5 / h, 0});
                partials.push_back({h * 0.997, 0.5 / h, 0});
            }
            break;
        case Instrument::Bass:
            partials = {{1, 1, 0}, {2, 0.25, 0}, {3, 0.08, 0}};
            break;
        default:
            break;
    }
    for (Partial& q : partials) {
        // The cosine and sine of one sample's phase advance; the loop turns (c, s) by this angle.
        // Starting from s = 0, every partial begins at zero, without a jump.
        q.cr = std::cos(kTwoPi * hz * q.ratio * dt);
        q.sr = std::sin(kTwoPi * hz * q.ratio * dt);
        if (q.tau > 0) q.fadeStep = std::exp(-dt / q.tau);
    }

    // Envelope: linear attack, exponential fall toward the sustain level while held, then a
    // linear release from wherever it was.
    const double decayStep = std::exp(-dt / env.decay);
    // `heldLevel` remembers the last level before the release, so a short note fades from where it
    // got to: a pad held 0.125 s of its 0.25 s attack releases from about 0.5. A duration of 0
    // leaves it at 0 and the note silent.
    double decayed = 1.0, heldLevel = 0.0;
    double phase = 0.0;  // integrated, for the kick's falling pitch
    float prevNoise = 0.f;
    for (long long n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) * dt;
        double level;
        if (t < duration) {
            const double a = t < env.attack ? t / env.attack : 1.0;
            // The decay waits for the attack to finish, so the attack ramps to full level and not
            // to a partly decayed one.
            if (t >= env.attack) decayed *= decayStep;
            level = heldLevel = a * (env.sustain + (1.0 - env.sustain) * decayed);
        } else {
            const double r = (t - duration) / env.release;
            if (r >= 1.0) break;
            level = heldLevel * (1.0 - r);
        }
        double v = 0.0;
        if (!partials.empty()) {
            for (Partial& q : partials) {
                v += q.amp * q.fade * q.s;
                // The new cosine waits in a local because the sine update still needs the old one.
                const double c = q.c * q.cr - q.s * q.sr;
                q.s = q.c * q.sr + q.s * q.cr;
                q.c = c;
                q.fade *= q.fadeStep;
            }
        } else if (instrument == Instrument::Lead) {
            // Soft square with a 5.5 Hz, +-0.6 % vibrato faded in after the attack (a sudden
            // start clicks).
            const double depth = 0.006 * std::clamp((t - 0.1) / 0.2, 0.0, 1.0);
            // This is the phase, the integral of the wobbling frequency at a given depth.
            // Multiplying `hz * t` by the wobble instead would make the pitch swing grow with
            // time.
            const double vp = kTwoPi * hz * t + hz * depth / 5.5 * (1.0 - std::cos(kTwoPi * 5.5 * t));
            // Odd harmonics 1, 3, 5 and 7 with weights of about 1, 0.17, 0.06 and 0.03.
            for (int h = 1; h <= 7; h += 2) v += std::sin(h * vp) / (h * h * 0.6 + 0.4);
        } else if (instrument == Instrument::Kick) {
            // The pitch starts 80 Hz above `hz` and drops towards it: 125 Hz down to 45 for a note
            // at 45. Summing the steps keeps the wave continuous while the frequency changes.
            phase += kTwoPi * (hz + 80.0 * std::exp(-t / 0.04)) * dt;
            v = std::sin(phase);
        } else {  // Hat
            const float w = Noise();
            v = w - prevNoise;  // first difference: keeps only the hiss
            prevNoise = w;
        }
        Add(first + n, static_cast<float>(v * level * gain), left, right);
    }
}

void SoundSynth::Normalize(float peak) {
    float m = 0.f;
    for (float s : samples_) m = std::max(m, std::fabs(s));
    // A silent or empty buffer is left alone, which also avoids dividing by zero.
    if (m <= 0.f) return;
    const float k = peak / m;
    for (float& s : samples_) s *= k;
}

void SoundSynth::FadeOutTail(double seconds) {
    const auto n = std::min(frames_, static_cast<std::size_t>(std::max(0.0, seconds * frequency_)));
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t f = frames_ - n + i;
        // Reaches exactly 0 on the last frame: with n = 4 the factors are 0.75, 0.5, 0.25 and 0. A
        // fade longer than the buffer covers all of it.
        const float k = static_cast<float>(n - 1 - i) / static_cast<float>(n);
        for (int c = 0; c < channels_; ++c)
            samples_[f * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(c)] *= k;
    }
}

std::shared_ptr<AudioClip> SoundSynth::ToClip(std::string name) const {
    return AudioClip::FromSamples(std::move(name), channels_, frequency_, samples_);
}

}  // namespace engine::audio
