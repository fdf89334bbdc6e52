/*
 * Plays and stops a looped engine clip as the engine, the pause state and the sound setting
 * change. Start takes the present state of each and subscribes to later changes; the handlers then
 * stop the clip or call PlayEngineSound, the one place that starts it. Update only moves the
 * pitch.
 */
#include "vehicle/VehicleSound.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "shell/settings/GameSetting.h"
#include "vehicle/CarController.h"

using Script::TrafficRuleSystem::PlayerGameManager;

// With the default fields, 3500 rpm gives x = 0.5, y = 0.5 and a pitch of 0.6 + 1.9 × 0.5 = 1.55.
float VehicleSound::PitchForRpm(float rpm) const {
    // A maxRpm of 0 would divide by zero, so 0 or less counts as no revs.
    const float x = maxRpm > 0.0f ? rpm / maxRpm : 0.0f;
    float y = _curve.Evaluate(x);
    // std::clamp lets NaN through, so a non-finite value is caught first and ends up at minPitch.
    y = std::isfinite(y) ? std::clamp(y, 0.0f, 1.0f) : 0.0f;
    return minPitch + (maxPitch - minPitch) * y;
}

void VehicleSound::Start() {
    if (!source) source = GetComponent<engine::audio::AudioSource>();
    _playerGameManager = GetComponent<PlayerGameManager>();
    car_ = GetComponent<CarController>();
    if (!source) engine::Log::Error("VehicleSound on '{}' has no audio source to play", name());
    if (!HasRevSource())
        engine::Log::Warning("VehicleSound on '{}': no telemetry or car controller on the vehicle; the engine stays "
                             "silent",
                             name());
    if (CarController* car = car_.Get()) {
        // The event subscriptions below report only later changes, so the present state is read
        // here.
        engineOn_ = car->EngineIsOn;
        startLink_ = car->OnStartEngineAction.Subscribe([this](float) { HandleEngineStarted(); });
        stopLink_ = car->OnStopEngineAction.Subscribe([this] { HandleEngineStopped(); });
    }
    paused_ = GameManager::IsGamePaused();
    settingsLink_ = GameSetting::SettingsSave().onValueChanged.Subscribe([this] { HandleSettingChanged(); });
    pauseSubscription_ =
        GameManager::OnGamePaused().Subscribe([this](bool paused) { HandleGamePaused(paused); });
    started_ = true;
    // Comes last because it relies on source, paused_ and engineOn_ set above; it applies the
    // volume and starts the clip if allowed.
    HandleSettingChanged();
}

void VehicleSound::OnDestroy() {
    if (!started_) return;
    settingsLink_.Reset();
    pauseSubscription_.Reset();
    startLink_.Reset();
    stopLink_.Reset();
}

bool VehicleSound::HasRevSource() const { return _playerGameManager || car_; }

bool VehicleSound::EngineRunning() const { return engineOn_ && HasRevSource(); }

float VehicleSound::CurrentRpm() const {
    if (const PlayerGameManager* telemetry = _playerGameManager.Get()) return telemetry->CurrentRpm();
    if (const CarController* car = car_.Get()) return car->EngineRPM;
    return 0.0f;
}

void VehicleSound::PlayEngineSound() {
    engine::audio::AudioSource* s = source.Get();
    if (!s || !EngineRunning()) return;
    // A clip already playing is left alone, since a settings change can arrive in the middle of
    // it.
    if (!s->isPlaying()) s->Play();
}

void VehicleSound::HandleSettingChanged() {
    engine::audio::AudioSource* s = source.Get();
    if (!s) return;
    const float volume = GameSetting::SettingsSave().soundVolume;
    s->volume = volume;
    // The volume is already applied, but playback waits for the resume in HandleGamePaused.
    if (paused_) return;
    if (volume > 0.0f)
        PlayEngineSound();
    else
        s->Stop();
}

void VehicleSound::HandleGamePaused(bool paused) {
    paused_ = paused;
    engine::audio::AudioSource* s = source.Get();
    if (!s) return;
    if (paused) {
        s->Stop();
        return;
    }
    // Resumed: the sound plays again at the settings' volume (silently when sound is off).
    PlayEngineSound();
    s->volume = GameSetting::SettingsSave().soundVolume;
}

void VehicleSound::HandleEngineStarted() {
    // Recorded even while paused or muted, so that a later resume or volume change finds the
    // engine on and plays.
    engineOn_ = true;
    if (!paused_ && GameSetting::SettingsSave().soundOn()) PlayEngineSound();
}

void VehicleSound::HandleEngineStopped() {
    engineOn_ = false;
    if (engine::audio::AudioSource* s = source.Get()) s->Stop();
}

void VehicleSound::Update() {
    if (engine::audio::AudioSource* s = source.Get()) s->pitch = PitchForRpm(CurrentRpm());
}

void VehicleSound::Describe(engine::Fields<VehicleSound>& f) {
    f("source", &VehicleSound::source);
    f("minPitch", &VehicleSound::minPitch);
    f("maxPitch", &VehicleSound::maxPitch);
    f("maxRpm", &VehicleSound::maxRpm);
    f("_curve", &VehicleSound::_curve);
}

ZEN_COMPONENT(VehicleSound);
