#pragma once
// BikeController: a CarController on exactly two wheels (Wheels[0] front, Wheels[1] rear) that
// keeps itself upright and leaning into turns by setting its roll rate every physics step,
// shifts its centre of mass for wheelies and stoppies, steers and pitches in the air, pushes
// backwards at walking speed instead of driving in reverse, and detects crashes (then the
// controls are blocked until ResetVehicle). The handlebar and forks follow in the late frame.
#include "engine/core/Event.h"
#include "vehicle/BikeConfig.h"
#include "vehicle/CarController.h"

class BikeController : public CarController {
public:
    BikeConfig Bike;
    engine::Ref<engine::GameObject> Handlebar, FrontFork, RearFork;
    engine::Ref<engine::GameObject> RearForkParent;  // created when not set
    engine::Ref<engine::GameObject> FrontComPosition, RearComPosition;

    bool InCrash = false;
    engine::Event<> OnCrashAction;
    glm::vec3 PrevVelocity{0.0f};  // local velocity of the previous step
    float AdditionalPitchAngular = 0.0f;
    float AdditionalYawAngular = 0.0f;
    // Signed lean of the last step (degrees, positive to the left) and its target.
    float Lean = 0.0f;
    float TargetLean = 0.0f;

    engine::Wheel* FrontWheel() { return Wheels.size() > 0 ? &Wheels[0] : nullptr; }
    engine::Wheel* RearWheel() { return Wheels.size() > 1 ? &Wheels[1] : nullptr; }

    void ResetVehicle() override;

    static void Describe(engine::Fields<BikeController>& f);
    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    bool Grounded() const;
    glm::vec3 WheelPosition(const engine::Wheel& w) const;
    void SetComLocal(const glm::vec3& local);

    glm::quat handlebarStart_{1, 0, 0, 0};
    glm::vec3 frontForkStart_{0.0f};
    glm::quat rearForkLock_{1, 0, 0, 0};
    bool ready_ = false;
};
