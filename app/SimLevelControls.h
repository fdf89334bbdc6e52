#pragma once
// SimLevelControls: the command source of the car in a `zentaro sim` level run. It passes on the
// commands of the drive (the input script or the autopilot) and, like the game's controls, gives
// none from the moment the level ends until it is continued from a checkpoint.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "vehicle/ICarControl.h"

class SimLevelControls : public engine::Component, public ICarControl {
public:
    // `source` is a component (kept by a generation-checked handle).
    void SetSource(ICarControl* source);
    void SetFrozen(bool frozen) { frozen_ = frozen; }
    bool frozen() const { return frozen_; }

    float Acceleration() const override;
    float BrakeReverse() const override;
    float Horizontal() const override;
    float Pitch() const override;
    bool HandBrake() const override;
    bool Boost() const override;

private:
    const ICarControl* Live() const;

    ICarControl* source_ = nullptr;
    engine::Ref<engine::Component> owner_;
    bool frozen_ = false;
};
