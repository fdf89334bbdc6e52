/*
 * Forwards the drive's commands to the car, with each getter asking Live() first and answering
 * zero or false when there is no usable source.
 */
#include "app/SimLevelControls.h"

void SimLevelControls::SetSource(ICarControl* source) {
    source_ = source;
    // The handle is what notices a destroyed source. A source that is no component leaves it
    // empty, and Live() then gives null.
    owner_ = dynamic_cast<engine::Component*>(source);
}

const ICarControl* SimLevelControls::Live() const {
    if (frozen_ || !source_ || !owner_) return nullptr;
    return source_;
}

float SimLevelControls::Acceleration() const {
    const ICarControl* s = Live();
    return s ? s->Acceleration() : 0.0f;
}
float SimLevelControls::BrakeReverse() const {
    const ICarControl* s = Live();
    return s ? s->BrakeReverse() : 0.0f;
}
float SimLevelControls::Horizontal() const {
    const ICarControl* s = Live();
    return s ? s->Horizontal() : 0.0f;
}
float SimLevelControls::Pitch() const {
    const ICarControl* s = Live();
    return s ? s->Pitch() : 0.0f;
}
bool SimLevelControls::HandBrake() const {
    const ICarControl* s = Live();
    return s && s->HandBrake();
}
bool SimLevelControls::Boost() const {
    const ICarControl* s = Live();
    return s && s->Boost();
}
