// Audio sources keep their state on the frame clock, with or without a sound device.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "tests/engine/prefs/LogLines.h"

using namespace engine;
using namespace engine::audio;

namespace {

// OpenAL Soft reads its driver list once, at its first use: choose the silent "null" driver
// before any test opens a device (CI sets it too; a developer's own setting is kept).
const bool kNullDriverChosen = setenv("ALSOFT_DRIVERS", "null", 0) == 0;

// Four frames of 0.125 s make exactly the 0.5 s clip, so the tests can count frames and compare
// positions without rounding.
constexpr float kFrame = 0.125f;  // exact in binary, so clip ends land on frame boundaries

// Half a second of a 440 Hz tone at 8 kHz.
AudioClipPtr HalfSecondClip(const char* name = "tone") {
    // 4000 frames at 8000 per second give the 0.5 s. The step of 0.3456 radians per sample is 2 *
    // pi * 440 / 8000.
    return AudioClip::Generate(name, 1, 8000, 4000,
                               [](std::size_t i, float* o) { o[0] = 0.5f * std::sin(i * 0.3456f); });
}

enum class DeviceKind { None, Silent };

// The same checks run without a device and with OpenAL Soft's silent "null" device.
class AudioSourceStates : public ::testing::TestWithParam<DeviceKind> {
protected:
    // The listener's pause and volume are static, so a value left by an earlier test would carry
    // into this one. They are reset before the audio system is made.
    void SetUp() override {
        AudioListener::SetPause(false);
        AudioListener::SetVolume(1.f);
        AudioSystem::Options o;
        o.openDevice = GetParam() == DeviceKind::Silent;
        audio = std::make_unique<AudioSystem>(world, o);
        // setenv returns 0 also when it keeps a value that is already set, so this fails only if
        // the environment could not be changed.
        ASSERT_TRUE(kNullDriverChosen);
        // Skipping here returns from SetUp and gtest then leaves out the test body, so the null
        // object and source pointers are not used. TearDown still runs.
        if (o.openDevice && !audio->hasDevice()) GTEST_SKIP() << "OpenAL's null device is not available here";
        object = world.CreateObject("speaker");
        source = object->AddComponent<AudioSource>();
        // With playOnAwake set, activation would start the clip. Off, each test decides when Play
        // happens and time counts from there.
        source->playOnAwake = false;
        source->clip = HalfSecondClip();
    }
    // The system was built on world, so it goes first, while the world and its source still exist.
    void TearDown() override { audio.reset(); }
    // Stepping the world is the only thing that moves time in these tests. Nothing sleeps, so the
    // expected positions follow from n alone, with or without a device.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // What the device plays for the source's main clip (only with a device).
    AudioDevice::VoiceInfo Device() const {
        // The main voice can be null, so it is tested before its id is read. Without a device or a
        // voice the answer is a default VoiceInfo, which is why callers ask audio->device() before
        // they trust the fields.
        const AudioVoice* v = source->mainVoice();
        return (audio->device() && v) ? audio->device()->Inspect(v->id) : AudioDevice::VoiceInfo{};
    }

    // Declared before audio, so it is destroyed after it even if TearDown did not run.
    World world;
    std::unique_ptr<AudioSystem> audio;
    // Both pointers only borrow: the world creates and destroys the object, and the source goes
    // with it.
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
};

// Three frames reach 0.375 s and the fourth reaches the end at 0.5 s. A finished clip then reads
// position 0, not its length.
TEST_P(AudioSourceStates, NonLoopingClipPlaysForItsLengthThenStops) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Frames(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.375f);
    if (audio->device()) {
        EXPECT_TRUE(Device().playing);
    }
    Frames(1);  // 0.5 s: the end
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.f);
    if (audio->device()) {
        EXPECT_FALSE(Device().exists) << "the device releases a finished voice";
    }
}

