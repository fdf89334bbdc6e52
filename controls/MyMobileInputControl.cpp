/*
 * Joins one on-screen driving layout to the car input. Presses, the gear lever and the signal
 * controls are passed to UserInput by handlers made in Init, while wheel and tilt steering are
 * polled in LateUpdate. Gears travel both ways: HandleGearChanged takes the lever's gear to the
 * car, OnCarGearChanged brings the car's gear back to the lever, and both finish in ApplyGearView
 * for mirrors and camera. The layout follows the car only while enabled, and catches up with the
 * steering style and the current gear in OnEnable.
 */
#include "controls/MyMobileInputControl.h"

#include <algorithm>
#include <cmath>

#include "controls/MyMobileInputManager.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "engine/core/MathUtil.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Accelerometer.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/CarController.h"

namespace {
// Null is accepted, so the callers below can name controls that a layout does not have.
void Show(const engine::Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}
template <typename T>
void Show(const engine::Ref<T>& ref, bool on) {
    Show(static_cast<const engine::Component*>(ref.Get()), on);
}
using engine::Clamp01;
}  // namespace

CarController* MyMobileInputControl::Car() const {
    const CarControllerInput* in = UserInput.Get();
    return in ? in->Car() : nullptr;
}

// ---- binding ------------------------------------------------------------------------------

void MyMobileInputControl::Init(CarControllerInput* userInput) {
    // Dropping the earlier handlers first lets Init run again without a button acting twice for
    // one press.
    bindings_.Clear();
    BaseControls::Init(userInput);
    if (engine::SteerWheelUI* wheel = SteerWheelUI.Get()) wheel->Vehicle = userInput ? userInput->Vehicle() : nullptr;

    // Pressing writes 1 and letting go writes 0. The normal and the tilt pedals share the same
    // setters, so the car cannot tell which pair is on screen.
    const auto pedal = [this](const engine::Ref<engine::ui::PressButton>& ref, void (CarControllerInput::*set)(float)) {
        engine::ui::PressButton* b = ref.Get();
        if (!b) return;
        bindings_ += b->onPointerDown.Subscribe([this, set] {
            if (CarControllerInput* in = UserInput.Get()) (in->*set)(1.0f);
        });
        bindings_ += b->onPointerUp.Subscribe([this, set] {
            if (CarControllerInput* in = UserInput.Get()) (in->*set)(0.0f);
        });
    };
    pedal(AccelerationBtn, &CarControllerInput::SetAcceleration);
    pedal(tiltAccelerationBtn, &CarControllerInput::SetAcceleration);
    pedal(BrakeReverseBtn, &CarControllerInput::SetBrakeReverse);
    pedal(tiltBrakeBtn, &CarControllerInput::SetBrakeReverse);

    // Steering goes by the pointer entering and leaving the arrow, not by press and release as the
    // pedals do. Leaving either arrow sets the steering back to 0.
    const auto steer = [this](const engine::Ref<engine::ui::PressButton>& ref, float direction) {
        engine::ui::PressButton* b = ref.Get();
        if (!b) return;
        bindings_ += b->onPointerEnter.Subscribe([this, direction] {
            if (CarControllerInput* in = UserInput.Get()) in->SetSteer(direction);
        });
        bindings_ += b->onPointerExit.Subscribe([this] {
            if (CarControllerInput* in = UserInput.Get()) in->SetSteer(0.0f);
        });
    };
    steer(LeftSteerBtn, -1.0f);
    steer(RightSteerBtn, 1.0f);

    if (GearTypeManager* gears = gearSystem.Get())
        bindings_ += gears->OnGearChanged.Subscribe([this](int gear) { HandleGearChanged(gear); });

    if (engine::ui::Button* b = sideLightLeft.Get())
        bindings_ += b->onClick.Subscribe([this] {
            if (CarControllerInput* in = UserInput.Get()) in->SwitchLeftTurnSignal();
        });
    if (engine::ui::Button* b = sideLightRight.Get())
        bindings_ += b->onClick.Subscribe([this] {
            if (CarControllerInput* in = UserInput.Get()) in->SwitchRightTurnSignal();
        });

    if (engine::GameObject* map = miniMap.Get())
        if (auto* b = map->GetComponentInChildren<engine::ui::Button>(true))
            bindings_ += b->onClick.Subscribe([this] {
                if (isActiveAndEnabled()) HandleMiniCamera();  // both layouts share the button
            });

    ListenToLevel();

    if (SideLightInputHandler* handler = sideLight.Get())
        if (SideLightAnimator* lever = handler->sideLightAnimator.Get())
            bindings_ += lever->onSideLightChanged.Subscribe([this](ESideLight state) {
                CarControllerInput* in = UserInput.Get();
                if (!in) return;
                // Only the two "on" states are passed on; any other state of the lever sends
                // nothing to the car.
                if (state == ESideLight::LeftSideLightOn) in->SwitchLeftTurnSignal();
                if (state == ESideLight::RightSideLightOn) in->SwitchRightTurnSignal();
            });

    // Sent last, when the OnGearChanged handler above is in place to hear what follows from it.
    if (GearTypeManager* gears = gearSystem.Get()) gears->NotifyGearChanged(0);
}

