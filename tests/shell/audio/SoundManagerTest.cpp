// The shared sound player, the button and simple sound players, and vibration.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/audio/ButtonSoundPlayer.h"
#include "shell/audio/SimpleSoundPlayer.h"
#include "shell/audio/SoundManager.h"
#include "shell/audio/VibrationSystem.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/input/Gamepad.h"
#include "tests/core/CoreUiFixture.h"

namespace {

using engine::audio::AudioSource;
using engine::audio::SoundBank;

// Gives each test one SoundManager and a click clip. Sounds are counted by the one-shots held on a
// source, so no audio output has to be heard or measured.
class SoundManagerTest : public coretest::CoreUiFixture {
protected:
    void SetUp() override {
        CoreUiFixture::SetUp();
        manager = world().CreateObject("Sound")->AddComponent<SoundManager>();
        click = SoundBank::Get(SoundBank::kButtonClick);
    }
    // A null source counts as zero, so a missing shared source shows up as a failed count and not
    // as a crash.
    static std::size_t Playing(const AudioSource* s) { return s ? s->oneShots().size() : 0; }

    SoundManager* manager = nullptr;
    engine::audio::AudioClipPtr click;
};

TEST_F(SoundManagerTest, FirstManagerServesAndLaterOnesRemoveThemselves) {
    AudioSource* shared = SoundManager::SharedSource();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(SoundManager::Instance(), manager);
    // The reference is to the object and not to the component, because the duplicate must take its
    // whole object with it.
    engine::Ref<engine::GameObject> second = world().CreateObject("Sound2");
    second->AddComponent<SoundManager>();
    Step();
    EXPECT_FALSE(second) << "the duplicate's object is gone";
    EXPECT_EQ(SoundManager::Instance(), manager);
    EXPECT_EQ(SoundManager::SharedSource(), shared);
}

TEST_F(SoundManagerTest, SoundsPlayAtTheStoredVolumeAndNotAtAllWhenSoundIsOff) {
    // The volume is set before the first sound, and both the shared source and a source given by
    // the caller must end up with the stored 0.4.
    GameSetting::SettingsSave().SetSoundVolume(0.4f);
    SoundManager::PlaySoundCLip(click);
    AudioSource* shared = SoundManager::SharedSource();
    EXPECT_EQ(Playing(shared), 1u);
    EXPECT_FLOAT_EQ(shared->volume, 0.4f);

    auto* own = world().CreateObject("Horn")->AddComponent<AudioSource>();
    SoundManager::PlaySoundCLip(click, false, own);
    EXPECT_EQ(Playing(own), 1u) << "a given source plays it";
    EXPECT_FLOAT_EQ(own->volume, 0.4f);

    GameSetting::SettingsSave().SetSound(false);
    // Stopping drops the one-shots from above. Without it the counts of zero below would fail on
    // sounds that were played while sound was still on.
    shared->Stop();
    own->Stop();
    SoundManager::PlaySoundCLip(click);
    SoundManager::PlaySoundCLip(click, true, own);
    EXPECT_EQ(Playing(shared), 0u);
    EXPECT_EQ(Playing(own), 0u);
}

TEST_F(SoundManagerTest, SharedSourceFollowsVolumeChangesAtOnce) {
    AudioSource* shared = SoundManager::SharedSource();
    GameSetting::SettingsSave().SetSoundVolume(0.25f);
    EXPECT_FLOAT_EQ(shared->volume, 0.25f);
    // Switching sound on sets the volume to full and does not bring back the 0.25 chosen before.
    // No Step is needed for the shared source to follow.
    GameSetting::SettingsSave().SetSound(true);
    EXPECT_FLOAT_EQ(shared->volume, 1.0f);
}

TEST_F(SoundManagerTest, RandomPitchStaysWithinRangeAndSticks) {
    AudioSource* shared = SoundManager::SharedSource();
    // The pitch is random, so one call proves little; 50 calls make a value outside the range
    // likely to show.
    for (int i = 0; i < 50; ++i) {
        SoundManager::PlaySoundCLip(click, true);
        ASSERT_GE(shared->pitch, SoundManager::kMinRandomPitch);
        ASSERT_LE(shared->pitch, SoundManager::kMaxRandomPitch);
    }
    const float pitch = shared->pitch;
    // A call without random pitch leaves the source as it is, so the last random pitch also
    // applies to later plain sounds.
    SoundManager::PlaySoundCLip(click, false);
    EXPECT_EQ(shared->pitch, pitch);
}

TEST_F(SoundManagerTest, ButtonClickPlaysItsSoundUnlessSoundIsOff) {
    engine::ui::Button* button = MakeButton("Play");
    button->gameObject().AddComponent<ButtonSoundPlayer>()->audioClip = click;
    // Runs a frame after the sound player is added and its clip set, so that it is ready before
    // the button is tapped.
    Step();
    TapOn(button->gameObject());
    EXPECT_EQ(Playing(SoundManager::SharedSource()), 1u);

    SoundManager::SharedSource()->Stop();
    // Sound was on for the first tap, so one toggle turns it off.
    GameSetting::SettingsSave().ToggleSound();
    TapOn(button->gameObject());
    EXPECT_EQ(Playing(SoundManager::SharedSource()), 0u);
}

TEST_F(SoundManagerTest, SimpleSoundPlayerPlaysNowOrAfterItsDelay) {
    auto* player = world().CreateObject("Jingle")->AddComponent<SimpleSoundPlayer>();
    player->clip = SoundBank::Get(SoundBank::kSuccess);
    player->PlaySound();
    EXPECT_EQ(Playing(SoundManager::SharedSource()), 1u);
    SoundManager::SharedSource()->Stop();

    player->PlaySoundOnDelay();
    // The delay of two seconds is 120 frames at 60 per second. After 110 frames it must still be
    // silent, and 12 more make 122, just past the end.
    Step(110);  // 1.83 s
    EXPECT_EQ(Playing(SoundManager::SharedSource()), 0u);
    Step(12);
    EXPECT_EQ(Playing(SoundManager::SharedSource()), 1u) << "two seconds later";
}

TEST_F(SoundManagerTest, VibrationDoesNothingWithoutARumblingGamepad) {
    std::vector<std::string> lines;
    // The capture writes into a local vector, so it has to be removed before the test returns. The
    // checks are EXPECT and not ASSERT, which lets a failed one still reach that last line.
    engine::Log::SetCapture([&](engine::LogLevel, std::string_view t) { lines.emplace_back(t); });
    EXPECT_FALSE(VibrationSystem::Vibrate()) << "no gamepad at all";
    input->AddDevice<engine::input::Gamepad>();
    EXPECT_FALSE(VibrationSystem::Vibrate()) << "a pad without motors (not opened through SDL)";
    // Both calls returned false yet each wrote its line, so the request is logged whether or not a
    // pad can carry it out.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Should Vibrate"), 2);

    GameSetting::SettingsSave().SetVibration(false);
    lines.clear();
    EXPECT_FALSE(VibrationSystem::Vibrate());
    EXPECT_TRUE(lines.empty()) << "vibration off: not even asked";
    engine::Log::SetCapture(nullptr);
}

}  // namespace
