/*
 * Turns toggle clicks and the saved control settings into one active layout, a steering style
 * event and matching labels. Loading and clicking share two setters, which change the state, raise
 * its event and refresh the labels but store nothing; the methods for a player's choice call Save
 * afterwards. The gearbox mode has no field here: it is read from the saved record and changed
 * through the gear managers.
 */
#include "controls/MyMobileInputManager.h"

#include "core/GameEvent.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "shell/localization/LabelText.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "shell/settings/GameSetting.h"

namespace {
// Each toggle's label names what it sets and the current choice, so it reads as a setting.
const char* SteerLabel(EInputSteerType t) {
    switch (t) {
        case EInputSteerType::Steer: return "Steering: wheel";
        case EInputSteerType::Tilt: return "Steering: tilt";
        case EInputSteerType::Button:
        default: return "Steering: buttons";
    }
}
}  // namespace

void MyMobileInputManager::Awake() {
    // Loading first means the layouts are handed a manager that already holds the saved hand and
    // style.
    LoadControlSave();
    for (MyMobileInputControl* layout : {leftControlUI.Get(), rightControlUI.Get()})
        if (layout) layout->SetInputManagerParent(this);
    if (engine::ui::Button* b = leftHandControlToggleBtn.Get())
        bindings_.Add(*b, b->onClick, [this] { ToggleLeftHandControl(); });
    if (engine::ui::Button* b = steerToggleBtn.Get()) bindings_.Add(*b, b->onClick, [this] { ChangeSteerType(); });
    if (engine::ui::Button* b = gearToggleBtn.Get()) bindings_.Add(*b, b->onClick, [this] { ToggleGear(); });
    ListenToLevel();
    ShowLabels();
}

void MyMobileInputManager::Start() { ApplyLayout(); }

void MyMobileInputManager::Update() { ListenToLevel(); }

void MyMobileInputManager::OnDestroy() {
    bindings_.Release();
    levelReset_.Release();
    levelComplete_.Release();
}

void MyMobileInputManager::ListenToLevel() {
    // The level objects may not exist yet when Awake runs, so a missing instance is simply tried
    // again next frame; listening() keeps a listener from being added twice.
    if (!levelReset_.listening())
        if (GameEvent* events = GameEvent::Instance())
            levelReset_.Listen(*events, events->onResetLevelEvent, [this] { OnLevelReset.Invoke(); });
    // The event's EGameState is dropped, so content bound to OnlevelComplete can't tell one
    // outcome from another.
    if (!levelComplete_.listening())
        if (GlobalTrafficRuleEventHandler* level = GlobalTrafficRuleEventHandler::Instance())
            levelComplete_.Listen(*level, level->onLevelCompleteInstant, [this](EGameState) { OnlevelComplete.Invoke(); });
}

void MyMobileInputManager::LoadControlSave() {
    // These setters don't call Save, so loading doesn't write the record back.
    const ControlSave& save = GameSetting::ControlsSave();
    SetLeftControl(save.leftHanded);
    SetInputSteerType(save.steerType);
}

void MyMobileInputManager::SetLeftControl(bool left) {
    _leftControl = left;
    ApplyLayout();
    onLeftControlChanged.Invoke(left);
    ShowLabels();
}

void MyMobileInputManager::ApplyLayout() {
    // The two flags are opposites, so with both layouts set exactly one is active. An unset layout
    // is skipped.
    if (MyMobileInputControl* l = leftControlUI.Get()) l->gameObject().SetActive(_leftControl);
    if (MyMobileInputControl* r = rightControlUI.Get()) r->gameObject().SetActive(!_leftControl);
}

void MyMobileInputManager::SetInputSteerType(EInputSteerType type) {
    // An unknown value, such as one from a stored record, becomes Button, so the modulo step in
    // ChangeSteerType starts from a known style.
    _inputSteerType = IsKnownValue(type) ? type : EInputSteerType::Button;
    onSteerTypeChanged.Invoke(_inputSteerType);
    ShowLabels();
}

void MyMobileInputManager::ToggleLeftHandControl() {
    SetLeftControl(!_leftControl);
    Save();
}

void MyMobileInputManager::EnableLeftHandControl(bool left) {
    SetLeftControl(left);
    Save();
}

void MyMobileInputManager::ChangeSteerType() {
    // Wraps from the last style to the first: value 2 gives (2 + 1) % 3 = 0.
    SetInputSteerType(static_cast<EInputSteerType>((static_cast<int>(_inputSteerType) + 1) % 3));
    Save();
}

void MyMobileInputManager::SetSteerType(EInputSteerType type) {
    SetInputSteerType(type);
    Save();
}

void MyMobileInputManager::Save() {
    ControlSave& save = GameSetting::ControlsSave();
    save.SetSteerType(_inputSteerType);
    save.SetLeftHandedControl(_leftControl);
}

void MyMobileInputManager::ToggleGear() {
    // Worked out once before the loop, so both managers get the same mode even if the first call
    // already changes the stored one; mode 1 gives (1 + 1) % 2 = 0.
    const auto next = static_cast<EGearType>((static_cast<int>(GameSetting::ControlsSave().gearType) + 1) % 2);
    for (GearTypeManager* gears : {gearManager1.Get(), gearManager2.Get()})
        if (gears) gears->SetGearType(next);
    ShowLabels();
}

// Raises the current style again for listeners to reapply; it neither rereads the saved record nor
// stores anything.
void MyMobileInputManager::HandleInputSettingChanged() { onSteerTypeChanged.Invoke(_inputSteerType); }

void MyMobileInputManager::ShowLabels() {
    LabelText::Show(leftHandControlToggleText.Get(), _leftControl ? "Layout: left hand" : "Layout: right hand");
    LabelText::Show(steerToggleText.Get(), SteerLabel(_inputSteerType));
    LabelText::Show(gearToggleText.Get(),
                    GameSetting::ControlsSave().gearType == EGearType::Manual ? "Gearbox: manual" : "Gearbox: auto");
}

void MyMobileInputManager::Describe(engine::Fields<MyMobileInputManager>& f) {
    f("leftHandControlToggleBtn", &MyMobileInputManager::leftHandControlToggleBtn);
    f("steerToggleBtn", &MyMobileInputManager::steerToggleBtn);
    f("gearToggleBtn", &MyMobileInputManager::gearToggleBtn);
    f("leftHandControlToggleText", &MyMobileInputManager::leftHandControlToggleText);
    f("steerToggleText", &MyMobileInputManager::steerToggleText);
    f("gearToggleText", &MyMobileInputManager::gearToggleText);
    f("gearManager1", &MyMobileInputManager::gearManager1);
    f("gearManager2", &MyMobileInputManager::gearManager2);
    f("OnlevelComplete", &MyMobileInputManager::OnlevelComplete);
    f("OnLevelReset", &MyMobileInputManager::OnLevelReset);
    f("leftControlUI", &MyMobileInputManager::leftControlUI);
    f("rightControlUI", &MyMobileInputManager::rightControlUI);
    f("onSteerTypeChanged", &MyMobileInputManager::onSteerTypeChanged);
    f("onLeftControlChanged", &MyMobileInputManager::onLeftControlChanged);
}

ZEN_COMPONENT(MyMobileInputManager);
