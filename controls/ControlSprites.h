#pragma once
// ControlSprites: the pictures of the on-screen driving controls, painted in code at start-up
// and registered with the UI's sprite registry (content names them by id):
//
//   controls/wheel            steering wheel (rim with grip, three spokes, hub, top marker)
//   controls/pedal_gas        accelerator pedal (tall, ribbed steel)
//   controls/pedal_brake      brake pedal (wide, ribbed steel)
//   controls/arrow_left/right steering button (ring with an arrow)
//   controls/signal_left/right indicator arrow (white, tinted by the lamp)
//   controls/hazard           hazard-light button
//   controls/knob             gear knob (a black ball)
//   controls/stalk            indicator stalk (pivot at its right end)
//   controls/glass_rear/wing  mirror glass while the view is off
//   controls/eye              quick-look button
//   controls/hide             "hide the controls" button (a crossed-out wheel)
//   mirror/rear, mirror/left, mirror/right   the mirror views (dark until their camera renders)

class ControlSprites {
public:
    ControlSprites() = delete;
    // Registers every picture once per run (later calls do nothing); they are painted the first
    // time one of them is looked up.
    static void RegisterAll();
};
