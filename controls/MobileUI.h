#pragma once
// MobileUI: the panel of on-screen command buttons, and the selector of the control sets.
//
//   created      every control set of AllControls is bound to UserInput
//   first frame  the player controller is looked up among the parents when unset; the selected
//                set comes from "MobileControlsIndex" (default 0); each command button present
//                is wired to its command (gears, lights, signals, hazard lights, trailer,
//                reset, camera view, repair, restart, next car); the exit button shows only
//                when the player controller lets the player leave the car; one frame later the
//                camera state is announced (OnCameraViewChanged)
//   SelectControl(i)      only set i is active; CurrentControlText names it
//   OnSelectNextControl() the next set (wrapping), stored under "MobileControlsIndex"
//   OnCameraViewChanged() OnCameraChangedToReverse(the reverse view is active)
//
// On a desktop the on-screen controls start hidden until the first touch is seen, and can be
// shown or hidden (the OnScreenControlsSave setting; the hide and show buttons, the H key and
// the settings switch it): `panel` then goes, and with it every control set, while keys and a
// gamepad go on driving. Phones always show them.

#include <vector>

#include "camera/CameraController.h"
#include "controls/BaseControls.h"
#include "controls/MirrorInputHandler.h"
#include "shell/util/ListenerBindings.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"
#include "engine/core/SerializedEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/vehiclekit/PlayerController.h"

class MobileUI : public engine::Component {
public:
    engine::Ref<CarControllerInput> UserInput;
    engine::Ref<engine::PlayerController> PlayerController;
    engine::Ref<engine::ui::Text> CurrentControlText;
    std::vector<engine::Ref<BaseControls>> AllControls;
    engine::Ref<engine::ui::Button> NextGearBtn, PrevGearBtn, SwitchLightsBtn, SwitchLeftTurnSignalBtn,
        SwitchRightTurnSignalBtn, SwitchAlarmBtn, ConnectTrailerBtn, ResetCarBtn, ChangeViewBtn, RestoreCarBtn,
        RestartSceneBtn, SetNextCarBtn, ExitFromCar;
    int SelectedIndex = 0;
    engine::Ref<engine::ui::Button> SelectNextControl;
    engine::SerializedEvent<bool> OnCameraChangedToReverse;
    engine::Ref<CameraController> _cameraController;  // found in the scene when unset

    // The on-screen controls shown or hidden by the desktop setting, and its buttons.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::ui::Button> hideControlsBtn;  // inside the panel
    engine::Ref<engine::ui::Button> showControlsBtn;  // outside it, shown while it is hidden
    // The mirrors stay outside the panel (they are the view, not controls); while the panel is
    // hidden, mirrors that are off are hidden too.
    engine::Ref<MirrorInputHandler> mirrorHandler;

    // Phones have no keys to drive with: there the controls are never hidden.
    static bool IsMobilePlatform();

    void SelectControl(int index);
    void OnSelectNextControl();
    void OnCameraViewChanged();
    // Shows the panel as the setting says (always on a phone).
    void ApplyVisibility();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<MobileUI>& f);

private:
    void WireCommands();
    engine::Routine EAnnounceCameraNextFrame();

    ListenerBindings bindings_;
    ListenerBindings settingBinding_;
};
