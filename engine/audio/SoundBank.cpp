#include "engine/audio/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace engine::audio {
namespace {

constexpr double kTwoPi = 6.283185307179586;
using I = SoundSynth::Instrument;

// Engine: harmonics of the firing frequency (the 2nd and 4th strongest, as in an inline four)
// over a soft broadband rumble. The loop is 0.5 s, so a partial of k * 2 Hz makes exactly k cycles
// and the loop's end meets its start without a seam.
AudioClipPtr MakeEngineLoop() {
    constexpr double kLoopSeconds = 0.5;
    constexpr int kFrames = static_cast<int>(SoundBank::kSampleRate * kLoopSeconds);
    struct Partial {
        double hz, amp, phase;
    };
    std::vector<Partial> partials;
    const double f0 = SoundBank::kEngineLoopHz;  // 40 Hz: 20 cycles in the loop
    const double weights[] = {1.0, 0.9, 0.45, 0.6, 0.3, 0.25, 0.18, 0.2, 0.1, 0.12, 0.07, 0.08};
    for (int h = 1; h <= 12; ++h) partials.push_back({f0 * h, weights[h - 1], 0.37 * h * h});
    // Rumble: many weak partials on whole-cycle frequencies between 150 and 1500 Hz, with
    // pseudo-random phases (periodic noise).
    std::uint32_t seed = 0x9E3779B9u;
    for (int k = 75; k <= 750; k += 7) {
        seed = seed * 1664525u + 1013904223u;
        const double phase = (seed >> 8) / 16777216.0 * kTwoPi;
        const double hz = k / kLoopSeconds;
        partials.push_back({hz, 0.035 * 300.0 / (hz + 150.0), phase});
    }
    std::vector<float> out(kFrames, 0.f);
    for (const Partial& p : partials) {
        // A rotating phasor per partial instead of a sine call per sample.
        const double w = kTwoPi * p.hz / SoundBank::kSampleRate;
        const double cr = std::cos(w), sr = std::sin(w);
        double c = std::cos(p.phase), s = std::sin(p.phase);
        for (float& o : out) {
            o += static_cast<float>(p.amp * s);
            const double nc = c * cr - s * sr;
            s = c * sr + s * cr;
            c = nc;
        }
    }
    // Firing pulses: a gentle amplitude wobble at the firing rate (also whole cycles).
    for (int i = 0; i < kFrames; ++i)
        out[static_cast<std::size_t>(i)] *=
            static_cast<float>(1.0 + 0.25 * std::sin(kTwoPi * f0 * i / SoundBank::kSampleRate));
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    for (float& s : out) s *= 0.8f / peak;
    return AudioClip::FromSamples(SoundBank::kEngineLoop, 1, SoundBank::kSampleRate, out);
}

AudioClipPtr MakeButtonClick() {
    const double seconds = 0.06;
    return AudioClip::Generate(SoundBank::kButtonClick, 1, SoundBank::kSampleRate,
                               static_cast<std::size_t>(seconds * SoundBank::kSampleRate),
                               [noise = 0x1234567u, seconds](std::size_t i, float* o) mutable {
                                   const double t = static_cast<double>(i) / SoundBank::kSampleRate;
                                   noise = noise * 1664525u + 1013904223u;
                                   const double n = (noise >> 8) / 8388608.0 - 1.0;
                                   const double tone =
                                       std::sin(kTwoPi * 1750.0 * t) * std::exp(-t / 0.009) +
                                       0.3 * std::sin(kTwoPi * 3500.0 * t) * std::exp(-t / 0.005);
                                   const double tick = 0.25 * n * std::exp(-t / 0.0015);
                                   const double fade = std::min(1.0, (seconds - t) / 0.01);  // ends at 0
                                   o[0] = static_cast<float>(0.7 * (tone + tick) * fade);
                               });
}

AudioClipPtr MakeSuccess() {
    SoundSynth s(SoundBank::kSampleRate, 1, 1.6, false);
    const int notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        const double at = 0.1 * i;
        const double held = i == 3 ? 0.8 : 0.12;
        s.Note(I::Pluck, at, held, SoundSynth::MidiHz(notes[i]), 0.5f);
        s.Note(I::Bell, at, held, SoundSynth::MidiHz(notes[i]), i == 3 ? 0.6f : 0.3f);
    }
    for (int n : {60, 64, 67}) s.Note(I::Pad, 0.3, 0.6, SoundSynth::MidiHz(n), 0.12f);
    s.Normalize(0.8f);
    s.FadeOutTail(0.05);
    return s.ToClip(SoundBank::kSuccess);
}

