#pragma once
// VehicleSound: the engine sound of the player's car, a looped clip whose pitch follows the revs:
//   pitch = minPitch + (maxPitch - minPitch) × clamp01(_curve(rpm / maxRpm)).
// The revs come from the telemetry (PlayerGameManager) on the same object, or, on a vehicle
// without one, from the vehicle controller's own readings; with neither it stays silent.
//
// The sound follows the settings' sound volume (on while it is above 0), stops while the game is
// paused and plays again, at the settings' volume, when it resumes. It also stops while the
// engine is switched off and starts again with it.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/AnimationCurve.h"
#include "rules/PlayerGameManager.h"

class CarController;
class IVehicleTelemetry;

class VehicleSound : public engine::Component {
public:
    engine::Ref<engine::audio::AudioSource> source;  // the looped engine sound; the one on this object when unset
    float minPitch = 0.6f;
    float maxPitch = 2.5f;
    float maxRpm = 7000.0f;
    engine::AnimationCurve _curve = engine::AnimationCurve::Linear({{0.0f, 0.0f}, {1.0f, 1.0f}});

    // Pitch for an engine speed.
    float PitchForRpm(float rpm) const;

    void PlayEngineSound();
    void HandleSettingChanged();
    void HandleGamePaused(bool paused);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<VehicleSound>& f);

private:
    float CurrentRpm() const;
    bool HasRevSource() const;
    bool EngineRunning() const;
    void HandleEngineStarted();
    void HandleEngineStopped();

    engine::Ref<Script::TrafficRuleSystem::PlayerGameManager> _playerGameManager;
    engine::Ref<CarController> car_;
    engine::Subscription settingsLink_;
    engine::Subscription pauseSubscription_;
    engine::Subscription startLink_;
    engine::Subscription stopLink_;
    bool paused_ = false;
    bool engineOn_ = true;
    bool started_ = false;
};