TEST_P(AudioSourceStates, LoopingClipWrapsAround) {
    source->loop = true;
    source->Play();
    Frames(5);  // 0.625 s into a 0.5 s loop
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.125f);
    if (audio->device()) {
        EXPECT_TRUE(Device().looping);
    }
}

// One frame gives 0.125 s, and three paused frames leave it there. After UnPause the next frame
// gives 0.25 s, so the paused time is neither counted nor caught up.
TEST_P(AudioSourceStates, PauseHoldsThePositionAndPlayOrUnPauseResume) {
    source->Play();
    Frames(1);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    Frames(3);
    EXPECT_FLOAT_EQ(source->time(), 0.125f) << "a paused source does not advance";
    if (audio->device()) {
        EXPECT_TRUE(Device().paused);
    }
    source->UnPause();
    Frames(1);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    source->Pause();
    source->Play();  // resumes, as the music player's resume relies on
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    if (audio->device()) {
        // The source's own state is right directly after Play, but the device is asked only after
        // a step.
        Frames(1);
        EXPECT_TRUE(Device().playing);
    }
}

// Play on a playing source goes back to 0, unlike Play on a paused one, which resumes. The last
// frame shows that a stopped source stays at 0.
TEST_P(AudioSourceStates, PlayWhilePlayingRestartsAndStopRewinds) {
    source->Play();
    Frames(2);
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.f);
    Frames(1);
    EXPECT_FLOAT_EQ(source->time(), 0.125f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.f);
    Frames(1);
    EXPECT_FLOAT_EQ(source->time(), 0.f);
}

// A position set before Play is kept by it: 0.25 + 0.125 = 0.375. A position past the end lands
// just below the clip's 0.5 s instead of on it, and a negative one becomes 0.
TEST_P(AudioSourceStates, SetTimeStartsPlayFromThatPointAndIsClamped) {
    source->SetTime(0.25f);
    source->Play();
    Frames(1);
    EXPECT_FLOAT_EQ(source->time(), 0.375f);
    source->SetTime(7.f);
    EXPECT_LT(source->time(), 0.5f);
    EXPECT_GT(source->time(), 0.49f);
    source->SetTime(-1.f);
    EXPECT_FLOAT_EQ(source->time(), 0.f);
}

// One frame advances the clip by 0.125 s times the pitch, so pitch 2 gives 0.25, and pitch 10,
// held to 3, gives 0.375. At pitch 0 the source still counts as playing although the device voice
// does not run.
TEST_P(AudioSourceStates, PitchScalesThePlayRateAndReachesTheDevice) {
    struct Case {
        float pitch;
        float expectedTimeAfterOneFrame;
    } cases[] = {{1.f, 0.125f}, {2.f, 0.25f}, {0.5f, 0.0625f}, {0.f, 0.f}, {10.f, 0.375f} /* clamped to 3 */};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        source->loop = true;
        source->pitch = c.pitch;
        source->Play();
        Frames(1);
        EXPECT_FLOAT_EQ(source->time(), c.expectedTimeAfterOneFrame);
        EXPECT_TRUE(source->isPlaying());
        if (audio->device()) {
            const auto d = Device();
            ASSERT_TRUE(d.exists);
            if (c.pitch > 0) {
                EXPECT_FLOAT_EQ(d.pitch, std::min(c.pitch, AudioSource::kMaxPitch));
                EXPECT_TRUE(d.playing);
            } else {
                EXPECT_FALSE(d.playing) << "pitch 0 holds the voice";
            }
        }
        // Rewinds to 0, so that each case measures one frame from the start.
        source->Stop();
    }
}