AudioClipPtr MakeFailure() {
    SoundSynth s(SoundBank::kSampleRate, 1, 1.9, false);
    const int notes[] = {67, 66, 65, 64};  // G4 F#4 F4 E4, the last one held
    for (int i = 0; i < 4; ++i)
        s.Note(I::Lead, 0.3 * i, i == 3 ? 0.75 : 0.22, SoundSynth::MidiHz(notes[i]), 0.5f);
    s.Note(I::Bass, 0.9, 0.75, SoundSynth::MidiHz(40), 0.35f);
    s.Normalize(0.75f);
    s.FadeOutTail(0.05);
    return s.ToClip(SoundBank::kFailure);
}

// A four-bar loop in 4/4: chords (bass note and triad, MIDI numbers) per bar and one melody
// note list per bar (beat, MIDI note, length in beats).
struct Song {
    const char* name;
    double bpm;
    int chords[4][4];  // bass, three chord tones
    struct Tone {
        double beat;
        int note;
        double beats;
    };
    std::vector<Tone> melody[4];
    bool drums;
    bool eighthArpeggio;
};

AudioClipPtr MakeMusic(const Song& song) {
    const double beat = 60.0 / song.bpm;
    const double bar = 4 * beat;
    SoundSynth s(SoundBank::kSampleRate, 2, 4 * bar, true);
    for (int b = 0; b < 4; ++b) {
        const double t0 = b * bar;
        const int* c = song.chords[b];
        for (int k = 1; k <= 3; ++k)
            s.Note(I::Pad, t0, bar - 0.1, SoundSynth::MidiHz(c[k]), 0.10f, (k - 2) * 0.4f);
        // Bass on beats 1 and 3, with a pickup an octave up before the next bar.
        s.Note(I::Bass, t0, 1.6 * beat, SoundSynth::MidiHz(c[0]), 0.45f);
        s.Note(I::Bass, t0 + 2 * beat, 1.2 * beat, SoundSynth::MidiHz(c[0]), 0.40f);
        s.Note(I::Bass, t0 + 3.5 * beat, 0.4 * beat, SoundSynth::MidiHz(c[0] + 12), 0.30f);
        // Arpeggio over the chord, an octave up.
        const int pattern[] = {1, 2, 3, 2};
        const int steps = song.eighthArpeggio ? 8 : 4;
        const double step = bar / steps;
        for (int i = 0; i < steps; ++i) {
            const int note = c[pattern[i % 4]] + 12;
            s.Note(I::Pluck, t0 + i * step, step * 0.8, SoundSynth::MidiHz(note), 0.16f,
                   (i % 2 ? 0.35f : -0.35f));
        }
        for (const Song::Tone& m : song.melody[b])
            s.Note(I::Bell, t0 + m.beat * beat, m.beats * beat, SoundSynth::MidiHz(m.note), 0.22f, 0.1f);
        if (song.drums) {
            for (int k = 0; k < 4; k += 2) s.Note(I::Kick, t0 + k * beat, 0.1, 45.0, 0.5f);
            for (int k = 0; k < 4; ++k) s.Note(I::Hat, t0 + (k + 0.5) * beat, 0.02, 8000.0, 0.10f, 0.2f);
        }
    }
    s.Normalize(0.7f);
    return s.ToClip(song.name);
}

AudioClipPtr MakeMainMenuMusic() {
    // C - G - Am - F at 112 bpm: bright and steady for browsing menus.
    Song song{SoundBank::kMainMenuMusic,
              112,
              {{48, 60, 64, 67}, {43, 59, 62, 67}, {45, 60, 64, 69}, {41, 60, 65, 69}},
              {{{0, 76, 1.5}, {1.5, 79, 0.5}, {2, 76, 2}},
               {{0, 74, 1.5}, {1.5, 71, 0.5}, {2, 74, 2}},
               {{0, 72, 1.5}, {1.5, 76, 0.5}, {2, 81, 2}},
               {{0, 77, 1}, {1, 76, 1}, {2, 74, 2}}},
              true,
              true};
    return MakeMusic(song);
}

