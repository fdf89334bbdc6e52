/*
 * Feeds a player's input to the bound car: continuous values are kept in fields that the car polls
 * through ICarControl, while one-shot commands go straight to the car, its lights or the game.
 * Initialize chooses an action table, wires handlers to it and hands this object to the car;
 * Uninitialize takes those steps back. In between, handlers and on-screen controls write targets,
 * and Update eases steering and brake toward them before it judges camera rotation and keyboard
 * shortcuts. While a recorder is set, the setters, the gear lever and the wired commands also
 * report to Note, which leaves out unchanged values.
 */
#include "vehicle/CarControllerInput.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include "core/GameManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "engine/vehiclekit/CarLighting.h"
#include "engine/vehiclekit/PlayerController.h"
#include "replay/Recording.h"
#include "vehicle/BrakePedal.h"
#include "vehicle/CarController.h"

using engine::input::InputAction;
using Context = engine::input::InputAction::CallbackContext;

// Shared by both players' components and read in ChooseActionTable, so a new number takes effect
// at the next binding, not on a car already bound.
int CarControllerInput::GamepadP1no = 0;
int CarControllerInput::GamepadP2no = 0;

namespace {
// Phones keep their devices paired when the player leaves a car; desktops hand them back.
#if defined(__ANDROID__) || (defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)
constexpr bool kUnpairOnUnbind = false;
#else
constexpr bool kUnpairOnUnbind = true;
#endif

// The phases a handler listens to.
enum Phase : unsigned { kStarted = 1, kPerformed = 2, kCanceled = 4 };
}  // namespace

// ---- setters and commands ---------------------------------------------------------------

void CarControllerInput::RecordInto(replay::Recorder* recorder) {
    recorder_ = recorder;
    recordStart_ = engine::Time::fixedTime();
    // Forgetting the noted values makes the first value of an action count as new, so a second
    // recording does not lose a value that happens to equal the last one of the recording before.
    for (Noted& n : noted_) n = Noted{};
}

// The table keeps the action pointer, not a copy of the text, so `action` must outlive it; the
// callers here pass string literals. Names are compared by content, so equal literals at different
// addresses still share one entry.
void CarControllerInput::Note(const char* action, double value) {
    if (!recorder_) return;
    Noted* slot = nullptr;
    for (Noted& n : noted_) {
        if (n.action && std::strcmp(n.action, action) == 0) {
            if (n.value == value) return;  // unchanged: an axis reports every frame it is held
            slot = &n;
            break;
        }
        // The first free entry is remembered but used only if the scan finds no entry for this
        // action.
        if (!n.action && !slot) slot = &n;
    }
    // With a full table and an unknown action there is no slot: the value is still recorded below,
    // but its repeats can no longer be filtered out. The 18 names used in this class fit the 24
    // entries.
    if (slot) *slot = Noted{action, value};
    // Action names fit the string's own buffer, so this allocates nothing.
    recorder_->Add(std::max(0.0, engine::Time::fixedTime() - recordStart_), action, value);
}

void CarControllerInput::SetSteer(float value) {
    targetHorizontal_ = value;
    Note("Steer", value);
}

// Stores the command, not the applied brake, which Update derives from it. A recording therefore
// holds the command as given, before the pedal's delay.
void CarControllerInput::SetBrakeReverse(float value) {
    brakeCommand_ = value;
    Note("BrakeReverse", value);
}

void CarControllerInput::SetPitch(float value) {
    pitch_ = value;
    Note("Pitch", value);
}

void CarControllerInput::SetHandBrake(bool on) {
    handBrake_ = on;
    Note("HandBrake", on ? 1.0 : 0.0);
}

void CarControllerInput::SetBoost(bool on) {
    boost_ = on;
    Note("Boost", on ? 1.0 : 0.0);
}

void CarControllerInput::SetAcceleration(float value) {
    acceleration_ = value;
    Note("Acceleration", value);
    engine::Log::Info("acceleration value is : {}", value);
}

// Does not call Note itself: the wrapper in WireActions records the key under its action name. A
// direct call to this method changes gear without leaving a trace in the recording.
void CarControllerInput::NextGear() {
    if (CarController* car = Car()) car->NextGear();
}