TEST_P(AudioSourceStates, PitchFollowsAValueChangedEveryFrame) {
    source->loop = true;
    source->Play();
    for (float p : {0.6f, 1.1f, 1.7f, 2.4f}) {
        source->pitch = p;
        Frames(1);
        if (audio->device()) {
            EXPECT_FLOAT_EQ(Device().pitch, p);
        }
    }
    // Each frame uses the pitch set just before it. The pitches add up to 5.8, so the clip
    // advances 0.725 s and wraps at 0.5 to 0.225. The sum is rounded, hence the tolerance.
    EXPECT_NEAR(source->time(), std::fmod(0.125f * (0.6f + 1.1f + 1.7f + 2.4f), 0.5f), 1e-5);
}

// Volume is held to 0..1 and mute gives 0 whatever the volume is. The effective volume follows the
// fields at once, while the device's gain is compared after a frame.
TEST_P(AudioSourceStates, VolumeAndMuteAreClampedAndReachTheDevice) {
    struct Case {
        float volume;
        bool mute;
        float effective;
    } cases[] = {{0.4f, false, 0.4f}, {1.7f, false, 1.f}, {-2.f, false, 0.f}, {0.8f, true, 0.f}};
    source->loop = true;
    source->Play();
    for (const Case& c : cases) {
        source->volume = c.volume;
        source->mute = c.mute;
        EXPECT_FLOAT_EQ(source->EffectiveVolume(), c.effective);
        Frames(1);
        if (audio->device()) {
            EXPECT_FLOAT_EQ(Device().gain, c.effective);
        }
    }
}

// With time scale 0 a frame still adds 0.125 s; under the listener's pause two frames add nothing.
// The time scale belongs to this test's world, but the pause is static and has to be taken back.
TEST_P(AudioSourceStates, GamePauseDoesNotHoldSoundButTheListenerPauseDoes) {
    source->loop = true;
    source->Play();
    world.SetTimeScale(0.f);
    Frames(1);
    EXPECT_FLOAT_EQ(source->time(), 0.125f) << "sound runs on unscaled time";
    AudioListener::SetPause(true);
    Frames(2);
    EXPECT_FLOAT_EQ(source->time(), 0.125f);
    if (audio->device()) {
        EXPECT_TRUE(Device().paused);
    }
    AudioListener::SetPause(false);
    Frames(1);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
}

// The one-shot is 1000 / 8000 = 0.125 s, exactly one frame. The position stays 0 because it
// describes the main clip only. The same clip fired twice makes two separate entries, and Stop
// drops them both.
TEST_P(AudioSourceStates, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
    auto shortClip = AudioClip::Generate("blip", 1, 8000, 1000, [](std::size_t, float* o) { o[0] = 0.1f; });
    source->PlayOneShot(shortClip, 0.5f);
    EXPECT_TRUE(source->isPlaying()) << "a one-shot alone counts as playing";
    EXPECT_FLOAT_EQ(source->time(), 0.f);
    Frames(1);  // 0.125 s = the one-shot's length
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    source->PlayOneShot(shortClip);
    source->PlayOneShot(shortClip);
    EXPECT_EQ(source->oneShots().size(), 2u);
    source->Stop();
    EXPECT_TRUE(source->oneShots().empty());
}

TEST_P(AudioSourceStates, DisablingStopsAndEnablingPlaysOnAwakeAgain) {
    source->playOnAwake = true;
    source->loop = true;
    source->Play();
    Frames(1);
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // Created after the deactivation, so the lines it catches come from the refused Play.
    LogLines log;
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << "an inactive source cannot play";
    EXPECT_FALSE(log.All().empty());
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying()) << "playOnAwake plays on activation";
    EXPECT_FLOAT_EQ(source->time(), 0.f);
}

TEST_P(AudioSourceStates, ReplacingTheClipWhilePlayingStopsTheOldOne) {
    source->Play();
    Frames(1);
    source->clip = HalfSecondClip("other");
    // No frame is stepped between the assignment and this check, so the source has to notice the
    // new clip by itself and not wait for the next update.
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.f) << "the new clip starts from its beginning";
    source->clip = nullptr;
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    LogLines log;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(log.All().empty()) << "Play without a clip is reported";
}