void MyMobileInputControl::ListenToLevel() {
    // The level's event handler may not exist yet during Init, so Update calls this again until it
    // does. The link already held makes those later calls return at once and keeps a finish from
    // being heard twice.
    if (levelFinish_) return;
    if (GlobalTrafficRuleEventHandler* level = GlobalTrafficRuleEventHandler::Instance())
        levelFinish_ = level->onLevelFinish.Subscribe([this](EGameState s) { HandleLevelFinish(s); });
}

void MyMobileInputControl::SetInputManagerParent(MyMobileInputManager* manager) {
    // The manager's link is kept apart from bindings_, so Init can rebuild the button handlers
    // without losing it. Clearing it first stops the old manager from restyling this layout; a
    // null manager only detaches.
    managerBindings_.Clear();
    _inputManager = manager;
    if (manager)
        managerBindings_ +=
            manager->onSteerTypeChanged.Subscribe([this](EInputSteerType type) { HandleInputChanged(type); });
}

// The result of the level is not looked at: whichever way it ends, the body becomes kinematic, so
// forces and collisions no longer move it.
void MyMobileInputControl::HandleLevelFinish(EGameState) {
    CarControllerInput* in = UserInput.Get();
    engine::VehicleController* vehicle = in ? in->Vehicle() : nullptr;
    if (!vehicle) return;
    // The body named by the vehicle comes first; the one on the vehicle's own object is the
    // fallback.
    engine::Rigidbody* body = vehicle->RB.Get() ? vehicle->RB.Get() : vehicle->GetComponent<engine::Rigidbody>();
    if (body) body->SetIsKinematic(true);
}

// ---- gears --------------------------------------------------------------------------------

void MyMobileInputControl::HandleGearChanged(int gear) {
    // If the car answers this with its own gear event, OnCarGearChanged finds the lever already at
    // that gear and stops, so the two do not call each other in a circle.
    if (CarControllerInput* in = UserInput.Get()) in->SetGear(gear);
    onGearChanged.Invoke(gear);
    ApplyGearView(gear);
}

void MyMobileInputControl::OnCarGearChanged(int gear) {
    // The lever's own gears come back here from the car: already shown, nothing to do.
    if (gear == GearTypeManager::CurrentIndex()) return;
    // SetGear is not called on this path, since the car already has the gear. For example, a key
    // that takes the car to -1 while the lever is at 1 moves the lever, raises onGearChanged and
    // applies the reverse view.
    if (GearTypeManager* gears = gearSystem.Get()) gears->ShowGear(gear);
    onGearChanged.Invoke(gear);
    ApplyGearView(gear);
}

void MyMobileInputControl::ApplyGearView(int gear) {
    const bool reverse = gear < 0;
    if (MirrorInputHandler* mirrors = mirrorHandler.Get()) mirrors->EnableAllMirror(reverse);
    // The camera moves only on crossing into or out of reverse. Going from 1 to 2 leaves the
    // player's chosen view alone, while -1 to 1 returns to the third-person view. The mirrors
    // above are set on every gear change.
    if (rotateCamOnReverseGear && reverse != lastGearReverse_) {
        if (reverse)
            SetReverseCam();
        else
            SetThirdPersonCam();
    }
    // Updated even when the camera is not to turn, so the next comparison is made with the true
    // last gear.
    lastGearReverse_ = reverse;
}