void CarControllerInput::PrevGear() {
    if (CarController* car = Car()) car->PrevGear();
}

void CarControllerInput::SetGear(int gear) {
    CarController* car = Car();
    if (!car) return;
    // Comes after the car check, so a lever move with no car bound is not recorded.
    Note("SetGear", gear);
    // The automatic goes off before the gear is set, so that its own gear choice does not compete
    // with the lever.
    car->SetAutomaticControl(false);
    car->SetGear(gear);
}

// The lights are looked up once, in Initialize, and dropped in Uninitialize. While unbound, or on
// a car without CarLighting, this and the three signal commands below do nothing.
void CarControllerInput::SwitchLights() {
    if (engine::CarLighting* lights = carLighting_.Get()) lights->SwitchMainLights();
}

void CarControllerInput::SwitchLeftTurnSignal() {
    if (engine::CarLighting* lights = carLighting_.Get()) lights->SwitchLeftTurnSignal();
}

void CarControllerInput::SwitchRightTurnSignal() {
    if (engine::CarLighting* lights = carLighting_.Get()) lights->SwitchRightTurnSignal();
}

void CarControllerInput::SwitchAlarm() {
    if (engine::CarLighting* lights = carLighting_.Get()) lights->SwitchAlarm();
}

void CarControllerInput::ConnectTrailer() {
    if (CarController* car = Car()) car->TryConnectDisconnectTrailer();
}

void CarControllerInput::ResetCar() {
    if (engine::VehicleController* v = Vehicle()) v->ResetVehicle();
}

void CarControllerInput::RestoreCar() {
    if (engine::VehicleController* v = Vehicle()) v->RestoreVehicle();
}

void CarControllerInput::ChangeView() { OnChangeViewAction.Raise(); }

void CarControllerInput::TryExitFromCar() {
    if (auto* player = GetComponentInParent<engine::PlayerController>(true)) player->ExitFromCar();
}

void CarControllerInput::OnSetPause(bool paused) {
    // The pause subscription outlives a binding, so a pause can arrive while no table is held.
    if (!actions_) return;
    if (paused)
        actions_->Disable();
    else
        actions_->Enable();
}

void CarControllerInput::PairWithDevice(engine::input::InputDevice& device) {
    // Passing the current user in and keeping the returned one gathers successive devices, such as
    // keyboards, mouse and gamepad, under a single user.
    user_ = engine::input::InputUser::PerformPairingWithDevice(device, user_);
}

// ---- binding ----------------------------------------------------------------------------

bool CarControllerInput::Initialize(engine::VehicleController* vehicle) {
    // When the base refuses the vehicle, no table is chosen and the car keeps its present command
    // source.
    if (!InitializePlayer::Initialize(vehicle)) return false;
    ChooseActionTable(*vehicle);
    if (actions_) {
        actions_->Enable();
        WireActions();
    }
    if (CarController* car = Car()) {
        carLighting_ = car->GetComponentInChildren<engine::CarLighting>(true);
        // From here on the car reads this object through a raw pointer, which is why Uninitialize
        // has to take it back.
        car->SetCarControl(this);
    }
    // While the game is paused the keys do nothing (gear, indicators, view included).
    if (!pauseSubscription_)
        pauseSubscription_ =
            GameManager::OnGamePaused().Subscribe([this](bool paused) { OnSetPause(paused); });
    // Enable above has just started the table, so a binding made during a pause must stop it again
    // here instead of waiting for the next pause event.
    if (GameManager::IsGamePaused()) OnSetPause(true);
    return true;
}