TEST_P(AudioSourceStates, DestroyedSourceFallsSilent) {
    source->loop = true;
    source->Play();
    Frames(1);
    const AudioVoice* v = source->mainVoice();
    ASSERT_NE(v, nullptr);
    // The id is copied out first, because v points into state that goes away with the source.
    const auto id = v->id;
    world.Destroy(object);
    Frames(2);
    // This list is static and covers sources of every world, so it also shows that no earlier test
    // left one behind.
    EXPECT_TRUE(AudioSource::Enabled().empty());
    if (audio->device()) {
        EXPECT_FALSE(audio->device()->Inspect(id).exists);
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioSourceStates, ::testing::Values(DeviceKind::None, DeviceKind::Silent),
                         [](const auto& info) {
                             // The returned text ends the test's name, where gtest accepts only
                             // letters, digits and underscores.
                             return info.param == DeviceKind::None ? "NoDevice" : "NullDevice";
                         });

TEST(AudioSystem, MissingDeviceIsReportedAndTheGameCarriesOnSilently) {
    World world;
    LogLines log;
    AudioSystem::Options o;
    o.deviceName = "no such sound card";
    AudioSystem audio(world, o);
    EXPECT_FALSE(audio.hasDevice());
    ASSERT_FALSE(log.All().empty());
    // The last line logged must tell the player-visible result, that the game runs on silently,
    // and not only that opening failed.
    EXPECT_NE(log.All().back().text.find("silently"), std::string::npos) << log.All().back().text;
    GameObject* g = world.CreateObject("s");
    auto* s = g->AddComponent<AudioSource>();
    s->clip = HalfSecondClip();
    s->Play();
    world.Step(0.25f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.25f);
}

// The list of enabled sources is shared by all worlds, so a system must pick out those of its own.
// Only b is stepped here; if its system updated every source, sa would stand at 0.125 instead of
// 0.
TEST(AudioSystem, SourcesOfAnotherWorldAreLeftAlone) {
    World a;
    AudioSystem::Options o;
    o.openDevice = false;
    AudioSystem audioA(a, o);
    GameObject* ga = a.CreateObject("a");
    auto* sa = ga->AddComponent<AudioSource>();
    sa->clip = HalfSecondClip();
    sa->loop = true;
    sa->Play();
    {
        World b;
        AudioSystem audioB(b, o);
        b.Step(0.125f);
    }
    EXPECT_FLOAT_EQ(sa->time(), 0.f);
}

TEST(AudioSourceContent, AuthoredFieldsAndClipNamesLoad) {
    World world;
    const auto* entry = ComponentRegistry::Find("AudioSource");
    ASSERT_NE(entry, nullptr);
    auto c = entry->create();
    // The component belongs to no object; c keeps it alive and s only borrows it.
    auto* s = dynamic_cast<AudioSource*>(c.get());
    ASSERT_NE(s, nullptr);
    LoadContext ctx("test.json");
    const Json j = {{"clip", "ButtonClick"}, {"volume", 0.3}, {"loop", true}, {"playOnAwake", false}};
    EXPECT_TRUE(entry->apply(*s, j, ctx));
    ASSERT_NE(s->clip, nullptr);
    EXPECT_EQ(s->clip->name(), "ButtonClick");
    EXPECT_FLOAT_EQ(s->volume, 0.3f);
    EXPECT_TRUE(s->loop);
    EXPECT_FALSE(s->playOnAwake);

    LoadContext bad("bad.json");
    // An unknown clip name fails the load with one error that names it. The clip loaded before is
    // cleared, not kept.
    EXPECT_FALSE(entry->apply(*s, Json{{"clip", "NoSuchSound"}}, bad));
    ASSERT_EQ(bad.errors().size(), 1u);
    EXPECT_NE(bad.errors()[0].find("NoSuchSound"), std::string::npos) << bad.errors()[0];
    EXPECT_EQ(s->clip, nullptr);
}

}  // namespace
