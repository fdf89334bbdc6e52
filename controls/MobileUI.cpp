/*
 * Connects the on-screen buttons to the car input and the game, and decides which control set and
 * which panel can be seen. Awake binds the sets and the show and hide buttons, then applies the
 * visibility; Start restores the chosen set and wires the command buttons. The buttons that show
 * or hide the panel only change the shared setting, whose change event leads back to
 * ApplyVisibility. Handlers are kept in two binding groups, both released in OnDestroy.
 */
#include "controls/MobileUI.h"

#include <SDL_scancode.h>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include "controls/ControlSprites.h"
#include "controls/OnScreenControlsSave.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/EventSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/vehiclekit/GameController.h"
#include "shell/save/SaveKeys.h"

// Settled when the program is built, so a desktop build answers false even on a touch screen.
bool MobileUI::IsMobilePlatform() {
#if defined(__ANDROID__) || (defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)
    return true;
#else
    return false;
#endif
}

void MobileUI::Awake() {
    ControlSprites::RegisterAll();
    // The sets are bound here, before Start switches off all but the selected one, so each has its
    // input by the time it is chosen.
    for (const auto& ref : AllControls)
        if (BaseControls* set = ref.Get()) set->Init(UserInput.Get());
    settingBinding_.Add(OnScreenControlsSave::Shared().onValueChanged, [this] { ApplyVisibility(); });
    // One toggle serves both buttons, because ApplyVisibility leaves only one of them on screen:
    // the hide button goes with the panel, and the show button appears in its place.
    const auto flip = [] { OnScreenControlsSave::Shared().ToggleShowOnScreenControls(); };
    if (engine::ui::Button* b = hideControlsBtn.Get()) bindings_.Add(*b, b->onClick, flip);
    if (engine::ui::Button* b = showControlsBtn.Get()) bindings_.Add(*b, b->onClick, flip);
    // The scene's event system sits beside this panel; the first finger on the screen shows the
    // controls before it is hit-tested, so that touch already presses what it lands on.
    engine::ui::EventSystem* events = GetComponent<engine::ui::EventSystem>();
    if (!events) events = engine::ui::EventSystem::current();
    if (events) bindings_.Add(*events, events->onTouchDown, [] { OnScreenControlsSave::Shared().NoteTouch(); });
    ApplyVisibility();
}

void MobileUI::OnDestroy() {
    // The handlers capture this panel, while the shared setting they listen to is not owned by it,
    // so they have to be taken off here.
    bindings_.Release();
    settingBinding_.Release();
}

void MobileUI::ApplyVisibility() {
    // The platform is tested first, so a stored setting cannot hide the controls on a phone.
    const bool shown = IsMobilePlatform() || OnScreenControlsSave::Shared().showOnScreenControls;
    if (engine::GameObject* p = panel.Get()) p->SetActive(shown);
    if (engine::ui::Button* b = showControlsBtn.Get()) b->gameObject().SetActive(!shown);
    if (MirrorInputHandler* mirrors = mirrorHandler.Get()) mirrors->SetShowOffMirrors(shown);
}

void MobileUI::Start() {
    if (!PlayerController) PlayerController = GetComponentInParent<engine::PlayerController>(true);
    if (engine::ui::Button* b = SelectNextControl.Get())
        bindings_.Add(*b, b->onClick, [this] { OnSelectNextControl(); });
    SelectedIndex = engine::PlayerPrefs::GetInt(std::string(SaveKeys::MobileControlsIndex), 0);
    // The stored index is used as it was read; SelectControl copes with one outside the list.
    SelectControl(SelectedIndex);
    WireCommands();
    StartCoroutine(EAnnounceCameraNextFrame());
}

void MobileUI::WireCommands() {
    // A button that is not set is skipped, so a layout may leave out commands it does not offer.
    const auto wire = [this](const engine::Ref<engine::ui::Button>& ref, auto command) {
        if (engine::ui::Button* b = ref.Get()) bindings_.Add(*b, b->onClick, command);
    };
    // The input is looked up at the moment of the press, not when the button is wired, so a later
    // change of UserInput takes effect and a missing one makes the press do nothing.
    const auto input = [this](void (CarControllerInput::*command)()) {
        return [this, command] {
            if (CarControllerInput* in = UserInput.Get()) (in->*command)();
        };
    };
    wire(NextGearBtn, input(&CarControllerInput::NextGear));
    wire(PrevGearBtn, input(&CarControllerInput::PrevGear));
    wire(SwitchLightsBtn, input(&CarControllerInput::SwitchLights));
    wire(SwitchLeftTurnSignalBtn, input(&CarControllerInput::SwitchLeftTurnSignal));
    wire(SwitchRightTurnSignalBtn, input(&CarControllerInput::SwitchRightTurnSignal));
    wire(SwitchAlarmBtn, input(&CarControllerInput::SwitchAlarm));
    wire(ConnectTrailerBtn, input(&CarControllerInput::ConnectTrailer));
    wire(ResetCarBtn, input(&CarControllerInput::ResetCar));
    wire(ChangeViewBtn, [this] {
        if (CarControllerInput* in = UserInput.Get()) in->ChangeView();
        // This comes after ChangeView, so that the event reports the view just chosen and not the
        // one before it.
        OnCameraViewChanged();
    });
    wire(RestoreCarBtn, input(&CarControllerInput::RestoreCar));
    wire(RestartSceneBtn, [] {
        if (engine::GameController* game = engine::GameController::current()) game->RestartScene();
    });
    wire(SetNextCarBtn, [this] {
        engine::GameController* game = engine::GameController::current();
        CarControllerInput* in = UserInput.Get();
        if (game && in && in->Vehicle()) game->SetNextCar(*in->Vehicle());
    });
    if (engine::ui::Button* exit = ExitFromCar.Get()) {
        const engine::PlayerController* player = PlayerController.Get();
        // Read once, at the first frame: a later change of CanExit neither shows nor hides the
        // button.
        const bool canExit = player && player->CanExit;
        exit->gameObject().SetActive(canExit);
        if (canExit) wire(ExitFromCar, input(&CarControllerInput::TryExitFromCar));
    }
}