void CarControllerInput::ChooseActionTable(engine::VehicleController& vehicle) {
    using namespace engine::input;
    engine::GameController* game = GameController();
    // Without a GameController the game counts as single play: table P1Input, no pairing of
    // devices and no user tied to the table.
    if (!game || !game->SplitScreen) {
        actions_ = InputActionAsset::Load("P1Input");
        IsFirstPlayer = true;
    } else {
        // Each player gets every keyboard (the tables use different keys) and a gamepad of their own.
        if (InputSystem* system = InputSystem::Current())
            for (Keyboard* keyboard : system->DevicesOf<Keyboard>()) PairWithDevice(*keyboard);
        int gamepadNumber;
        if (game->IsFirstPlayerCar(vehicle)) {
            actions_ = InputActionAsset::Load("P1Input");
            IsFirstPlayer = true;
            if (Mouse* mouse = Mouse::current()) PairWithDevice(*mouse);
            gamepadNumber = GamepadP1no;
        } else {
            actions_ = InputActionAsset::Load("P2Input");
            IsFirstPlayer = false;
            gamepadNumber = GamepadP2no;
        }
        const std::vector<Gamepad*> pads = Gamepad::all();
        // The numbers count from 1 and the list from 0: with two pads connected, number 2 pairs
        // index 1, while 0 or 3 pairs no gamepad and leaves the player the other devices.
        if (gamepadNumber >= 1 && gamepadNumber <= static_cast<int>(pads.size()))
            PairWithDevice(*pads[static_cast<std::size_t>(gamepadNumber - 1)]);
        // Comes after the pairings, so the user already owns its devices when the table is tied to
        // it.
        if (actions_) user_.AssociateActions(actions_);
    }
    if (!actions_)
        engine::Log::Error("CarControllerInput on '{}': no action table; the car answers only to the on-screen controls",
                           name());
}

void CarControllerInput::WireActions() {
    // Subscribes one handler to the chosen phases of an action. An action absent from the table
    // costs a warning and that one control; the others are still wired.
    const auto on = [this](const char* actionName, unsigned phases, std::function<void(const Context&)> handler) {
        InputAction* action = actions_->FindAction(actionName);
        if (!action) {
            engine::Log::Warning("CarControllerInput: the action table '{}' has no action \"{}\"", actions_->name(),
                                 actionName);
            return;
        }
        InputAction::Callback* events[] = {&action->started, &action->performed, &action->canceled};
        for (unsigned i = 0; i < 3; ++i) {
            // Bit i of the mask selects events[i], so the array order must match the Phase values.
            // For example, kStarted | kCanceled is 1 + 4 = 5, binary 101, which takes indexes 0
            // and 2 and skips performed.
            if (!(phases & (1u << i))) continue;
            actionLinks_ += events[i]->Subscribe(handler);
        }
    };
    const unsigned all = kStarted | kPerformed | kCanceled;
    // One-shot commands: recorded as a press (1) and its release (0), so a replay presses the
    // key again for each command.
    const auto command = [this, &on](const char* actionName, void (CarControllerInput::*run)()) {
        // The stored handler outlives this function, so it captures the name and method pointer by
        // value; only the outer lambda, used during wiring, may hold `on` by reference.
        on(actionName, kStarted | kCanceled, [this, actionName, run](const Context& c) {
            Note(actionName, c.started() ? 1.0 : 0.0);
            if (c.started()) (this->*run)();
        });
    };
    // The value actions listen to canceled as well, because that phase brings a released pedal or
    // axis back to rest.
    on("Acceleration", all, [this](const Context& c) { SetAcceleration(c.ReadValue<float>()); });
    on("BrakeReverse", all, [this](const Context& c) { SetBrakeReverse(c.ReadValue<float>()); });
    on("Steer", all, [this](const Context& c) { SetSteer(c.ReadValue<float>()); });
    on("Pitch", all, [this](const Context& c) { SetPitch(c.ReadValue<float>()); });
    command("NextGear", &CarControllerInput::NextGear);
    command("PrevGear", &CarControllerInput::PrevGear);
    command("Lights", &CarControllerInput::SwitchLights);
    command("LeftTurnSignal", &CarControllerInput::SwitchLeftTurnSignal);
    command("RightTurnSignal", &CarControllerInput::SwitchRightTurnSignal);
    command("Alarm", &CarControllerInput::SwitchAlarm);
    command("ResetCar", &CarControllerInput::ResetCar);
    command("RestoreCar", &CarControllerInput::RestoreCar);
    command("ChangeView", &CarControllerInput::ChangeView);
    // The look delta bypasses Note, so a recording holds no camera movement. Remembering the
    // device lets UpdateManualCameraRotation exempt a gamepad from the mouse rules.
    on("ViewDelta", all, [this](const Context& c) {
        ViewDelta = c.ReadValue<glm::vec2>();
        ViewDeltaFromGamepad = c.device && c.device->kind() == engine::input::DeviceKind::Gamepad;
    });
    on("HandBrake", kStarted | kCanceled, [this](const Context& c) { SetHandBrake(c.started()); });
    on("Boost", kStarted | kCanceled, [this](const Context& c) { SetBoost(c.started()); });
    command("ConnectTrailer", &CarControllerInput::ConnectTrailer);
    command("EnterExit", &CarControllerInput::TryExitFromCar);
}