void MyMobileInputControl::FollowCar() {
    CarController* car = Car();
    // Called on every frame, so it does work only when the car is a different one.
    if (car == gearCar_.Get()) return;
    carGear_.Reset();
    gearCar_ = car;
    if (!car) return;
    carGear_ = car->OnChangeGearAction.Subscribe([this](int gear) { OnCarGearChanged(gear); });
    // The event tells only of later changes, so the gear the new car is already in has to be
    // applied by hand.
    OnCarGearChanged(car->CurrentGear());
}

// ---- camera -------------------------------------------------------------------------------

CameraController* MyMobileInputControl::Camera() {
    if (!cameraController) cameraController = gameObject().world().FindObjectOfType<CameraController>();
    if (!cameraController && !reportedNoCamera_)
        engine::Log::Warning("{}: the scene has no driving camera; the camera buttons do nothing", name());
    // Once set, the flag stays set: the warning comes once, while the search goes on with each
    // call until a camera is found.
    reportedNoCamera_ = reportedNoCamera_ || !cameraController;
    return cameraController.Get();
}

void MyMobileInputControl::SetReverseCam() {
    if (CameraController* camera = Camera()) camera->SetCamera(CameraController::kReverseView);
}

void MyMobileInputControl::SetThirdPersonCam() {
    if (CameraController* camera = Camera()) camera->SetCamera(CameraController::kThirdPersonView);
}

void MyMobileInputControl::HandleMiniCamera() {
    CameraController* camera = Camera();
    if (!camera) return;
    // A stored handle means a quick look is waiting for its timed return. This click cancels that
    // return, so the camera stays on the quick look; the click after it finds Halt empty and goes
    // back to the remembered view.
    if (camera->Halt) {
        StopCoroutine(camera->Halt);
        camera->Halt = {};
        return;
    }
    // Cleared before the start, because the routine may run to its end inside StartCoroutine.
    // Keeping the handle of a finished routine would make the next click take the branch above and
    // change nothing on screen.
    quickLookDone_ = false;
    const engine::CoroutineHandle handle = StartCoroutine(EQuickLook());
    // A quick look that ends at once (no timed return) leaves no routine to stop.
    if (!quickLookDone_) camera->Halt = handle;
}

engine::Routine MyMobileInputControl::EQuickLook() {
    if (CameraController* camera = Camera()) {
        // The same routine goes both ways. From view 1 it remembers 1 and shows the quick look;
        // started from the quick look, it goes back to 1 without overwriting what it remembered.
        if (camera->ActivePresetIndex == CameraController::kQuickLookView) {
            camera->SetCamera(currentIndexBeforeChanging);
        } else {
            currentIndexBeforeChanging = camera->ActivePresetIndex;
            camera->SetCamera(CameraController::kQuickLookView);
        }
    }
    if (shouldAutoMoveToPreviousCam) {
        co_await engine::Seconds(2.0);
        // The camera is asked for again after the wait, since the one from before it may be gone
        // by now.
        if (CameraController* camera = Camera()) camera->SetCamera(currentIndexBeforeChanging);
    }
    // Emptying the handle makes the next click start a new look instead of cancelling an old one.
    if (CameraController* camera = Camera()) camera->Halt = {};
    quickLookDone_ = true;
}

// ---- steering styles ----------------------------------------------------------------------

void MyMobileInputControl::HandleInputChanged(EInputSteerType type) {
    // Everything that depends on the style is first put in a common state, then the chosen style
    // changes what it needs. A new style therefore has to undo nothing left by the one before. The
    // wheel style swaps the two signal buttons for the signal lever.
    _steerInputType = type;
    Show(SteerWheelUI, false);
    Show(LeftSteerBtn, false);
    Show(RightSteerBtn, false);
    Show(sideLight, false);
    Show(sideLightLeft, true);
    Show(sideLightRight, true);
    EnableTiltButtons(false);
    switch (type) {
        case EInputSteerType::Tilt: EnableTiltButtons(true); break;
        case EInputSteerType::Steer:
            Show(SteerWheelUI, true);
            Show(sideLight, true);
            Show(sideLightLeft, false);
            Show(sideLightRight, false);
            break;
        case EInputSteerType::Button:
        default:
            Show(LeftSteerBtn, true);
            Show(RightSteerBtn, true);
            break;
    }
}

