/*
 * Watches the player's car each frame and moves through three states: waiting for the accelerator
 * in neutral, counting the hint down, and done. shown_ is set at the first showing and not cleared
 * here, while visibleFor_ is both the remaining time and the sign that the hint is up. The key for
 * the text is picked from the gearbox setting and the device pressing the accelerator at that
 * moment.
 */
#include "dashboard/StartOffHint.h"

#include "shell/localization/LabelText.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputDevice.h"
#include "shell/settings/GameSetting.h"
#include "vehicle/CarController.h"

const char* StartOffHint::HintKey(Device device, bool manual) {
    switch (device) {
        case Device::Keyboard:
            return manual ? "The car is in N: press Left Shift for first gear"
                          : "The car is in N: press Left Shift to put the lever in D";
        case Device::Gamepad:
            return manual ? "The car is in N: press RB (right shoulder) for first gear"
                          : "The car is in N: press RB (right shoulder) to put the lever in D";
        case Device::Screen:
        default: return manual ? "The car is in N: move the gear lever to 1" : "The car is in N: move the gear lever to D";
    }
}

void StartOffHint::Start() {
    if (!player) player = gameObject().world().FindObjectOfType<CarControllerInput>(true);
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
}

StartOffHint::Device StartOffHint::AcceleratingDevice() const {
    const CarControllerInput* input = player.Get();
    const auto& actions = input ? input->PlayerInputActions() : nullptr;
    const engine::input::InputAction* accelerate = actions ? actions->FindAction("Acceleration") : nullptr;
    const engine::input::InputDevice* device = accelerate ? accelerate->activeDevice() : nullptr;
    // A non-null device implies a non-null accelerate, so the order of this test keeps ReadValue
    // off a null pointer. A device that was active earlier but gives no value now does not count
    // as the one pressing.
    if (!device || accelerate->ReadValue<float>() <= 0.0f) return Device::Screen;  // the on-screen pedal
    return device->kind() == engine::input::DeviceKind::Gamepad ? Device::Gamepad : Device::Keyboard;
}

void StartOffHint::Hide() {
    visibleFor_ = 0.0f;
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
}

void StartOffHint::Update() {
    const CarControllerInput* input = player.Get();
    const CarController* car = input ? input->Car() : nullptr;
    if (!car) return;
    // While the hint is up only its end is checked. Gear 0 is neutral, so any other gear, reverse
    // included, hides it at once.
    if (visibleFor_ > 0.0f) {
        // Real time is used so that a slowed time scale does not stretch the hint.
        visibleFor_ -= engine::Time::unscaledDeltaTime();
        if (car->CurrentGear() != 0 || visibleFor_ <= 0.0f) Hide();
        return;
    }
    if (shown_ || input->Acceleration() <= 0.0f || car->CurrentGear() != 0) return;
    // Set before anything is shown; Hide leaves it alone, so a later press in neutral fails the
    // test above.
    shown_ = true;
    visibleFor_ = showSeconds;
    const bool manual = GameSetting::ControlsSave().gearType == EGearType::Manual;
    LabelText::Show(label.Get(), HintKey(AcceleratingDevice(), manual));
    if (engine::GameObject* p = panel.Get()) p->SetActive(true);
}

void StartOffHint::Describe(engine::Fields<StartOffHint>& f) {
    f("player", &StartOffHint::player);
    f("panel", &StartOffHint::panel);
    f("label", &StartOffHint::label);
    f("showSeconds", &StartOffHint::showSeconds);
}

ZEN_COMPONENT(StartOffHint);
