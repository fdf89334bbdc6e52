#pragma once
// MyMobileInputManager: chooses the handedness and the steering style of the on-screen
// controls and owns the two mirrored layouts (left-handed and right-handed).
//
//   created      handedness and steering style come from ControlSave (through the setters, so
//                their events are raised); both layouts are handed this manager (they follow
//                onSteerTypeChanged); the in-level toggles are wired (hand, steering, gearbox);
//                the level-reset and level-complete events are raised again as OnLevelReset and
//                OnlevelComplete for content to bind
//   LeftControl  setting it activates the left-handed layout and deactivates the right-handed
//                one (or the reverse) and raises onLeftControlChanged; the first frame applies
//                the layout once more
//   ChangeSteerType()  style = (style + 1) mod 3, stored; ToggleLeftHandControl() flips the
//                hand, stored; EnableLeftHandControl / SetSteerType set and store
//   ToggleGear() both layouts' gear levers switch to the other gearbox mode, (stored mode + 1) mod 2
//
// The toggles' labels name the setting and show the current choice ("Layout: right hand",
// "Steering: buttons" / "wheel" / "tilt", "Gearbox: auto" / "manual").

#include "controls/ComponentEventListener.h"
#include "controls/GearTypeManager.h"
#include "controls/MyMobileInputControl.h"
#include "core/EGameState.h"
#include "shell/util/ListenerBindings.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/settings/EInputSteerType.h"

class MyMobileInputManager : public engine::Component {
public:
    engine::Ref<engine::ui::Button> leftHandControlToggleBtn;
    engine::Ref<engine::ui::Button> steerToggleBtn;
    engine::Ref<engine::ui::Button> gearToggleBtn;
    engine::Ref<engine::ui::Text> leftHandControlToggleText;  // optional labels of the toggles
    engine::Ref<engine::ui::Text> steerToggleText;
    engine::Ref<engine::ui::Text> gearToggleText;
    engine::Ref<GearTypeManager> gearManager1;
    engine::Ref<GearTypeManager> gearManager2;
    engine::SerializedEvent<> OnlevelComplete;
    engine::SerializedEvent<> OnLevelReset;
    engine::Ref<MyMobileInputControl> leftControlUI;
    engine::Ref<MyMobileInputControl> rightControlUI;
    engine::SerializedEvent<EInputSteerType> onSteerTypeChanged;
    engine::SerializedEvent<bool> onLeftControlChanged;

    bool LeftControl() const { return _leftControl; }
    void SetLeftControl(bool left);
    EInputSteerType InputSteerType() const { return _inputSteerType; }
    void SetInputSteerType(EInputSteerType type);

    void ToggleLeftHandControl();
    void EnableLeftHandControl(bool left);
    void ChangeSteerType();
    void SetSteerType(EInputSteerType type);
    void ToggleGear();
    void Save();
    void LoadControlSave();
    void HandleInputSettingChanged();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<MyMobileInputManager>& f);

private:
    void ApplyLayout();
    void ShowLabels();
    void ListenToLevel();

    bool _leftControl = false;
    EInputSteerType _inputSteerType = EInputSteerType::Button;
    ListenerBindings bindings_;
    ComponentEventListener<> levelReset_;
    ComponentEventListener<EGameState> levelComplete_;
};