void CarControllerInput::ReleaseActions() {
    if (actions_) actions_->Disable();  // held controls are canceled: pedals and flags return to rest
    // Must follow Disable: the cancel callbacks travel through these links, and cutting them first
    // would leave a held accelerator or hand brake at its last value.
    actionLinks_.Clear();
    if (kUnpairOnUnbind && user_.valid()) {
        user_.UnpairDevicesAndRemoveUser();
        user_ = engine::input::InputUser();
    }
    actions_.reset();
}

void CarControllerInput::Uninitialize() {
    // The car is released only if it still listens to this object, so a source that has taken over
    // since is left in place.
    if (CarController* car = Car(); car && car->CarControl() == this) car->SetCarControl(nullptr);
    ReleaseActions();
    carLighting_ = nullptr;
    // Runs last, because Car() above depends on the binding that the base class holds.
    InitializePlayer::Uninitialize();
}

void CarControllerInput::OnDestroy() {
    // The subscribed lambda captures `this`, so the link must end before the object does.
    pauseSubscription_.Reset();
    ReleaseActions();
    InitializePlayer::OnDestroy();
}

// ---- every frame ------------------------------------------------------------------------

void CarControllerInput::Update() {
    UpdateSteering(engine::Time::deltaTime());
    brakeReverse_ = BrakePedal::Follow(brakeReverse_, brakeCommand_, engine::Time::deltaTime());
    UpdateManualCameraRotation();
    HandleShortcuts();
}

void CarControllerInput::UpdateSteering(float dt) {
    // The largest change this frame. At the default speed of 10 and a frame of 0.02 s it is 0.2,
    // so going from 0 to full lock at 1 takes five frames.
    const float step = dt * HorizontalChangeSpeed;
    const float gap = targetHorizontal_ - horizontal_;
    // Landing on the target once the gap fits in one step prevents overshooting and then swinging
    // around it: from 0.9 toward 1 with a step of 0.2, the result is exactly 1.
    horizontal_ = std::abs(gap) <= step ? targetHorizontal_ : horizontal_ + std::copysign(step, gap);
}

void CarControllerInput::UpdateManualCameraRotation() {
    using namespace engine::input;
    // A mouse takes precedence: touch rotation is evaluated only when there is none.
    if (const Mouse* mouse = Mouse::current()) {
        // The mouse also works the on-screen controls: moving it over them, or dragging a control
        // it pressed (the wheel, the gear knob), does not turn the camera. The UI is hit-tested
        // at most once a frame: a press and the hover test ask about the same point.
        std::optional<bool> overControl;
        auto overControlNow = [&] {
            if (!overControl) overControl = IsOverOnScreenControl(mouse->position());
            return *overControl;
        };
        // Where the press began is latched until release, so dragging a control past its edge
        // still does not turn the camera.
        if (mouse->WasPressedThisFrame(MouseButton::Left)) mousePressOnControl_ = overControlNow();
        if (!mouse->IsDown(MouseButton::Left)) mousePressOnControl_ = false;
        // The gamepad test comes first, so a pointer resting on a control does not block gamepad
        // look and no hit test is spent on it. The last branch compares the squared length: a
        // delta of (0.1, 0.1) gives 0.02 and is ignored, (0.3, 0) gives 0.09 and counts.
        if (!ViewDeltaFromGamepad && (mousePressOnControl_ || overControlNow()))
            ManualCameraRotation = false;
        else if (RotateCameraWithMousePressed && !ViewDeltaFromGamepad)
            ManualCameraRotation = mouse->IsDown(MouseButton::Left);
        else
            ManualCameraRotation = glm::dot(ViewDelta, ViewDelta) > 0.05f;
    } else if (const Touchscreen* screen = Touchscreen::current()) {
        UpdateTouchRotation(*screen);
    }
}

