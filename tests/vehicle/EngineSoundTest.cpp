// The engine sound: its pitch follows the revs within its range; it follows the sound setting,
// the pause and the engine being switched off.
#include <gtest/gtest.h>

#include "vehicle/VehicleSound.h"
#include "engine/audio/SoundBank.h"
#include "tests/dashboard/DashboardFixture.h"
#include "tests/vehicle/CarRig.h"
#include "vehicle/CarController.h"

namespace dashboard_test {
namespace {

class EngineSound : public DashboardWorld {
protected:
    // An engine sound on `g`, pitched 0.6..2.4 over 0..7000 rpm on a straight curve.
    VehicleSound* AddSound(engine::GameObject* g) {
        world.BeginBatch();
        auto* source = g->AddComponent<engine::audio::AudioSource>();
        source->clip = engine::audio::SoundBank::Get(engine::audio::SoundBank::kEngineLoop);
        source->loop = true;
        source->playOnAwake = false;
        auto* sound = g->AddComponent<VehicleSound>();
        sound->minPitch = 0.6f;
        sound->maxPitch = 2.4f;
        sound->maxRpm = 7000.0f;
        world.EndBatch();
        return sound;
    }
    void TearDown() override { GameManager::Pause(false); }
};

TEST_F(EngineSound, PitchFollowsTheRevsWithinItsRange) {
    VehicleSound* sound = AddSound(car);
    struct Case {
        float rpm;
        float pitch;
    };
    for (Case c : {Case{0, 0.6f}, Case{3500, 1.5f}, Case{7000, 2.4f}, Case{9000, 2.4f}, Case{-500, 0.6f}}) {
        SCOPED_TRACE(c.rpm);
        vehicle->rpm = c.rpm;
        Frame();
        EXPECT_NEAR(sound->source->pitch, c.pitch, 1e-4f);
    }
    // A curve that rises early: half the revs already give most of the range.
    sound->_curve = engine::AnimationCurve::Linear({{0.0f, 0.0f}, {0.25f, 0.8f}, {1.0f, 1.0f}});
    vehicle->rpm = 1750;
    Frame();
    EXPECT_NEAR(sound->source->pitch, 0.6f + 1.8f * 0.8f, 1e-4f);
}

TEST_F(EngineSound, FollowsTheSoundSettingAndThePause) {
    VehicleSound* sound = AddSound(car);
    Frame();
    engine::audio::AudioSource& source = *sound->source;
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.volume, 1.0f);

    GameSetting::SettingsSave().SetSound(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.volume, 0.0f);

    GameManager::Pause(true);
    EXPECT_FALSE(source.isPlaying());
    GameManager::Pause(false);
    EXPECT_TRUE(source.isPlaying()) << "resuming restarts the engine sound, at the volume of the setting";
    EXPECT_FLOAT_EQ(source.volume, 0.0f);

    GameSetting::SettingsSave().SetSound(true);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.volume, 1.0f);
    GameManager::Pause(true);
    GameSetting::SettingsSave().SetSoundVolume(0.5f);  // changed in the pause panel
    EXPECT_FALSE(source.isPlaying()) << "a setting change during the pause does not start it";
    GameManager::Pause(false);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.volume, 0.5f);
}

TEST_F(EngineSound, StopsWithTheEngineAndWithoutAnyEngineToListenTo) {
    vehicle_test::Slab(world);
    vehicle_test::CarRig rig = vehicle_test::BuildCar(world);
    auto* telemetry2 = rig.car->AddComponent<Script::TrafficRuleSystem::PlayerGameManager>();
    telemetry2->carController.Bind(rig.ctrl);
    VehicleSound* sound = AddSound(rig.car);
    Frame();
    ASSERT_TRUE(sound->source->isPlaying());
    EXPECT_NEAR(sound->source->pitch, sound->PitchForRpm(rig.ctrl->EngineRPM), 1e-4f);
    EXPECT_GT(sound->source->pitch, 0.6f) << "idling revs";

    rig.ctrl->StopEngine();
    EXPECT_FALSE(sound->source->isPlaying());
    GameManager::Pause(true);
    GameManager::Pause(false);
    EXPECT_FALSE(sound->source->isPlaying()) << "no engine to hear after the pause either";
    rig.ctrl->StartEngine();
    Frame(60);
    EXPECT_TRUE(sound->source->isPlaying());

    // A vehicle with neither telemetry nor a car controller: nothing to follow, nothing heard.
    engine::GameObject* cart = world.CreateObject("Cart");
    VehicleSound* silent = AddSound(cart);
    Frame();
    EXPECT_FALSE(silent->source->isPlaying());
}

}  // namespace
}  // namespace dashboard_test
