// Background music: per-scene clips with fades on real time, the scenes without music, and the
// music setting.

#include <gtest/gtest.h>

#include <memory>

#include "shell/audio/MusicPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Time.h"
#include "shell/lifecycle/DonotDestroy.h"
#include "tests/core/CoreUiFixture.h"

namespace {

using engine::audio::AudioSource;
using engine::audio::SoundBank;

// The values are positions in the list given to SetBuildList, because Load hands them to LoadScene
// as build indices. They are also the keys of musicData, so the enum and the list must keep the
// same order.
enum Scenes { kSplash = 0, kMainMenu = 1, kGame = 2, kTransition = 3 };
constexpr int kFadeFrames = 18;  // 0.3 s at 60 frames per second

class MusicPlayerTest : public coretest::CoreUiFixture {
protected:
    // The audio system and the first scene exist before the player is made, and the closing Step
    // gives the player its first frame with the splash scene loaded.
    void SetUp() override {
        CoreUiFixture::SetUp();
        audio = std::make_unique<engine::audio::AudioSystem>(world(),
                                                             engine::audio::AudioSystem::Options{false, {}});
        world().SetBuildList(
            {"Splash_template", "Main_Menu_template", "gameScene", "Scene_Transition_template"});
        // A builder that accepts every scene name and adds nothing, so scene loads succeed without
        // content files.
        world().SetSceneBuilder([](const std::string&, engine::World&, engine::Scene&) { return true; });
        world().LoadSceneNow("Splash_template");
        splash = SoundBank::Get(SoundBank::kSplashMusic);
        menu = SoundBank::Get(SoundBank::kMainMenuMusic);
        player = MakePlayer();
        Step();
    }
    void TearDown() override {
        // The audio system was built on the fixture's world, so it goes before the base class
        // tears that down.
        audio.reset();
        CoreUiFixture::TearDown();
    }
    MusicPlayer* MakePlayer() {
        engine::GameObject* g = world().CreateObject("Music");
        // Keeps the object through scene loads; the tests go on using the same player pointer
        // after Load.
        g->AddComponent<DonotDestroy>();
        auto* p = g->AddComponent<MusicPlayer>();
        // The game and transition scenes have no entry, which is what makes them quiet.
        p->musicData = {{kSplash, splash}, {kMainMenu, menu}};
        return p;
    }
    void Load(int index) {
        world().LoadScene(index);
        Step();  // the load completes at the end of this frame
    }
    AudioSource& source() { return *player->source(); }

