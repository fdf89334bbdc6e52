#pragma once
// MyMobileInputControl: one layout of the on-screen driving controls (there is one for each
// hand): pedals, steering in three styles, the indicator buttons or lever, the gear lever, the
// mirror views and the quick-look button. Everything it does ends in the player's
// CarControllerInput.
//
// Binding (Init): the pedals write 1 on pointer down and 0 on pointer up (accelerator and
// brake; the tilt style has its own pair); the steering buttons write -1 / +1 on pointer enter
// and 0 on exit, so sliding a finger from one to the other switches direction; the gear lever's
// gears go to HandleGearChanged; the indicator buttons switch the left / right signal on click,
// and the lever does when a flick has arrived (a flick back to the middle changes nothing); the
// quick-look button runs HandleMiniCamera; a finished level (pass or fail) freezes the car's
// body; and the lever is put in neutral, so every level starts there.
//
// Every frame (late, once the wheel has moved), by steering style: Tilt steers from the
// accelerometer (below); Steer passes on the wheel's HorizontalControl while the wheel is
// steering (held, or coming back after a release), so keys and a gamepad steer whenever the
// wheel is left alone, and the wheel shows that steering; Button leaves it to the buttons' own
// writes.
//
// Tilt: a = accelerometer x * 90 degrees; inside DeadZone there is no steering, beyond it
// b = clamp((a - sign(a) * DeadZone) / MaxAngle, -1, 1) * 90; while the car runs forward faster
// than 1 m/s without the hand brake, b += its VelocityAngle (the steering follows a slide);
// the steering moves toward clamp(b, -90, 90) / 90 by clamp01(frame time * AccelerometerLerpSpeed).
// Without an accelerometer tilt writes nothing.
//
// Gears: a gear from the lever goes to the car (SetGear), is raised again on onGearChanged, and
// shows or hides the mirror views (all shown in reverse). A gear the car takes otherwise (a key)
// moves the lever to it without being sent back to the car. With rotateCamOnReverseGear,
// engaging reverse selects the reverse view (3) and leaving it the third-person view (1);
// other gear changes leave the player's view alone.
//
// Quick look (HandleMiniCamera): while a quick look runs, a press stops its timed return (the
// view stays until the next press); otherwise the quick-look view (4) is selected, or, if it is
// already active, the view from before it, and with shouldAutoMoveToPreviousCam the view from
// before comes back after 2 seconds.
//
// The pedals and steering buttons also show the pressed look while a key or gamepad drives
// what they stand for.

#include "camera/CameraController.h"
#include "controls/BaseControls.h"
#include "controls/ComponentEventListener.h"
#include "controls/GearTypeManager.h"
#include "controls/MirrorInputHandler.h"
#include "controls/SideLightInputHandler.h"
#include "core/EGameState.h"
#include "shell/util/ListenerBindings.h"
#include "engine/core/Routine.h"
#include "engine/core/SerializedEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/PressButton.h"
#include "engine/vehiclekit/SteerWheelUI.h"
#include "shell/settings/EInputSteerType.h"

class CarController;
class MyMobileInputManager;

class MyMobileInputControl : public BaseControls {
public:
    EInputSteerType _steerInputType = EInputSteerType::Button;
    float DeadZone = 5.0f;                   // tilt dead zone, degrees
    float MaxAngle = 45.0f;                  // tilt for full lock, degrees beyond the dead zone
    float AccelerometerLerpSpeed = 500.0f;  // tilt smoothing rate, 1/s
    engine::Ref<engine::ui::PressButton> AccelerationBtn;
    engine::Ref<engine::ui::PressButton> BrakeReverseBtn;
    engine::Ref<engine::ui::PressButton> tiltAccelerationBtn;
    engine::Ref<engine::ui::PressButton> tiltBrakeBtn;
    engine::Ref<engine::ui::PressButton> LeftSteerBtn;
    engine::Ref<engine::ui::PressButton> RightSteerBtn;
    engine::Ref<engine::SteerWheelUI> SteerWheelUI;
    engine::Ref<GearTypeManager> gearSystem;
    engine::Ref<SideLightInputHandler> sideLight;
    engine::Ref<engine::ui::Button> sideLightLeft;
    engine::Ref<engine::ui::Button> sideLightRight;
    engine::Ref<engine::GameObject> miniMap;  // holds the quick-look button
    engine::SerializedEvent<int> onGearChanged;
    engine::Ref<MirrorInputHandler> mirrorHandler;
    engine::Ref<CameraController> cameraController;  // the driving camera; found in the scene when unset
    bool shouldAutoMoveToPreviousCam = true;
    int currentIndexBeforeChanging = 0;
    bool rotateCamOnReverseGear = false;

    bool TiltMode() const { return _steerInputType == EInputSteerType::Tilt; }
    CarController* Car() const;
    float HorizontalAxis() const { return _horizontalAxis; }

    void Init(CarControllerInput* userInput) override;
    void HandleGearChanged(int gear);
    void HandleInputChanged(EInputSteerType type);
    void HandleMiniCamera();
    void SetReverseCam();
    void SetThirdPersonCam();
    void EnableTiltButtons(bool on);
    void DisableAllInputs();
    void SetInputManagerParent(MyMobileInputManager* manager);
    void HandleLevelFinish(EGameState state);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<MyMobileInputControl>& f);

private:
    CameraController* Camera();
    void ListenToLevel();
    void FollowCar();
    void OnCarGearChanged(int gear);
    void ApplyGearView(int gear);
    void UpdateTilt(float dt);
    void UpdateWheel();
    void ShowHeldLooks();
    engine::Routine EQuickLook();

    engine::Ref<MyMobileInputManager> _inputManager;
    float _horizontalAxis = 0.0f;
    bool wheelWasSteering_ = false;
    bool lastGearReverse_ = false;
    bool quickLookDone_ = false;
    bool reportedNoCamera_ = false;
    ListenerBindings bindings_;         // buttons and levers (Init)
    ListenerBindings managerBindings_;  // the manager's style changes
    ComponentEventListener<int> carGear_;
    ComponentEventListener<EGameState> levelFinish_;
};
