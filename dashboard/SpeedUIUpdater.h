#pragma once
// SpeedUIUpdater: the speed read-out of the driving screen, "{0} Km/h" (or "{0} Mph" when the
// vehicle settings measure in miles) with the player's rounded speed from the telemetry, the
// number the rules compare too. It shows the size of the speed, also when reversing.
//
// The read-out (speedObj) is hidden in a first-person view (the car's own dashboard is in view
// then), while the game is paused and once the level has finished (a view change or a pause
// after that does not bring it back); a continue from the checkpoint shows it again.
#include <string>

#include "core/EGameState.h"
#include "core/EnumMeasurementSystem.h"
#include "core/ICheckPointReset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SearchGate.h"
#include "engine/ui/Text.h"
#include "rules/PlayerGameManager.h"

class CameraController;
class GlobalTrafficRuleEventHandler;

class SpeedUIUpdater : public engine::Component, public InterfaceHolder::ICheckPointReset {
public:
    engine::Ref<engine::GameObject> speedObj;  // the read-out's object (shown and hidden)
    engine::Ref<engine::ui::Text> speedTxt;    // its text

    // "12 Km/h" / "12 Mph".
    static std::string FormatSpeed(int speed, EnumMeasurementSystem unit);

    void ResetOperator() override;
    void HandleCameraViewChanged(int presetIndex);
    void HandleGamePaused(bool paused);
    void HandleLevelFinish(EGameState state);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<SpeedUIUpdater>& f);

private:
    bool InFirstPersonView();
    void Show(bool on);

    engine::Ref<Script::TrafficRuleSystem::PlayerGameManager> _playerGameManager;
    engine::SearchGate playerGate_;  // looks for the player again only after a PlayerGameManager came or changed
    engine::Ref<GlobalTrafficRuleEventHandler> globalTrafficRuleEventHandler;
    int _currentPreset = -1;  // the last view announced
    engine::Ref<CameraController> camera_;
    engine::Subscription viewSubscription_;
    engine::Subscription pauseSubscription_;
    engine::Subscription finishLink_;
    engine::Subscription resetLink_;
    bool finished_ = false;  // the level has finished (until a continue)
    int shownSpeed_ = -1;
    EnumMeasurementSystem shownUnit_ = EnumMeasurementSystem::KM;
};