// One pair of pedals replaces the other, so a style never shows both.
void MyMobileInputControl::EnableTiltButtons(bool on) {
    Show(tiltAccelerationBtn, on);
    Show(tiltBrakeBtn, on);
    Show(AccelerationBtn, !on);
    Show(BrakeReverseBtn, !on);
}

// A later HandleInputChanged brings back the controls of its style but does not touch gearSystem,
// which has to be shown again separately. The minimap and the mirrors are left as they are.
void MyMobileInputControl::DisableAllInputs() {
    for (const auto* b : {&AccelerationBtn, &BrakeReverseBtn, &tiltAccelerationBtn, &tiltBrakeBtn, &LeftSteerBtn,
                          &RightSteerBtn})
        Show(*b, false);
    Show(SteerWheelUI, false);
    Show(gearSystem, false);
    Show(sideLight, false);
    Show(sideLightLeft, false);
    Show(sideLightRight, false);
}

// ---- lifecycle ----------------------------------------------------------------------------

void MyMobileInputControl::OnEnable() {
    // Style changes are caught up with here, by asking the manager for the type it holds now.
    if (MyMobileInputManager* manager = _inputManager.Get()) HandleInputChanged(manager->InputSteerType());
    FollowCar();
}

void MyMobileInputControl::OnDisable() {
    // Forgetting the car as well as the link matters: FollowCar would otherwise see the same car
    // on the next enable and not subscribe again.
    carGear_.Reset();
    gearCar_.Reset();
    // Without this, a wheel held at the moment of disabling would cause one stray steering write
    // after the layout returns.
    wheelWasSteering_ = false;
}

void MyMobileInputControl::OnDestroy() {
    carGear_.Reset();
    gearCar_.Reset();
    levelFinish_.Reset();
    // The handlers capture this object and sit in buttons and in the manager, so both groups are
    // emptied before it goes.
    bindings_.Clear();
    managerBindings_.Clear();
}

void MyMobileInputControl::Update() {
    CarControllerInput* in = UserInput.Get();
    if (!in) return;
    ListenToLevel();
    FollowCar();
    // Refreshed on every frame, because the input may have been given another vehicle since Init.
    if (engine::SteerWheelUI* wheel = SteerWheelUI.Get()) wheel->Vehicle = in->Vehicle();
}

// After every Update, so the wheel has moved this frame; the input smooths the target on the next.
void MyMobileInputControl::LateUpdate() {
    // This check covers the helpers below, which use the input without testing it again.
    if (!UserInput) return;
    switch (_steerInputType) {
        case EInputSteerType::Tilt: UpdateTilt(engine::Time::deltaTime()); break;
        case EInputSteerType::Steer: UpdateWheel(); break;
        case EInputSteerType::Button:
        default: break;
    }
    ShowHeldLooks();
}

void MyMobileInputControl::UpdateWheel() {
    CarControllerInput* in = UserInput.Get();
    engine::SteerWheelUI* wheel = SteerWheelUI.Get();
    // A wheel that is hidden or switched off must not write its position over the steering.
    if (!wheel || !wheel->isActiveAndEnabled()) return;
    const bool steering = wheel->IsSteering();
    // While steering, and once more when it stops (so the last value, centred, is written).
    if (steering || wheelWasSteering_)
        in->SetSteer(wheel->HorizontalControl());
    else
        wheel->ShowExternalSteer(in->Horizontal());
    wheelWasSteering_ = steering;
}

