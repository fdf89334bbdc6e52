#pragma once
// CarControllerInput: the player's command source for the car (its ICarControl).
//
// Three kinds of input write into it, with no arbitration — the last write wins:
//   - the input system, through the action table chosen when it binds (P1Input for player one
//     and outside split-screen play, P2Input for player two): pedals, steering and pitch follow
//     their actions' values; hand brake and boost are held from started to canceled; the other
//     actions are one-shot commands on their started phase;
//   - the on-screen controls (pedal and steering buttons, steering wheel, tilt) through the
//     setters below;
//   - the gear lever through SetGear.
// Steering sources write the target; every frame Horizontal moves toward it by at most
// HorizontalChangeSpeed per second, and the car only ever sees Horizontal. The brake likewise
// follows its command as a pedal does (BrakePedal: in over two seconds, released at once), so a key
// or the on-screen pedal can hold a light brake while the car rolls on.
//
// It also works out whether the player is turning the camera by hand (ManualCameraRotation,
// read by the camera): with a mouse, from the look delta (or the held left button); on a touch
// screen, from a finger that began away from every on-screen control.
//
// For player one, with a keyboard and a GameController in the scene: F3 restarts the scene, N
// hands the player the next car (not in split screen), '=' and '-' change the time scale by 0.1.
//
// Binding puts the car in neutral with the automatic gearbox off (see InitializePlayer) and
// makes this component the car's command source; unbinding gives the car up again. From its first
// binding on it follows the game's pause (GameManager::OnGamePaused()): paused, the action table
// stops, so no key changes gear, indicators or view until the game runs again.
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/input/InputUser.h"
#include "engine/ui/UiRaycaster.h"
#include "vehicle/ICarControl.h"
#include "vehicle/InitializePlayer.h"

namespace engine {
class CarLighting;
}
namespace replay {
class Recorder;
}
namespace engine::input {
class InputActionAsset;
class InputDevice;
class Touchscreen;
struct Touch;
}  // namespace engine::input

class CarControllerInput : public InitializePlayer, public ICarControl {
public:
    // --- authored
    float HorizontalChangeSpeed = 10.0f;        // how fast Horizontal follows the steering target, 1/s
    bool RotateCameraWithMousePressed = false;  // with a mouse: the camera turns only while the left button is held

    // --- state read by the camera
    glm::vec2 ViewDelta{0.0f};          // camera look delta of this frame
    bool ViewDeltaFromGamepad = false;  // the last look delta came from a gamepad
    bool ManualCameraRotation = false;  // the player is turning the camera by hand
    bool IsFirstPlayer = false;         // this component drives player one

    // 1-based number of the connected gamepad given to player one / two in split-screen play;
    // 0 = none.
    static int GamepadP1no;
    static int GamepadP2no;

    // Raised by the change-view command (the camera listens).
    engine::Event<> OnChangeViewAction;

    // --- ICarControl
    float Acceleration() const override { return acceleration_; }
    float BrakeReverse() const override { return brakeReverse_; }
    float Horizontal() const override { return horizontal_; }
    float Pitch() const override { return pitch_; }
    bool HandBrake() const override { return handBrake_; }
    bool Boost() const override { return boost_; }
    // The steering target Horizontal is moving toward.
    float TargetHorizontal() const { return targetHorizontal_; }

    // --- setters (on-screen controls, hints)
    void SetAcceleration(float value);
    // The brake command (a key, the on-screen pedal, the trigger); the brake follows it as a pedal
    // does (BrakePedal): in over two seconds, off at once.
    void SetBrakeReverse(float value);
    float BrakeCommand() const { return brakeCommand_; }
    void SetSteer(float value);
    void SetPitch(float value);
    void SetHandBrake(bool on);
    void SetBoost(bool on);
    void SetViewDelta(const glm::vec2& delta) { ViewDelta = delta; }

    // --- commands (ignored where they need a car and none is bound)
    void NextGear();
    void PrevGear();
    void SetGear(int gear);  // the gear lever: automatic gearbox off, then the gear
    void SwitchLights();
    void SwitchLeftTurnSignal();
    void SwitchRightTurnSignal();
    void SwitchAlarm();
    void ConnectTrailer();
    void ResetCar();
    void RestoreCar();
    void ChangeView();
    void TryExitFromCar();
    // Pause: the action table stops (true) or runs again (false).
    void OnSetPause(bool paused);
    // From now on, every value and command that reaches the car through the action table (keys,
    // gamepad), the on-screen pedals, steering, hand brake and boost, and the gear lever is added
    // to `recorder` as a replay action, timed by the fixed-step clock since this call (the clock
    // the physics advances by, so a run's variable frame lengths do not move its actions).
    // Repeats of an unchanged value are left out. nullptr stops recording. The recorder is the
    // caller's and must outlive the recording.
    void RecordInto(replay::Recorder* recorder);
    bool Recording() const { return recorder_ != nullptr; }

    // Pairs `device` with this player's input user (making the user when there is none).
    void PairWithDevice(engine::input::InputDevice& device);

    // The action table in use (null while unbound) and this player's input user.
    const std::shared_ptr<engine::input::InputActionAsset>& PlayerInputActions() const { return actions_; }
    const engine::input::InputUser& User() const { return user_; }

    bool Initialize(engine::VehicleController* vehicle) override;
    void Uninitialize() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<CarControllerInput>& f);

private:
    void ChooseActionTable(engine::VehicleController& vehicle);
    void WireActions();
    void ReleaseActions();
    void UpdateSteering(float dt);
    void UpdateManualCameraRotation();
    void UpdateTouchRotation(const engine::input::Touchscreen& screen);
    bool IsOverOnScreenControl(const glm::vec2& screenPosition);
    void HandleShortcuts();
    void Note(const char* action, double value);

    float acceleration_ = 0.0f;
    float brakeReverse_ = 0.0f;  // applied, following brakeCommand_
    float brakeCommand_ = 0.0f;
    float horizontal_ = 0.0f;
    float targetHorizontal_ = 0.0f;
    float pitch_ = 0.0f;
    bool handBrake_ = false;
    bool boost_ = false;

    engine::Ref<engine::CarLighting> carLighting_;
    std::shared_ptr<engine::input::InputActionAsset> actions_;
    engine::SubscriptionSet actionLinks_;  // the handlers on the action table's events
    engine::input::InputUser user_;
    engine::Subscription pauseSubscription_;  // OnSetPause on GameManager::OnGamePaused()

    // Touch tracking for camera rotation.
    int touchCount_ = 0;
    bool mousePressOnControl_ = false;  // the held left button went down over an on-screen control
    std::vector<int> touchesInProgress_;  // ids
    int rotateTouch_ = 0;                 // id of the rotating touch; 0 = none
    std::vector<engine::ui::UiRaycastHit> uiHits_;

    // Recording (RecordInto): the recorder, the clock's start, and each action's last noted value.
    replay::Recorder* recorder_ = nullptr;
    double recordStart_ = 0.0;
    struct Noted {
        const char* action = nullptr;
        double value = 0.0;
    };
    Noted noted_[24];
};
