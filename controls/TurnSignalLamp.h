#pragma once
// TurnSignalLamp: an indicator lamp of the driving screen. It shows the player's car's turn
// signal as the car's lights have it, whatever switched it (an on-screen button, the lever, a
// key): lit in the blink phases of its signal, dark otherwise. A left or right lamp also blinks
// with the hazard lights; a hazard lamp only with them.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Graphic.h"
#include "engine/vehiclekit/CarLighting.h"
#include "engine/vehiclekit/TurnsStates.h"
#include "vehicle/CarControllerInput.h"

class TurnSignalLamp : public engine::Component {
public:
    engine::Ref<CarControllerInput> input;      // the player's input (its car's lights are shown)
    engine::TurnsStates signal = engine::TurnsStates::Left;  // Left, Right or Alarm
    engine::Ref<engine::ui::Graphic> lamp;      // the graphic that lights; the one on this object when unset
    glm::vec4 onColor{0.25f, 1.0f, 0.35f, 1.0f};
    glm::vec4 offColor{1.0f, 1.0f, 1.0f, 0.55f};

    bool IsLit() const { return lit_; }

    void Awake() override;
    void Update() override;

    static void Describe(engine::Fields<TurnSignalLamp>& f);

private:
    engine::CarLighting* Lights();

    engine::Ref<engine::VehicleController> lightsOf_;
    engine::Ref<engine::CarLighting> lights_;
    bool lit_ = false;
};