    std::unique_ptr<engine::audio::AudioSystem> audio;
    engine::audio::AudioClipPtr splash, menu;
    MusicPlayer* player = nullptr;
};

TEST_F(MusicPlayerTest, EachSceneGetsItsMusicThroughAFadeOnRealTime) {
    // A change of music is a fade out followed by a fade in, each 18 frames long. These 20 frames
    // cover the first half, after which the clip is set; the next 20 bring the volume up to full.
    Step(kFadeFrames + 2);
    EXPECT_EQ(source().clip, splash);
    EXPECT_TRUE(source().isPlaying());
    EXPECT_TRUE(source().loop);
    Step(kFadeFrames + 2);
    EXPECT_FLOAT_EQ(source().volume, 1.0f);

    GameManager::Pause(true);  // fades must not depend on game time
    Load(kMainMenu);
    // About 9 of 18 frames into the fade out the volume is near 0.5. The bounds 0.2 and 0.8 leave
    // room for a frame more or less.
    Step(kFadeFrames / 2);
    EXPECT_EQ(source().clip, splash) << "still fading out";
    EXPECT_GT(source().volume, 0.2f);
    EXPECT_LT(source().volume, 0.8f);
    // Another 11 frames pass the end of the fade out, so the clip has just been swapped and the
    // new one is still at a low volume.
    Step(kFadeFrames / 2 + 2);
    EXPECT_EQ(source().clip, menu);
    EXPECT_TRUE(source().isPlaying());
    EXPECT_LT(source().volume, 0.5f) << "fading in";
    Step(kFadeFrames + 2);
    EXPECT_FLOAT_EQ(source().volume, 1.0f);
    EXPECT_FALSE(player->IsFading());
}

TEST_F(MusicPlayerTest, GameAndTransitionScenesAreQuietAndTheMenuDoesNotRestartItsMusic) {
    Load(kMainMenu);
    // 54 frames are more than the 36 a full fade out and fade in need.
    Step(kFadeFrames * 3);
    ASSERT_EQ(source().clip, menu);
    for (int quiet : {kTransition, kGame}) {
        Load(quiet);
        EXPECT_FALSE(source().isPlaying()) << quiet;
    }
    player->ResumeMusic();  // the result screen's explicit call still plays
    EXPECT_TRUE(source().isPlaying());
    player->PauseMusic();

    // Read after the pause, as the position the music must carry on from when the menu returns.
    const float heldAt = source().time();
    Load(kMainMenu);
    EXPECT_TRUE(source().isPlaying());
    EXPECT_FALSE(player->IsFading()) << "the clip is already set";
    EXPECT_EQ(source().clip, menu);
    EXPECT_GE(source().time(), heldAt) << "resumed, not restarted";
}

TEST_F(MusicPlayerTest, MusicFollowsTheSetting) {
    Step(kFadeFrames * 3);
    SettingSave& s = GameSetting::SettingsSave();
    s.SetMusic(false);
    EXPECT_FALSE(source().isPlaying());
    // The scene changes while music is off. The player must still take note of it, since the menu
    // clip and not the splash clip is expected later.
    Load(kMainMenu);
    Step(kFadeFrames * 3);
    EXPECT_FALSE(source().isPlaying()) << "a scene load does not bring it back";

    // Setting a volume above zero also switches music back on, and the fade in then ends at 0.5
    // instead of 1.
    s.SetMusicVolume(0.5f);
    EXPECT_TRUE(source().isPlaying());
    Step(kFadeFrames * 3);
    EXPECT_EQ(source().clip, menu) << "the scene's music, once music is on again";
    EXPECT_FLOAT_EQ(source().volume, 0.5f);
}

TEST_F(MusicPlayerTest, LoadIntoAQuietSceneDuringAFadeKeepsTheMusicPaused) {
    Step(kFadeFrames * 3);
    Load(kMainMenu);
    // Three of 18 frames leave the fade out barely begun, at a volume of roughly 0.83, when the
    // quiet scene cuts it short.
    Step(3);
    Load(kGame);
    Step(kFadeFrames * 3);
    EXPECT_FALSE(source().isPlaying());
    EXPECT_FLOAT_EQ(source().volume, 1.0f) << "no half-done fade leaves it quiet";
}

TEST_F(MusicPlayerTest, AskingForTheCurrentClipDuringItsFadeOutRestoresTheVolume) {
    Step(kFadeFrames * 3);
    Load(kMainMenu);
    Step(kFadeFrames / 2);
    ASSERT_LT(source().volume, 0.9f);
    // The splash clip is still the one set at this point, so asking for it cancels the fade. No
    // Step follows: the full volume must be back at once.
    player->CheckIfCanPlayMusic(kSplash);
    EXPECT_FALSE(player->IsFading());
    EXPECT_EQ(source().clip, splash);
    EXPECT_FLOAT_EQ(source().volume, 1.0f);
}

TEST_F(MusicPlayerTest, SecondPlayerRemovesItselfAndTheFirstKeepsServing) {
    MusicPlayer* second = MakePlayer();
    // The Ref turns false once the component is destroyed, where the raw pointer would dangle.
    engine::Ref<MusicPlayer> secondRef(second);
    Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(MusicPlayer::Instance(), player);
}

}  // namespace
