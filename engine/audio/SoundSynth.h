#pragma once
// SoundSynth: a small additive synthesiser that renders notes into a float buffer, used to make
// the game's sounds and music at start-up (the game ships no audio files).
//
// Every instrument is a sum of sine partials under an envelope, so the sounds are clean and
// cheap to make. A buffer made for a loop wraps: a note that rings past the end continues at
// the start, so the loop has no seam and the last bar flows into the first.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

class SoundSynth {
public:
    enum class Instrument {
        Pluck,  // bright attack, fast decay (arpeggios)
        Bell,   // inharmonic partials, long ring (melodies, jingles)
        Pad,    // slow swell of detuned harmonics, sustains while held (chords)
        Bass,   // warm low note, short decay to a sustain
        Lead,   // soft square with vibrato (the failure jingle)
        Kick,   // falling sine thump
        Hat,    // short burst of high noise
    };

    // A buffer of `seconds` at `frequency` Hz with 1 or 2 channels; `wrap` for loops.
    SoundSynth(int frequency, int channels, double seconds, bool wrap);

    // Adds one note: `start` and `duration` (held time, before the release) in seconds, pitch in
    // Hz, `gain` linear, `pan` from -1 (left) to +1 (right; ignored in mono).
    void Note(Instrument instrument, double start, double duration, double hz, float gain, float pan = 0.f);

    // Equal temperament: MIDI note number to Hz (69 = A4 = 440 Hz).
    static double MidiHz(int midiNote);

    // Scales the buffer so that its loudest sample is `peak`.
    void Normalize(float peak);
    // Fades the last `seconds` to silence (one-shot sounds end without a click).
    void FadeOutTail(double seconds);

    const std::vector<float>& samples() const { return samples_; }
    std::size_t frames() const { return frames_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    std::shared_ptr<AudioClip> ToClip(std::string name) const;

private:
    void Add(long long frame, float value, float left, float right);
    float Noise();  // deterministic white noise in [-1, 1]

    int frequency_;
    int channels_;
    std::size_t frames_;
    bool wrap_;
    std::vector<float> samples_;
    std::uint32_t noiseState_ = 0x2545F491u;
};

}  // namespace engine::audio