AudioClipPtr MakeSplashMusic() {
    // F - Dm - Bb - C at 84 bpm: calm, no drums, while the start-up screens show.
    Song song{SoundBank::kSplashMusic,
              84,
              {{41, 65, 69, 72}, {38, 62, 65, 69}, {46, 62, 65, 70}, {48, 64, 67, 72}},
              {{{0, 81, 2}, {2, 79, 2}}, {{0, 77, 3}, {3, 76, 1}}, {{0, 74, 2}, {2, 77, 2}}, {{0, 76, 4}}},
              false,
              false};
    return MakeMusic(song);
}

struct Recipe {
    int channels;
    AudioClipPtr (*make)();
};

struct Bank {
    std::map<std::string, Recipe> recipes{
        {SoundBank::kEngineLoop, {1, MakeEngineLoop}},
        {SoundBank::kButtonClick, {1, MakeButtonClick}},
        {SoundBank::kSuccess, {1, MakeSuccess}},
        {SoundBank::kFailure, {1, MakeFailure}},
        {SoundBank::kMainMenuMusic, {2, MakeMainMenuMusic}},
        {SoundBank::kSplashMusic, {2, MakeSplashMusic}},
    };
    std::map<std::string, AudioClipPtr> clips;
};

Bank& TheBank() {
    static Bank bank;
    return bank;
}

}  // namespace

AudioClipPtr SoundBank::Get(const std::string& name) {
    Bank& bank = TheBank();
    if (auto it = bank.clips.find(name); it != bank.clips.end()) return it->second;
    auto recipe = bank.recipes.find(name);
    if (recipe == bank.recipes.end()) {
        Log::Error("SoundBank: there is no sound named '{}'", name);
        return nullptr;
    }
    // Synthesised when first played or measured, not when content names it.
    AudioClipPtr clip = AudioClip::Deferred(name, recipe->second.channels, kSampleRate, recipe->second.make);
    bank.clips[name] = clip;
    return clip;
}

bool SoundBank::Has(const std::string& name) {
    const Bank& bank = TheBank();
    return bank.clips.count(name) > 0 || bank.recipes.count(name) > 0;
}

std::vector<std::string> SoundBank::Names() {
    std::vector<std::string> out;
    for (auto& [name, r] : TheBank().recipes) out.push_back(name);
    for (auto& [name, c] : TheBank().clips)
        if (!TheBank().recipes.count(name)) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

void SoundBank::GenerateAll() {
    for (auto& [name, r] : TheBank().recipes)
        if (AudioClipPtr clip = Get(name)) clip->samples();  // made now, not when first played
}

void SoundBank::Add(const std::string& name, AudioClipPtr clip) {
    if (!clip) {
        Log::Error("SoundBank: cannot add '{}' without a clip", name);
        return;
    }
    TheBank().clips[name] = std::move(clip);
}

float SoundBank::EnginePitchForRpm(float rpm) {
    if (!std::isfinite(rpm)) return 1.f;
    return std::clamp(std::fabs(rpm) / kEngineLoopRpm, 0.05f, AudioSource::kMaxPitch);
}

}  // namespace engine::audio

namespace engine {

bool FieldCodec<audio::AudioClipPtr>::Read(const Json& j, audio::AudioClipPtr& v, LoadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        v = nullptr;
        return true;
    }
    if (!j.is_string()) {
        ctx.Error("expected a sound name (string), found " + JsonTypeName(j));
        return false;
    }
    const std::string name = j.get<std::string>();
    if (!audio::SoundBank::Has(name)) {
        ctx.Error("unknown sound '" + name + "'");
        v = nullptr;
        return false;
    }
    v = audio::SoundBank::Get(name);
    return v != nullptr;
}

Json FieldCodec<audio::AudioClipPtr>::Write(const audio::AudioClipPtr& v) {
    return v ? Json(v->name()) : Json(nullptr);
}

}  // namespace engine
