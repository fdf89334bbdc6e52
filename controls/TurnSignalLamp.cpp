/*
 * Polls the player's vehicle each update and colours one graphic to match its turn signal. Update
 * asks Lights for the lighting component, compares its state with the lamp's own signal, and
 * stores the result for IsLit as well as in the graphic's colour.
 */
#include "controls/TurnSignalLamp.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

void TurnSignalLamp::Awake() {
    if (!lamp) lamp = GetComponent<engine::ui::Graphic>();
    if (engine::ui::Graphic* g = lamp.Get()) g->color = offColor;
}

engine::CarLighting* TurnSignalLamp::Lights() {
    CarControllerInput* in = input.Get();
    engine::VehicleController* vehicle = in ? in->Vehicle() : nullptr;
    // The child search runs only when the vehicle changes, not on every update; a lookup that
    // finds nothing is also kept until then.
    if (vehicle != lightsOf_.Get()) {
        lightsOf_ = vehicle;
        lights_ = vehicle ? vehicle->GetComponentInChildren<engine::CarLighting>(true) : nullptr;
    }
    return vehicle ? lights_.Get() : nullptr;
}

void TurnSignalLamp::Update() {
    // Stays false without an input, vehicle or lighting component, so the lamp falls back to
    // offColor.
    bool lit = false;
    if (const engine::CarLighting* lights = Lights()) {
        const engine::TurnsStates state = lights->CurrentTurnsStates();
        const bool mine = state == signal || state == engine::TurnsStates::Alarm;
        lit = mine && lights->TurnSignalLit();
    }
    lit_ = lit;
    if (engine::ui::Graphic* g = lamp.Get()) g->color = lit ? onColor : offColor;
}

void TurnSignalLamp::Describe(engine::Fields<TurnSignalLamp>& f) {
    f("input", &TurnSignalLamp::input);
    f("signal", &TurnSignalLamp::signal);
    f("lamp", &TurnSignalLamp::lamp);
    f("onColor", &TurnSignalLamp::onColor);
    f("offColor", &TurnSignalLamp::offColor);
}

ZEN_COMPONENT(TurnSignalLamp);
