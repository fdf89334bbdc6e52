/*
 * Writes the player's speed into the text when the number or unit changes, and shows or hides the
 * read-out on four notices: view change, pause, level finish and checkpoint reset. Awake and Start
 * subscribe, Update polls the player, and OnDestroy drops the subscriptions. The view and pause
 * handlers both consult finished_ and _currentPreset, so neither can bring the read-out back once
 * the level is over.
 */
#include "dashboard/SpeedUIUpdater.h"

#include <cstdlib>

#include "camera/CameraController.h"
#include "core/GameEvent.h"
#include "core/GameManager.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using Script::TrafficRuleSystem::PlayerGameManager;

std::string SpeedUIUpdater::FormatSpeed(int speed, EnumMeasurementSystem unit) {
    return std::to_string(speed) + (unit == EnumMeasurementSystem::Mile ? " Mph" : " Km/h");
}

void SpeedUIUpdater::Awake() {
    viewSubscription_ =
        GameManager::OnCameraViewChanged().Subscribe([this](int index) { HandleCameraViewChanged(index); });
    pauseSubscription_ =
        GameManager::OnGamePaused().Subscribe([this](bool paused) { HandleGamePaused(paused); });
}

void SpeedUIUpdater::Start() {
    // An assigned text wins over the search below speedObj. Without any text Update returns early
    // each frame, while showing and hiding still go through speedObj.
    if (!speedTxt && speedObj) speedTxt = speedObj->GetComponentInChildren<engine::ui::Text>(true);
    if (!speedTxt) engine::Log::Error("SpeedUIUpdater on '{}' has no speedTxt to write the speed in", name());
    globalTrafficRuleEventHandler = GlobalTrafficRuleEventHandler::Instance();
    finishLink_ =
        GlobalTrafficRuleEventHandler::SubscribeFor(*this, &GlobalTrafficRuleEventHandler::onLevelFinish,
                                                    [this](EGameState state) { HandleLevelFinish(state); });
    resetLink_ = GameEvent::SubscribeToReset(*this, [this] { ResetOperator(); });
    // The view in force now (its announcement may have come before this read-out existed).
    if (auto* cam = gameObject().world().FindObjectOfType<CameraController>(true)) {
        camera_ = cam;
        // With no active preset, _currentPreset stays at -1 until a view is announced.
        if (cam->ActivePreset()) HandleCameraViewChanged(cam->ActivePresetIndex);
    }
}

void SpeedUIUpdater::OnDestroy() {
    viewSubscription_.Reset();
    pauseSubscription_.Reset();
    finishLink_.Reset();
    resetLink_.Reset();
}

void SpeedUIUpdater::Update() {
    if (!_playerGameManager && playerGate_.Due(gameObject().world().typeGeneration<PlayerGameManager>()))
        _playerGameManager = gameObject().world().FindObjectOfType<PlayerGameManager>();
    const PlayerGameManager* player = _playerGameManager.Get();
    engine::ui::Text* text = speedTxt.Get();
    if (!player || !text) return;
    // The sign is dropped here, so a speed of -12 is shown as "12 Km/h".
    const int speed = std::abs(player->CurrentSpeed());
    const IVehicleTelemetry* car = player->carController.Get();
    const EnumMeasurementSystem unit = car ? car->GetMeasurementSystem() : EnumMeasurementSystem::KM;
    // shownSpeed_ starts at -1, which no absolute speed matches, so the first pass writes the
    // text. The empty check writes it again if the text was cleared meanwhile.
    if (speed == shownSpeed_ && unit == shownUnit_ && !text->text.empty()) return;  // no new text every frame
    shownSpeed_ = speed;
    shownUnit_ = unit;
    text->SetText(FormatSpeed(speed, unit));
}

bool SpeedUIUpdater::InFirstPersonView() {
    if (!camera_) camera_ = gameObject().world().FindObjectOfType<CameraController>(true);
    const CameraController* cam = camera_.Get();
    // A missing camera or preset counts as not first person, which leaves the read-out visible.
    const CameraPreset* preset = cam ? cam->PresetAt(_currentPreset) : nullptr;
    return preset && preset->isThisFirstPersonCamera;
}

void SpeedUIUpdater::Show(bool on) {
    if (engine::GameObject* g = speedObj.Get()) g->SetActive(on);
}

void SpeedUIUpdater::HandleCameraViewChanged(int presetIndex) {
    // Stored before the test below, because InFirstPersonView reads it; it is kept up to date even
    // while the read-out is hidden.
    _currentPreset = presetIndex;
    Show(!finished_ && !InFirstPersonView());
}

// A pause after the level has finished (on the result screen) does not bring it back either.
void SpeedUIUpdater::HandleGamePaused(bool paused) { Show(!paused && !finished_ && !InFirstPersonView()); }

void SpeedUIUpdater::HandleLevelFinish(EGameState /*state*/) {
    finished_ = true;
    Show(false);
}

void SpeedUIUpdater::ResetOperator() {
    // Cleared so that later view changes and pauses can show the read-out again.
    finished_ = false;
    Show(true);
}

void SpeedUIUpdater::Describe(engine::Fields<SpeedUIUpdater>& f) {
    f("speedObj", &SpeedUIUpdater::speedObj);
    f("speedTxt", &SpeedUIUpdater::speedTxt);
}

ZEN_COMPONENT(SpeedUIUpdater);