engine::Routine MobileUI::EAnnounceCameraNextFrame() {
    // The wait lets the rest of the first frame run, so the camera is read as it stands one frame
    // after Start.
    co_await engine::NextFrame();
    OnCameraViewChanged();
}

void MobileUI::Update() {
    // ApplyVisibility ignores the setting on a phone, so the key would have nothing to switch
    // there.
    if (IsMobilePlatform()) return;
    const engine::input::Keyboard* keyboard = engine::input::Keyboard::current();
    if (keyboard && keyboard->WasPressedThisFrame(SDL_SCANCODE_H)) OnScreenControlsSave::Shared().ToggleShowOnScreenControls();
}

void MobileUI::SelectControl(int index) {
    const int count = static_cast<int>(AllControls.size());
    // One pass switches the chosen set on and the others off. An index outside the list matches
    // none, so every set goes off and the label keeps its text.
    for (int i = 0; i < count; ++i)
        if (BaseControls* set = AllControls[static_cast<std::size_t>(i)].Get()) set->gameObject().SetActive(i == index);
    if (index >= 0 && index < count)
        if (BaseControls* set = AllControls[static_cast<std::size_t>(index)].Get())
            if (engine::ui::Text* label = CurrentControlText.Get()) label->SetText(set->name());
}

void MobileUI::OnSelectNextControl() {
    const int count = static_cast<int>(AllControls.size());
    // With no sets the remainder below would divide by zero.
    if (count == 0) return;
    // With three sets, index 2 gives 3 % 3 = 0 and so the first set again. Adding count covers a
    // negative stored index: -5 gives -4 % 3 = -1, then 2, which is a valid place in the list.
    SelectedIndex = ((SelectedIndex + 1) % count + count) % count;
    // Stored at once, so the choice is there for Start to read the next time.
    engine::PlayerPrefs::SetInt(std::string(SaveKeys::MobileControlsIndex), SelectedIndex);
    SelectControl(SelectedIndex);
}

void MobileUI::OnCameraViewChanged() {
    // The search is repeated only while no camera is known. Without one the event below still goes
    // out, carrying false.
    if (!_cameraController) _cameraController = gameObject().world().FindObjectOfType<CameraController>();
    const CameraController* camera = _cameraController.Get();
    OnCameraChangedToReverse.Invoke(camera && camera->IsCurrentCamReverse());
}

void MobileUI::Describe(engine::Fields<MobileUI>& f) {
    f("UserInput", &MobileUI::UserInput);
    f("PlayerController", &MobileUI::PlayerController);
    f("CurrentControlText", &MobileUI::CurrentControlText);
    f("AllControls", &MobileUI::AllControls);
    f("NextGearBtn", &MobileUI::NextGearBtn);
    f("PrevGearBtn", &MobileUI::PrevGearBtn);
    f("SwitchLightsBtn", &MobileUI::SwitchLightsBtn);
    f("SwitchLeftTurnSignalBtn", &MobileUI::SwitchLeftTurnSignalBtn);
    f("SwitchRightTurnSignalBtn", &MobileUI::SwitchRightTurnSignalBtn);
    f("SwitchAlarmBtn", &MobileUI::SwitchAlarmBtn);
    f("ConnectTrailerBtn", &MobileUI::ConnectTrailerBtn);
    f("ResetCarBtn", &MobileUI::ResetCarBtn);
    f("ChangeViewBtn", &MobileUI::ChangeViewBtn);
    f("RestoreCarBtn", &MobileUI::RestoreCarBtn);
    f("RestartSceneBtn", &MobileUI::RestartSceneBtn);
    f("SetNextCarBtn", &MobileUI::SetNextCarBtn);
    f("ExitFromCar", &MobileUI::ExitFromCar);
    f("SelectedIndex", &MobileUI::SelectedIndex);
    f("SelectNextControl", &MobileUI::SelectNextControl);
    f("OnCameraChangedToReverse", &MobileUI::OnCameraChangedToReverse);
    f("_cameraController", &MobileUI::_cameraController);
    f("panel", &MobileUI::panel);
    f("hideControlsBtn", &MobileUI::hideControlsBtn);
    f("showControlsBtn", &MobileUI::showControlsBtn);
    f("mirrorHandler", &MobileUI::mirrorHandler);
}

ZEN_COMPONENT(MobileUI);
