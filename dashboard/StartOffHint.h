#pragma once
// StartOffHint: the one-line help for starting off. A level starts in neutral, so pressing the
// accelerator only revs the engine; the first time in a level that the player presses it with
// the car in N and standing, this shows which control puts the lever in D (the Auto layout) or
// in first gear (the Manual one), naming the key or button of the device that pressed it:
// Left Shift on a keyboard, the right shoulder button (RB) on a gamepad, the on-screen gear
// lever otherwise. It goes as soon as the car leaves neutral, or after `showSeconds`; it is
// never shown again in the same level (a continue from a checkpoint keeps it gone).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Text.h"
#include "vehicle/CarControllerInput.h"

class StartOffHint : public engine::Component {
public:
    enum class Device { Keyboard, Gamepad, Screen };

    engine::Ref<CarControllerInput> player;  // found once when unset
    engine::Ref<engine::GameObject> panel;   // shown while the hint is up
    engine::Ref<engine::ui::Text> label;
    float showSeconds = 10.0f;  ///< s of real time the hint stays up at most

    // The text key of the hint for a device and gearbox layout.
    static const char* HintKey(Device device, bool manual);

    bool shown() const { return shown_; }
    bool visible() const { return visibleFor_ > 0.0f; }

    void Start() override;
    void Update() override;

    static void Describe(engine::Fields<StartOffHint>& f);

private:
    Device AcceleratingDevice() const;
    void Hide();

    bool shown_ = false;
    float visibleFor_ = 0.0f;
};