void MyMobileInputControl::UpdateTilt(float dt) {
    const engine::input::Accelerometer* sensor = engine::input::Accelerometer::current();
    if (!sensor) return;
    CarControllerInput* in = UserInput.Get();
    const float a = sensor->acceleration().x * 90.0f;
    float b = 0.0f;
    // The dead zone is subtracted as well as tested, so steering grows from 0 at its edge instead
    // of jumping. With DeadZone 5 and MaxAngle 45, x = 0.3 gives a = 27, beyond = 22 and b = 44.
    // The small floor under MaxAngle prevents a division by zero.
    if (std::abs(a) > DeadZone) {
        const float beyond = a - std::copysign(DeadZone, a);
        b = std::clamp(beyond / (MaxAngle > 1e-3f ? MaxAngle : 1e-3f), -1.0f, 1.0f) * 90.0f;
    }
    // The vehicle's VelocityAngle is added only with the handbrake off, a direction that is not
    // negative and a speed above 1. The sum can pass 90 either way, hence the clamp after it.
    if (const engine::VehicleController* v = in->Vehicle();
        v && !in->HandBrake() && v->VehicleDirection >= 0 && v->CurrentSpeed > 1.0f)
        b += v->VelocityAngle;
    b = std::clamp(b, -90.0f, 90.0f);
    // Moves part of the way to the target on each frame: with dt 0.02 and a speed of 10 the share
    // is 0.2, so from 0 towards 0.5 the axis goes to 0.1. Limiting the share to 1 keeps a long
    // frame from overshooting.
    _horizontalAxis += (b / 90.0f - _horizontalAxis) * Clamp01(dt * AccelerometerLerpSpeed);
    in->SetSteer(_horizontalAxis);
}

// The looks are taken from the input's values, not from the buttons' own presses, so driving by
// key or gamepad lights the matching buttons too. Steering uses the target, which changes before
// the smoothed value does.
void MyMobileInputControl::ShowHeldLooks() {
    const CarControllerInput* in = UserInput.Get();
    const auto look = [](const engine::Ref<engine::ui::PressButton>& ref, bool held) {
        if (engine::ui::PressButton* b = ref.Get()) b->SetHeldLook(held);
    };
    look(AccelerationBtn, in->Acceleration() > 0.5f);
    look(tiltAccelerationBtn, in->Acceleration() > 0.5f);
    look(BrakeReverseBtn, in->BrakeReverse() > 0.5f);
    look(tiltBrakeBtn, in->BrakeReverse() > 0.5f);
    look(LeftSteerBtn, in->TargetHorizontal() < -0.5f);
    look(RightSteerBtn, in->TargetHorizontal() > 0.5f);
}

// Holds settings and references, but not running state such as gearCar_ or _horizontalAxis.
// currentIndexBeforeChanging is listed although EQuickLook overwrites it during play.
void MyMobileInputControl::Describe(engine::Fields<MyMobileInputControl>& f) {
    f.Inherit<BaseControls>();
    f("_steerInputType", &MyMobileInputControl::_steerInputType);
    f("DeadZone", &MyMobileInputControl::DeadZone);
    f("MaxAngle", &MyMobileInputControl::MaxAngle);
    f("AccelerometerLerpSpeed", &MyMobileInputControl::AccelerometerLerpSpeed);
    f("AccelerationBtn", &MyMobileInputControl::AccelerationBtn);
    f("BrakeReverseBtn", &MyMobileInputControl::BrakeReverseBtn);
    f("tiltAccelerationBtn", &MyMobileInputControl::tiltAccelerationBtn);
    f("tiltBrakeBtn", &MyMobileInputControl::tiltBrakeBtn);
    f("LeftSteerBtn", &MyMobileInputControl::LeftSteerBtn);
    f("RightSteerBtn", &MyMobileInputControl::RightSteerBtn);
    f("SteerWheelUI", &MyMobileInputControl::SteerWheelUI);
    f("gearSystem", &MyMobileInputControl::gearSystem);
    f("sideLight", &MyMobileInputControl::sideLight);
    f("sideLightLeft", &MyMobileInputControl::sideLightLeft);
    f("sideLightRight", &MyMobileInputControl::sideLightRight);
    f("miniMap", &MyMobileInputControl::miniMap);
    f("onGearChanged", &MyMobileInputControl::onGearChanged);
    f("mirrorHandler", &MyMobileInputControl::mirrorHandler);
    f("cameraController", &MyMobileInputControl::cameraController);
    f("shouldAutoMoveToPreviousCam", &MyMobileInputControl::shouldAutoMoveToPreviousCam);
    f("currentIndexBeforeChanging", &MyMobileInputControl::currentIndexBeforeChanging);
    f("rotateCamOnReverseGear", &MyMobileInputControl::rotateCamOnReverseGear);
}

ZEN_COMPONENT(MyMobileInputControl);