void CarControllerInput::UpdateTouchRotation(const engine::input::Touchscreen& screen) {
    using namespace engine::input;
    const int count = screen.touchesInProgress();
    // Fingers are reassigned only when their number changes; a swap within one frame leaves the
    // count equal and is caught at the end of this method.
    if (count != touchCount_) {
        touchesInProgress_.clear();
        for (const Touch& t : screen.touches())
            if (t.isInProgress()) touchesInProgress_.push_back(t.touchId);
        // A finger that already turns the camera keeps it when more come down.
        if (count > touchCount_ && !ManualCameraRotation) {
            // The newest finger turns the camera, unless it came down on an on-screen control.
            const Touch* began = nullptr;
            for (const Touch& t : screen.touches())
                if (t.phase == TouchPhase::Began) began = &t;
            if (began && !IsOverOnScreenControl(began->position)) {
                rotateTouch_ = began->touchId;
                ManualCameraRotation = true;
            }
        } else if (count < touchCount_ && ManualCameraRotation) {
            // A finger lifted: the first remaining finger that is not on a control takes over.
            rotateTouch_ = 0;
            ManualCameraRotation = false;
            // The choice starts afresh after a lift, even if the rotating finger is still down, so
            // the first suitable finger in list order wins. If the rest are on controls, rotation
            // stays off.
            for (int id : touchesInProgress_) {
                const Touch* t = screen.FindTouch(id);
                if (t && !IsOverOnScreenControl(t->position)) {
                    rotateTouch_ = id;
                    ManualCameraRotation = true;
                    break;
                }
            }
        }
        touchCount_ = count;
    }
    if (rotateTouch_ == 0) return;
    const Touch* rotating = screen.FindTouch(rotateTouch_);
    if (rotating && rotating->isInProgress()) {
        ViewDelta = rotating->delta;
    } else {
        // It lifted in the same frame another finger came down (the count did not change).
        rotateTouch_ = 0;
        ManualCameraRotation = false;
    }
}

bool CarControllerInput::IsOverOnScreenControl(const glm::vec2& screenPosition) {
    // The hit list is a member so that its storage can be reused between calls; whatever the
    // raycaster reports at the point counts as a control.
    engine::ui::UiRaycaster::RaycastAll(gameObject().world(), screenPosition, uiHits_);
    return !uiHits_.empty();
}

void CarControllerInput::HandleShortcuts() {
    // In split screen two of these components may read the same keyboard; limiting the shortcuts
    // to player one keeps a key press from acting twice.
    if (!IsFirstPlayer) return;
    const engine::input::Keyboard* keyboard = engine::input::Keyboard::current();
    engine::GameController* game = GameController();
    if (!keyboard || !game) return;
    if (keyboard->WasPressedThisFrame(SDL_SCANCODE_F3)) game->RestartScene();
    if (!game->SplitScreen && keyboard->WasPressedThisFrame(SDL_SCANCODE_N)) {
        if (engine::VehicleController* vehicle = Vehicle()) game->SetNextCar(*vehicle);
        // Takes effect because shortcuts run after the camera step in Update; set earlier, the
        // mouse branch would overwrite it in the same frame.
        ManualCameraRotation = true;
    }
    if (keyboard->WasPressedThisFrame(SDL_SCANCODE_EQUALS)) game->ChangeTimeScale(0.1f);
    if (keyboard->WasPressedThisFrame(SDL_SCANCODE_MINUS)) game->ChangeTimeScale(-0.1f);
}

void CarControllerInput::Describe(engine::Fields<CarControllerInput>& f) {
    f.Inherit<InitializePlayer>();
    f("HorizontalChangeSpeed", &CarControllerInput::HorizontalChangeSpeed);
    f("RotateCameraWithMousePressed", &CarControllerInput::RotateCameraWithMousePressed);
}

ZEN_COMPONENT(CarControllerInput);
