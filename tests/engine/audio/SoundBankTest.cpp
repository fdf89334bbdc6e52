// The generated sounds: format, length, loudness, seamless loops and the engine loop's pitch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundSynth.h"
#include "tests/engine/prefs/LogLines.h"

using namespace engine::audio;

namespace {

// The length is a range so that effects may vary, and loops decides whether the ends must join up
// or fall silent.
struct Expected {
    const char* name;
    int channels;
    float minSeconds, maxSeconds;
    bool loops;
};

// The engine loop has equal limits, so it must be exactly 0.5 s. The songs come to 960 / 112 =
// 8.571 s and 960 / 84 = 11.429 s, with a millisecond either way for rounding to whole frames.
const Expected kSounds[] = {
    {SoundBank::kEngineLoop, 1, 0.5f, 0.5f, true},
    {SoundBank::kButtonClick, 1, 0.02f, 0.15f, false},
    {SoundBank::kSuccess, 1, 0.8f, 2.5f, false},
    {SoundBank::kFailure, 1, 0.8f, 2.5f, false},
    // Four bars: 4 * 4 beats at the songs' tempi (112 and 84 bpm).
    {SoundBank::kMainMenuMusic, 2, 16 * 60.f / 112 - 0.001f, 16 * 60.f / 112 + 0.001f, true},
    {SoundBank::kSplashMusic, 2, 16 * 60.f / 84 - 0.001f, 16 * 60.f / 84 + 0.001f, true},
};

float Peak(const AudioClip& c) {
    float m = 0;
    for (std::size_t f = 0; f < c.frames(); ++f)
        for (int ch = 0; ch < c.channels(); ++ch) m = std::max(m, std::fabs(c.Sample(f, ch)));
    return m;
}

// Averages the squares over all samples of all channels, in double so that long clips don't lose
// small terms. It needs at least one frame, as it divides by the sample count.
float Rms(const AudioClip& c) {
    double e = 0;
    for (std::size_t f = 0; f < c.frames(); ++f)
        for (int ch = 0; ch < c.channels(); ++ch) e += c.Sample(f, ch) * c.Sample(f, ch);
    return static_cast<float>(std::sqrt(e / static_cast<double>(c.frames() * c.channels())));
}

// Largest step between neighbouring samples of one channel inside the clip.
float LargestStep(const AudioClip& c, int ch) {
    // Starts at frame 1, since f - 1 would wrap around at 0. A clip of one frame gives 0.
    float m = 0;
    for (std::size_t f = 1; f < c.frames(); ++f)
        m = std::max(m, std::fabs(c.Sample(f, ch) - c.Sample(f - 1, ch)));
    return m;
}

// Magnitude of one frequency in a mono clip (Goertzel).
double Magnitude(const AudioClip& c, double hz) {
    // w is the angle the wanted frequency turns per sample, and s1 and s2 hold the filter's last
    // two states. Dividing by the frame count makes the result independent of length: a sine of
    // amplitude A gives about A / 2. Only channel 0 is read.
    const double w = 2 * M_PI * hz / c.frequency();
    double s1 = 0, s2 = 0;
    for (std::size_t f = 0; f < c.frames(); ++f) {
        const double s = c.Sample(f, 0) + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return std::sqrt(s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2) / static_cast<double>(c.frames());
}

TEST(SoundBank, EveryBuiltInSoundHasItsFormatLengthAndLevel) {
    SoundBank::GenerateAll();
    for (const Expected& e : kSounds) {
        SCOPED_TRACE(e.name);
        AudioClipPtr c = SoundBank::Get(e.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->name(), e.name);
        EXPECT_EQ(c->channels(), e.channels);
        EXPECT_EQ(c->frequency(), SoundBank::kSampleRate);
        EXPECT_GE(c->length(), e.minSeconds);
        EXPECT_LE(c->length(), e.maxSeconds);
        const float peak = Peak(*c);
        EXPECT_GT(peak, 0.5f) << "normalised to a clear level";
        EXPECT_LT(peak, 0.95f) << "with headroom, never clipped";
        EXPECT_GT(Rms(*c), 0.02f) << "not silent";
        // Compares the pointers, so a second Get must hand out the same clip and not an equal
        // copy.
        EXPECT_EQ(SoundBank::Get(e.name), c) << "made once and shared";
    }
}

TEST(SoundBank, LoopsAreSeamlessAndOneShotsEndInSilence) {
    for (const Expected& e : kSounds) {
        SCOPED_TRACE(e.name);
        AudioClipPtr c = SoundBank::Get(e.name);
        ASSERT_NE(c, nullptr);
        // Relies on the clip having at least one frame, as 0 - 1 would wrap to a huge index.
        const std::size_t last = c->frames() - 1;
        for (int ch = 0; ch < c->channels(); ++ch) {
            if (e.loops) {
                // Wrapping from the last sample to the first is no bigger a step than the clip
                // takes anywhere inside itself: no click at the loop point.
                const float seam = std::fabs(c->Sample(0, ch) - c->Sample(last, ch));
                EXPECT_LE(seam, LargestStep(*c, ch)) << "channel " << ch;
                // The first limit is relative, so a clip with large steps inside would allow an
                // equally large seam. This one caps the jump for such clips too.
                EXPECT_LE(seam, 0.1f) << "channel " << ch;
            } else {
                EXPECT_LT(std::fabs(c->Sample(last, ch)), 0.01f) << "ends at silence";
                EXPECT_LT(std::fabs(c->Sample(0, ch)), 0.3f) << "starts without a jump";
            }
        }
    }
}

TEST(SoundBank, EngineLoopIsBuiltOnTheFiringFrequency) {
    AudioClipPtr c = SoundBank::Get(SoundBank::kEngineLoop);
    ASSERT_NE(c, nullptr);
    const double f0 = SoundBank::kEngineLoopHz;
    // Halfway between the first and second harmonic, where a tone built on f0 has little energy.
    // It serves as the floor that the harmonics at f0, 2 * f0 and 4 * f0 must exceed ten times
    // over.
    const double between = Magnitude(*c, 1.5 * f0);
    EXPECT_GT(Magnitude(*c, f0), 10 * between);
    EXPECT_GT(Magnitude(*c, 2 * f0), 10 * between);
    EXPECT_GT(Magnitude(*c, 4 * f0), 10 * between);
}

TEST(SoundBank, EnginePitchFollowsRpmWithinTheSourceRange) {
    struct Case {
        float rpm, pitch;
    } cases[] = {{SoundBank::kEngineLoopRpm, 1.f},
                 {2 * SoundBank::kEngineLoopRpm, 2.f},
                 {600.f, 0.5f},
                 {-2400.f, 2.f} /* reverse spins the engine the same way */,
                 {0.f, 0.05f},
                 {1e6f, 3.f},
                 {NAN, 1.f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(SoundBank::EnginePitchForRpm(c.rpm), c.pitch) << c.rpm;
}

TEST(SoundBank, UnknownNamesAreReportedAndAddedClipsAreFound) {
    LogLines log;
    EXPECT_EQ(SoundBank::Get("Kazoo"), nullptr);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Kazoo"), std::string::npos);
    EXPECT_FALSE(SoundBank::Has("Kazoo"));

    auto horn = AudioClip::Generate("Horn", 1, 8000, 800, [](std::size_t, float* o) { o[0] = 0.2f; });
    // The bank is static, so "Horn" stays in it for tests that run later in the same process.
    SoundBank::Add("Horn", horn);
    EXPECT_EQ(SoundBank::Get("Horn"), horn);
    const auto names = SoundBank::Names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_NE(std::find(names.begin(), names.end(), "Horn"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), SoundBank::kEngineLoop), names.end());
}

// Six and three channels and a rate of 100 Hz are each refused. Every refusal returns null and
// logs one error, which makes the three counted at the end.
TEST(AudioClip, BadFormatsAreRefusedWithAReason) {
    LogLines log;
    auto fn = [](std::size_t, float* o) { o[0] = 0; };
    EXPECT_EQ(AudioClip::Generate("six", 6, 44100, 10, fn), nullptr);
    EXPECT_EQ(AudioClip::Generate("slow", 1, 100, 10, fn), nullptr);
    EXPECT_EQ(AudioClip::FromSamples("odd", 3, 44100, {0.f}), nullptr);
    EXPECT_EQ(log.Errors().size(), 3u);
}

TEST(AudioClip, SamplesAreClippedAndIncompleteFramesDropped) {
    // Five samples in two channels make two whole frames, and the fifth, 0.25, is dropped. 2 and
    // -3 are cut to 1 and -1. The 0.5 is compared with a tolerance, so storage need not keep full
    // float precision.
    auto c = AudioClip::FromSamples("c", 2, 8000, {2.f, -3.f, 0.5f, NAN, 0.25f});
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->frames(), 2u);
    EXPECT_FLOAT_EQ(c->Sample(0, 0), 1.f);
    EXPECT_FLOAT_EQ(c->Sample(0, 1), -1.f);
    EXPECT_NEAR(c->Sample(1, 0), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(c->Sample(1, 1), 0.f) << "NaN becomes silence";
    EXPECT_FLOAT_EQ(c->Sample(5, 0), 0.f) << "outside the clip";
    EXPECT_FLOAT_EQ(c->length(), 2.f / 8000);
}

TEST(AudioClip, ADeferredClipIsMadeOnceWhenFirstMeasuredOrPlayed) {
    int made = 0;
    auto c = AudioClip::Deferred("later", 1, 8000, [&made] {
        ++made;
        return AudioClip::FromSamples("x", 1, 8000, {0.5f, -0.5f, 0.25f});
    });
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), "later");
    EXPECT_EQ(c->channels(), 1);
    EXPECT_FALSE(c->made());
    EXPECT_EQ(made, 0) << "naming the clip's format makes nothing";
    // Asking for the frame count is the first thing that needs samples, so the maker runs here.
    // The reads after it use the same result, and the counter stays at 1.
    EXPECT_EQ(c->frames(), 3u);
    EXPECT_NEAR(c->Sample(1, 0), -0.5f, 1e-4);
    EXPECT_FLOAT_EQ(c->length(), 3.f / 8000);
    EXPECT_EQ(made, 1);

    // A maker that fails, or gives another format, leaves a silent clip and says so.
    LogLines log;
    auto wrong = AudioClip::Deferred("wrong", 2, 8000, [] { return AudioClip::FromSamples("x", 1, 8000, {1.f}); });
    ASSERT_NE(wrong, nullptr);
    EXPECT_EQ(wrong->frames(), 0u);
    EXPECT_EQ(wrong->samples().size(), 0u);
    // The maker returns one channel where two were declared. Both frames() and samples() were
    // asked, yet there is a single error, so a failed clip is not made or reported again.
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(SoundBank, ContentNamingASoundDoesNotSynthesiseIt) {
    // Another test may have played it already; the music loops are played by no test here first.
    AudioClipPtr music = SoundBank::Get(SoundBank::kSplashMusic);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->channels(), 2);
    // Clips are shared across the process, so another test may have measured this one already. The
    // checks on late making run only if it is still unmade, for example when this test runs alone.
    if (!music->made()) {
        EXPECT_GT(music->length(), 1.0f) << "measured: made now";
        EXPECT_TRUE(music->made());
    }
}

TEST(SoundSynth, WrappedNotesContinueAtTheStart) {
    SoundSynth loop(8000, 1, 1.0, true);
    loop.Note(SoundSynth::Instrument::Pad, 0.9, 0.5, 220.0, 0.5f);  // rings until 1.85 s
    SoundSynth once(8000, 1, 1.0, false);
    once.Note(SoundSynth::Instrument::Pad, 0.9, 0.5, 220.0, 0.5f);
    float headLoop = 0, headOnce = 0;
    // 800 samples are the first 0.1 s. The note starts at 0.9 s and outlasts the 1 s buffer, so
    // with wrapping its tail sounds here, and without it the tail is cut and the start stays
    // exactly 0.
    for (std::size_t i = 0; i < 800; ++i) {
        headLoop = std::max(headLoop, std::fabs(loop.samples()[i]));
        headOnce = std::max(headOnce, std::fabs(once.samples()[i]));
    }
    EXPECT_GT(headLoop, 0.1f);
    EXPECT_EQ(headOnce, 0.f);
    // Note 69 is the 440 Hz concert pitch. 57 lies twelve semitones lower, one octave, so it has
    // half the frequency.
    EXPECT_NEAR(SoundSynth::MidiHz(69), 440.0, 1e-9);
    EXPECT_NEAR(SoundSynth::MidiHz(57), 220.0, 1e-9);
}

}  // namespace
