/*
 * Turns a driver's pedals and steering into wheel torque, brake and steer angle once per physics
 * step. CarPhysicsStep fixes the order: commands, engine, transmission, brakes, steering.
 * EngineStep settles CurrentAcceleration, CurrentBrake and the torque factor that the later stages
 * read, and the gear chosen in TransmissionStep shapes the steering of the same step and the
 * engine of the next. Awake has to run first, since it builds the ratio table and the lists of
 * driven and steered wheels. Trailer coupling and entering or leaving the car sit beside this loop
 * and are driven by triggers and calls.
 */
#include "vehicle/CarController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/MathUtil.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/vehiclekit/GameSettings.h"
#include "engine/vehiclekit/PlayerController.h"
#include "shell/settings/GameSetting.h"

namespace {
using engine::Clamp01;
// x chases y at rate r.
float Chase(float x, float y, float rate, float dt) {
    // Closes the share rate * dt of the gap: a rate of 5 at 0.02 s covers a tenth. The clamp stops
    // a large rate or step from overshooting the target.
    return x + (y - x) * Clamp01(rate * dt);
}
// The accelerator counts as released only when it is exactly zero (to float tolerance).
bool IsZero(float x) {
    // The tolerance is around 1e-44, so even a pedal at 0.0001 counts as pressed.
    return std::abs(x) <= 8.0f * std::numeric_limits<float>::denorm_min();
}
float MoveTowards(float current, float target, float maxDelta) {
    // The last step lands exactly on the target instead of swinging around it. maxDelta must not
    // be negative.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}
}  // namespace

CarController::CarController() = default;
CarController::~CarController() = default;

// ---- commands source --------------------------------------------------------------------

ICarControl* CarController::CarControl() const {
    if (!carControl_) return nullptr;
    // The interface pointer alone cannot tell that its object was destroyed, so the component
    // reference is checked beside it. A control that is not a component has no such check, and
    // whoever set it must clear it before it goes away.
    if (carControlOwner_.Id().index != 0 && !carControlOwner_) return nullptr;  // its component is gone
    return carControl_;
}

void CarController::SetCarControl(ICarControl* control) {
    carControl_ = control;
    // For a null control the cast gives null too, which clears the owner along with the pointer.
    carControlOwner_ = dynamic_cast<engine::Component*>(control);
}

float CarController::EngineHealth() const {
    const engine::DamageableObject* d = EngineDamageableObject.Get();
    return d ? d->HealthPercent() : 1.0f;
}

// ---- gears --------------------------------------------------------------------------------

void CarController::SetCurrentGear(int gear) {
    // Setting the same gear again raises no event, so listeners hear only real changes.
    if (gear == currentGear_) return;
    currentGear_ = gear;
    OnChangeGearAction.Raise(gear);
}

float CarController::RatioOf(int gear) const {
    // The table starts at reverse: gear -1 is index 0, neutral is 1 and first gear is 2. A gear
    // outside it has ratio 0 and so passes no torque.
    const int i = gear + 1;
    if (i < 0 || i >= static_cast<int>(AllGearsRatio.size())) return 0.0f;
    return AllGearsRatio[static_cast<std::size_t>(i)];
}

void CarController::NextGear() {
    // A change still in progress blocks the next one. The timer starts only when the gear really
    // moved, so a call in top gear costs no drive.
    if (ChangeGearTimer > 0) return;
    if (currentGear_ < GearCount()) {
        SetCurrentGear(currentGear_ + 1);
        ChangeGearTimer = Gearbox.ChangeUpGearTime;
        PlayBackfireWithProbability();
    }
}

void CarController::PrevGear() {
    if (ChangeGearTimer > 0) return;
    // Neutral may still go down one, which selects reverse.
    if (currentGear_ >= 0) {
        SetCurrentGear(currentGear_ - 1);
        ChangeGearTimer = Gearbox.ChangeDownGearTime;
    }
}

void CarController::SetGear(int gear) {
    // Choosing a gear directly ends automatic shifting, or the gearbox could change it again on
    // the next step. Unlike NextGear, this does not wait for a running change.
    Gearbox.AutomaticGearBox = false;
    SetCurrentGear(gear);
}

// ---- engine start/stop, backfire ----------------------------------------------------------

float CarController::Random01() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_);
}

void CarController::PlayBackfireWithProbability() {
    PlayBackfireWithProbability(Engine.ProbabilityBackfire);
}

void CarController::PlayBackfireWithProbability(float probability) {
    // A probability of 1 fires on each call, because the draw does not exceed 1.
    if (probability >= Random01()) BackFireAction.Raise();
}

void CarController::StartEngine() {
    if (starting_) return;
    if (!gameObject().activeInHierarchy()) return;
    starting_ = true;
    startRoutine_ = StartCoroutine(EStartEngine());
    // If no routine could be started, the flag is taken back; left set, it would refuse later
    // starts.
    if (!startRoutine_) starting_ = false;
}

engine::Routine CarController::EStartEngine() {
    OnStartEngineAction.Raise(StartEngineDellay);
    float t = 0.0f;
    EngineRPM = 0.0f;
    // Revs rise with the square of the elapsed share, so half the delay gives a quarter of MinRPM.
    // EngineIsOn stays false meanwhile, and starting_ keeps EngineStep from resetting these revs
    // to zero.
    while (t < StartEngineDellay) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
        const float f = StartEngineDellay > 0 ? Clamp01(t / StartEngineDellay) : 0.0f;
        EngineRPM = Engine.MinRPM * std::min(1.0f, f * f);
    }
    EngineRPM = Engine.MinRPM;
    // Health is the chance of starting: at 0.7 about seven tries in ten succeed. After a failed
    // try the next EngineStep drops the revs to zero, and an accelerator held above half begins
    // another try.
    if (const engine::DamageableObject* d = EngineDamageableObject.Get())
        EngineIsOn = d->HealthPercent() >= Random01();
    else
        EngineIsOn = true;
    starting_ = false;
    startRoutine_ = {};
}

void CarController::StopEngine() {
    EngineIsOn = false;
    EngineRPM = 0.0f;
    OnStopEngineAction.Raise();
}

// ---- lifecycle ----------------------------------------------------------------------------

void CarController::Awake() {
    VehicleController::Awake();
    // A control set before Awake is kept. Otherwise the first component on this object that
    // implements the interface is used.
    if (!carControl_) {
        for (auto& c : gameObject().components()) {
            if (auto* control = dynamic_cast<ICarControl*>(c.get())) {
                SetCarControl(control);
                break;
            }
        }
    }
    if (Gearbox.GearsRatio.empty())
        engine::Log::Error("CarController on '{}': Gearbox.GearsRatio is empty; first gear has no ratio",
                           name());
    // Two extra entries hold reverse and neutral. With a main ratio of 4, a first gear of 3 is
    // stored as 12 at index 2; reverse is stored negative.
    AllGearsRatio.assign(Gearbox.GearsRatio.size() + 2, 0.0f);
    AllGearsRatio[0] = -(Gearbox.ReversGearRatio * Gearbox.MainRatio);
    AllGearsRatio[1] = 0.0f;
    for (std::size_t i = 0; i < Gearbox.GearsRatio.size(); ++i)
        AllGearsRatio[i + 2] = Gearbox.GearsRatio[i] * Gearbox.MainRatio;
    // These lists hold pointers into Wheels, so wheels must not be added, removed or moved
    // afterwards without rebuilding them.
    DriveWheels.clear();
    SteeringWheels.clear();
    for (engine::Wheel& w : Wheels) {
        if (w.DriveWheel) DriveWheels.push_back(&w);
        if (std::abs(w.SteerPercent) > 1e-5f) SteeringWheels.push_back(&w);
    }
    // The engine's torque is shared evenly: 400 over two driven wheels is 200 each.
    maxMotorTorque_ =
        DriveWheels.empty() ? 0.0f : Engine.MaxMotorTorque / static_cast<float>(DriveWheels.size());
    BoostAmount = Engine.BoostAmount;
    if (StartEngineOnCreate) {
        EngineIsOn = true;
        EngineRPM = Engine.MinRPM;
    }
    if (engine::GameObject* wheel = SteerWheel.Get()) {
        float x = wheel->transform().localEulerAngles().x;
        SteerWheelStartXAngle = x < 0 ? x + 360.0f : x;
    }
}

void CarController::Start() {
    ControlSave& controls = GameSetting::ControlsSave();
    steerSensitivity = controls.steerSensitivity;
    // The callback captures this, so OnDestroy has to remove it before the car is gone.
    controlsToken_ = controls.onValueChanged.Add(
        [this] { steerSensitivity = GameSetting::ControlsSave().steerSensitivity; });
}

void CarController::OnDestroy() {
    if (controlsToken_ != engine::kNoToken) GameSetting::ControlsSave().onValueChanged.Remove(controlsToken_);
    controlsToken_ = engine::kNoToken;
}

void CarController::FixedUpdate() {
    CarPhysicsStep();
}

// Kept apart from FixedUpdate so that a derived vehicle can run the whole car step and then do its
// own work on the result.
void CarController::CarPhysicsStep() {
    const float dt = engine::Time::fixedDeltaTime();
    VehicleController::FixedUpdate();
    ReadCommands();
    EngineStep(dt);
    TransmissionStep(dt);
    BrakeStep();
    SteeringStep(dt);
    UpdateSteerWheel();
}

void CarController::ReadCommands() {
    // Blocked controls read as no driver at all: handbrake released and steering centred.
    const ICarControl* control = BlockControl ? nullptr : CarControl();
    InHandBrake = control && control->HandBrake();
    HorizontalControl = control ? control->Horizontal() : 0.0f;
}

// ---- engine -------------------------------------------------------------------------------

void CarController::EngineStep(float dt) {
    const ICarControl* source = CarControl();
    if (!EngineIsOn) {
        if (!starting_) {
            EngineRPM = 0.0f;
            CurrentTurbo = 0.0f;
            CurrentBrake = 0.0f;
            CurrentAcceleration = 0.0f;
            if (source && source->Acceleration() > 0.5f) StartEngine();
        }
        return;
    }
    // 1. commands
    if (!source || BlockControl) {
        CurrentAcceleration = 0.0f;
        CurrentBrake = 0.0f;
    } else if (IsLocalVehicle && Gearbox.AutomaticGearBox && currentGear_ < 0) {
        CurrentAcceleration = source->BrakeReverse();
        CurrentBrake = source->Acceleration();
    } else {
        CurrentAcceleration = source->Acceleration();
        CurrentBrake = source->BrakeReverse();
    }
    // 2. traction control
    TCSMultiplayer = 1.0f;
    if (Steer.TCS > 0 && CurrentAcceleration > 0.1f && !DriveWheels.empty()) {
        float s = 0.0f;
        for (const engine::Wheel* w : DriveWheels) s += w->ForwardSlipNormalized();
        s /= static_cast<float>(DriveWheels.size());
        // This equals 4 - TCS - 2s, held to 0..1. With TCS at 1, an average slip of 1 leaves full
        // torque, 1.25 leaves half and 1.5 none.
        TCSMultiplayer = Clamp01(-2.0f * (0.5f * Steer.TCS + s - 2.0f));
    }
    // 3. engine health
    CurrentAcceleration *= EngineHealth();
    // 4. a limiter cut in progress
    if (InCutOff) {
        // During the cut the revs fall toward TargetCutOffRPM and step 6 is skipped. When the
        // timer has run out they are set to that value, and step 6 takes over in the same step.
        if (CutOffTimer > 0) {
            CutOffTimer -= dt;
            EngineRPM = Chase(EngineRPM, Engine.TargetCutOffRPM, Engine.RPMEngineToRPMWheelsFast, dt);
        } else {
            InCutOff = false;
            EngineRPM = Engine.TargetCutOffRPM;
        }
    }
    // 5. wheel speed
    float wheelRpm = Engine.MinRPM;
    int counted = 0;
    float sum = 0.0f;
    for (const engine::Wheel* w : DriveWheels) {
        if (w->wheelCollider && w->wheelCollider->enabled()) {
            sum += w->RPM();
            ++counted;
        }
    }
    if (counted > 0) wheelRpm = sum / static_cast<float>(counted);
    // 6. RPM
    EngineLoad = 0.0f;
    if (!InCutOff) {
        float raw;
        if (!Gearbox.HasRGear && currentGear_ == -1)
            raw = 0.0f;
        else if (wheelRpm * static_cast<float>(currentGear_) > 0 || InHandBrake)
            raw = std::abs(wheelRpm) * std::abs(RatioOf(currentGear_));
        else
            raw = (EngineRPM + 1000.0f) * CurrentAcceleration;
        TargetRPM = std::clamp(raw, Engine.MinRPM, Engine.MaxRPM);
        const float rate = (std::abs(CurrentAcceleration) > 0.1f && TargetRPM > EngineRPM)
                               ? Engine.RPMEngineToRPMWheelsFast
                               : Engine.RPMEngineToRPMWheelsSlow;
        // Has to come before EngineRPM moves, as it measures the remaining gap. A gap of 150 at
        // full throttle is a load of 0.5; 300 or more counts as full.
        EngineLoad = std::clamp(TargetRPM - EngineRPM, -300.0f, 300.0f) / 300.0f * CurrentAcceleration;
        EngineRPM = Chase(EngineRPM, TargetRPM, rate, dt);
    }
    // 7. rev limiter
    if (EngineRPM >= Engine.CutOffRPM) {
        PlayBackfireWithProbability();
        InCutOff = true;
        // The timer is set again on each step that still finds the revs at or above the limit, so
        // the cut time runs from the last such step.
        CutOffTimer = Engine.CutOffTime;
    }
    // 8. turbo
    if (Engine.EnableTurbo) {
        const float r = Engine.CutOffRPM > 0 ? Clamp01(EngineRPM / Engine.CutOffRPM) : 0.0f;
        const float target = (InChangeGear() || CurrentAcceleration < 0.2f) ? 0.0f : r;
        // Spooling up scales with the revs, so pressure builds slowly at low RPM, while the fall
        // has a constant rate.
        const float rate = target > CurrentTurbo ? r * Engine.TurboIncreaseSpeed : Engine.TurboDecreaseSpeed;
        CurrentTurbo = Chase(CurrentTurbo, target, rate, dt);
    }
    // 9. boost (never refilled)
    if (Engine.EnableBoost && source && source->Boost() && BoostAmount > 0) {
        InBoost = !BlockControl;
        // BoostAmount is counted in seconds of use: 3 lasts three seconds. Blocked controls do not
        // consume it.
        if (!BlockControl) BoostAmount = std::max(0.0f, BoostAmount - dt);
    } else {
        InBoost = false;
    }
    // Motor torque factor.
    float governor = 1.0f;
    // Torque fades over the upper half of the limit: with a limit of 20 it is full up to 10, half
    // at 15 and zero at 20. A limit of 0 switches the governor off.
    if (Engine.SpeedLimit > 0)
        governor =
            Clamp01((CurrentSpeed - Engine.SpeedLimit) / (0.5f * Engine.SpeedLimit - Engine.SpeedLimit));
    // The curve is read in thousands of RPM, so 3500 looks up 3.5. The result is a factor that
    // TransmissionStep multiplies by each wheel's share of the torque and by the gear ratio.
    CurrentMotorTorque = Engine.MotorTorqueFromRpmCurve.Evaluate(EngineRPM / 1000.0f) *
                         (1.0f + CurrentTurbo * Engine.TurboAdditionalTorque) *
                         (InBoost ? 1.0f + Engine.BoostAdditionalPower : 1.0f) *
                         (Steer.TCS > 0 ? TCSMultiplayer : 1.0f) * governor;
}

// ---- transmission -------------------------------------------------------------------------

void CarController::TransmissionStep(float dt) {
    if (engine::Rigidbody* rb = RB.Get())
        rb->SetDrag(CurrentAcceleration < 1.0f ? stoppingDrag : defaultDrag);

    // Without a reverse gear the wheels get no torque in gear -1; BikeController pushes the body
    // itself in that case.
    if (IsZero(CurrentAcceleration) || (!Gearbox.HasRGear && currentGear_ < 0)) {
        for (engine::Wheel* w : DriveWheels) w->SetMotorTorque(0.0f);
    } else {
        const float q = RatioOf(currentGear_);
        const float base =
            InChangeGear() ? 0.0f : CurrentAcceleration * CurrentMotorTorque * (maxMotorTorque_ * q);
        // The limit is the engine's speed expressed as wheel RPM, and the margin is 400 engine RPM
        // converted the same way. At 4000 RPM and a ratio of 10 they are 400 and 40, so torque is
        // untouched below 440 wheel RPM. Neutral has ratio 0 and would divide by zero, hence the
        // tests.
        const float limit = q != 0 ? EngineRPM / q : 0.0f;
        const float margin = q != 0 ? std::abs(400.0f / q) : 0.0f;
        const float sign = currentGear_ < 0 ? -1.0f : 1.0f;
        for (engine::Wheel* w : DriveWheels) {
            float torque = base;
            const float rpm = w->RPM();
            if (limit != 0 && limit * rpm >= 0) {
                const float k = std::abs(rpm) / (margin + std::abs(limit));
                if (k >= 1.0f) torque = base * (1.0f - k);
            }
            // The gear alone decides the direction, since the reverse ratio is already negative
            // inside base.
            w->SetMotorTorque(sign * std::abs(torque));
        }
    }
    if (ChangeGearTimer > 0) ChangeGearTimer -= dt;
    if (ChangeGearTimer <= 0 && Gearbox.AutomaticGearBox && IsLocalVehicle) AutomaticGearSelection();
}

void CarController::AutomaticGearSelection() {
    bool slipping = false, grounded = false;
    float rpmSum = 0.0f;
    for (const engine::Wheel* w : DriveWheels) {
        // One driven wheel that slips is enough to hold back an upshift, because its revs do not
        // reflect the car's speed.
        slipping = slipping || w->ForwardSlipNormalized() > 0.9f;
        grounded = grounded || w->IsGrounded();
        rpmSum += w->RPM();
    }
    const int n = GearCount();
    if (grounded && !slipping && EngineRPM > Engine.RPMToNextGear && currentGear_ >= 0 && currentGear_ < n) {
        NextGear();
    } else if (currentGear_ >= 1 && (currentGear_ != 1 || EngineRPM + 10.0f <= Engine.MinRPM)) {
        const float here = RatioOf(currentGear_);
        const float below = RatioOf(currentGear_ - 1);
        // Predicts the revs after the downshift and allows it only if they stay below the upshift
        // point by the given difference, or the gearbox would hunt between two gears. At 3000 RPM,
        // going from ratio 8 to 12 predicts 4500. From first gear the prediction is 0, so it drops
        // to neutral once near idle.
        if (here != 0 && Engine.RPMToNextGear > EngineRPM / here * below + Engine.RPMToPrevGearDiff)
            PrevGear();
    }
    if (currentGear_ == 0) {
        // The brake is tested first, so with both pedals pressed in neutral the car selects
        // reverse.
        if (CurrentBrake > 0)
            SetCurrentGear(-1);
        else if (CurrentAcceleration > 0)
            SetCurrentGear(1);
    } else if (IsZero(CurrentAcceleration) &&
               ((currentGear_ == -1 && rpmSum >= 0) || VehicleDirection == 0)) {
        SetCurrentGear(0);
    }
}

// ---- brakes -------------------------------------------------------------------------------

void CarController::BrakeStep() {
    ABSIsActive = false;
    // The handbrake takes precedence: the pedal brake is not applied in this step.
    if (InHandBrake) {
        for (engine::Wheel& w : Wheels) w.SetHandBrake(true);
        return;
    }
    if (CurrentAcceleration > 0 && CurrentBrake > 0 && CurrentSpeed < 5.0f) {
        // Launch with both pedals: the driven wheels may spin while the others hold.
        for (engine::Wheel& w : Wheels) w.SetBrakeTorque(w.DriveWheel ? 0.0f : CurrentBrake);
        return;
    }
    if (Steer.ABS > 0 && CurrentBrake > 0) {
        // Stronger ABS steps in earlier: a setting of 1 gives a threshold of 1.6, and 0.5 gives
        // 2.2. Wheels are judged one by one, so those that still grip keep braking.
        const float threshold = 2.8f - 1.2f * Steer.ABS;
        for (engine::Wheel& w : Wheels) {
            if (w.ForwardSlipNormalized() > threshold) {
                w.SetBrakeTorque(0.0f);
                ABSIsActive = true;
            } else {
                w.SetBrakeTorque(CurrentBrake);
            }
        }
        return;
    }
    for (engine::Wheel& w : Wheels) w.SetBrakeTorque(CurrentBrake);
}

// ---- steering -----------------------------------------------------------------------------

void CarController::SteeringStep(float dt) {
    engine::Rigidbody* rb = RB.Get();
    const float maxAngle = Steer.MaxSteerAngle;
    const float va = VelocityAngle;
    const float absVa = std::abs(va);
    const bool help = absVa > Steer.MinVelocityAngleForHelp && absVa < Steer.MaxVelocityAngleForHelp &&
                      CurrentSpeed > Steer.MinSpeedForHelp && currentGear_ > 0;
    float helpAngle = 0.0f;
    if (help) {
        bool grounded = false;
        const std::size_t n = std::min(SteeringWheels.size(), Wheels.size());
        for (std::size_t i = 0; i < n; ++i) grounded = grounded || Wheels[i].IsGrounded();
        if (grounded) YawHelp(dt);
        // Steers toward the direction of travel: a slide of 20 degrees with an intensity of 0.5
        // turns the wheels 10 degrees before the driver adds anything.
        helpAngle = std::clamp(va * Steer.HelpDriftIntensity, -maxAngle, maxAngle);
    } else if (rb && CurrentSpeed < Steer.MinSpeedForHelp && CurrentAcceleration > 0 && CurrentBrake > 0) {
        // Turning on the spot with both pedals.
        glm::vec3 w = rb->angularVelocity();
        w.y += dt * Steer.HandBrakeAngularHelpCurve.Evaluate(std::abs(w.y)) * HorizontalControl * 5.0f;
        rb->SetAngularVelocity(w);
    }
    // Follows the change of the slide angle within the step: 3 degrees more with a maximum of 30
    // adds 1 degree of steering.
    const float slideDelta = VehicleDirection == 1 ? (va - PrevVelocityAngle) * maxAngle / 90.0f : 0.0f;
    const float limit = (Steer.EnableSteerLimit && VehicleDirection >= 1)
                            ? Steer.SteerLimitCurve.Evaluate(CurrentSpeed)
                            : 1.0f;
    // The speed limit narrows only the driver's share, so drift help can still use the full angle.
    // The clamp also covers a sensitivity above 1.
    const float target =
        std::clamp(helpAngle + steerSensitivity * limit * HorizontalControl * maxAngle, -maxAngle, maxAngle);
    const engine::AnimationCurve* curve = &Steer.SteerChangeSpeedToVelocity;
    if (help) {
        // Compares the last movement of the wheels with the slide angle, so it must run before
        // PrevSteerAngle is overwritten. Wheels that did not move count as not turning toward the
        // slide.
        const bool towardSlide = (CurrentSteerAngle < PrevSteerAngle && CurrentSteerAngle > va) ||
                                 (CurrentSteerAngle > PrevSteerAngle && CurrentSteerAngle < va);
        if (!towardSlide) curve = &Steer.SteerChangeSpeedFromVelocity;
    }
    const float rate = curve->Evaluate(std::abs(va - CurrentSteerAngle));
    PrevSteerAngle = CurrentSteerAngle;
    // The limit slows the movement as well as narrowing the target: 0.5 at a rate of 100 and 0.02
    // s allows 1 degree. The slide change is added on top, hence the second clamp.
    const float moved = MoveTowards(CurrentSteerAngle, target, std::abs(limit * rate * dt));
    CurrentSteerAngle = std::clamp(slideDelta + moved, -maxAngle, maxAngle);
    for (engine::Wheel* w : SteeringWheels) w->SetSteerAngle(CurrentSteerAngle);
}

void CarController::YawHelp(float dt) {
    engine::Rigidbody* rb = RB.Get();
    if (!rb) return;
    glm::vec3 w = rb->angularVelocity();
    float y = w.y;
    const float va = VelocityAngle;
    const float h = HorizontalControl;
    const float k =
        h *
        Clamp01(Steer.MaxSpeedForMaxAngularHelp > 0 ? CurrentSpeed / Steer.MaxSpeedForMaxAngularHelp : 1.0f) *
        dt;
    float extra = 0.0f;
    // Help applies while steering and slide share a sign or one is zero, and grows to full
    // strength at 60 degrees. The yaw is mirrored by the side of the slide, so one curve serves
    // both sides.
    if (h * va >= 0 && std::abs(va) < 150.0f)
        extra = k * Steer.DriftResistanceCurve.Evaluate(va < 0 ? y : -y) * Clamp01(std::abs(va) / 60.0f);
    if (InHandBrake) extra += k * Steer.HandBrakeAngularHelpCurve.Evaluate(-std::abs(y));
    if (Steer.DriftLimitAngle > 0 && va * y < 0 && !Wheels.empty()) {
        int grounded = 0;
        for (const engine::Wheel& wh : Wheels) grounded += wh.IsGrounded() ? 1 : 0;
        const float dla = Steer.DriftLimitAngle;
        // With a limit of 40 this is 1 up to 20 degrees, 0.5 at 30 and 0 at 40, so yaw is damped
        // harder as the slide nears the limit. The share of grounded wheels scales how fast that
        // happens.
        const float t = Clamp01((std::abs(va) - dla) / (0.5f * dla - dla));
        y = y + (y * t - y) *
                    Clamp01(dt * static_cast<float>(grounded) / static_cast<float>(Wheels.size()) * 10.0f);
    }
    w.y = extra + y;
    rb->SetAngularVelocity(w);
}

void CarController::UpdateSteerWheel() {
    engine::GameObject* wheel = SteerWheel.Get();
    if (!wheel) return;
    const float turn =
        Steer.MaxSteerAngle != 0 ? CurrentSteerAngle / Steer.MaxSteerAngle * SteerWheelMaxAngle : 0.0f;
    // Rebuilt from the starting tilt on each step, so turns do not add up. The tilt is applied
    // outside the turn, which makes the wheel spin about its own leaning column.
    const glm::quat tilt = glm::angleAxis(glm::radians(SteerWheelStartXAngle), glm::vec3(1, 0, 0));
    wheel->transform().SetLocalRotation(tilt * glm::angleAxis(glm::radians(turn), glm::vec3(0, 0, -1)));
}

// ---- trailer ------------------------------------------------------------------------------

void CarController::OnTriggerEnter(engine::Collider& other) {
    if (!TrailerConnectorMask.Contains(other.gameObject().layer())) return;
    engine::Rigidbody* body = other.attachedRigidbody();
    if (!body) return;
    CanConnectTrailer = true;
    // Stays null if the body carries no trailer component, and TryConnectDisconnectTrailer then
    // does nothing.
    NearestTrailer = body->GetComponent<engine::Trailer>();
}

void CarController::OnTriggerExit(engine::Collider& other) {
    // While a trailer is attached, leaving the trigger is ignored, so NearestTrailer is still
    // known after uncoupling and the same trailer can be coupled again.
    if (ConnectedTrailer) return;
    if (!TrailerConnectorMask.Contains(other.gameObject().layer())) return;
    NearestTrailer = nullptr;
    CanConnectTrailer = false;
}

void CarController::TryConnectDisconnectTrailer() {
    if (!ConnectedTrailer && !NearestTrailer) return;
    if (engine::Trailer* connected = ConnectedTrailer.Get()) {
        connected->Disconnect();
        ConnectedTrailer = nullptr;
    } else {
        ConnectedTrailer = NearestTrailer;
        const engine::GameObject* hitch = TrailerConnectorPosition.Get();
        const glm::vec3 at = hitch ? hitch->transform().position() : transform().position();
        ConnectedTrailer->Connect(*this, at);
    }
    // Raised for coupling and uncoupling alike; listeners tell them apart by ConnectedTrailer.
    OnConnectTrailer.Raise();
}

// ---- reset, player ------------------------------------------------------------------------

void CarController::ResetVehicle() {
    VehicleController::ResetVehicle();
    EngineRPM = Engine.MinRPM;
    // Goes through the setter, so listeners hear of the change unless the car was already in
    // neutral.
    SetCurrentGear(0);
}

void CarController::EnterInCar() {
    engine::PlayerController& player = engine::PlayerController::GetOrCreate(gameObject().world());
    player.EnterInCar(*this, true);
}

void CarController::ExitFromCar() {
    // Only looks the player up, while EnterInCar creates one if needed; with no player there is
    // nobody to take out.
    if (auto* player = gameObject().world().FindObjectOfType<engine::PlayerController>(true))
        player->ExitFromCar();
}

// ---- telemetry ----------------------------------------------------------------------------

float CarController::GetCurrentSpeed() const {
    // The magnitude, whichever way the car rolls: a bay or a speed limit judges how fast the car
    // moves, and a car rolling backwards at 4 km/h is not standing. The direction, where a reader
    // needs it, comes from the gear or from the velocity along the car (VehicleDirection).
    return CurrentSpeed;
}

EnumMeasurementSystem CarController::GetMeasurementSystem() const {
    return engine::GameSettings::MeasurementSystem();
}

void CarController::Describe(engine::Fields<CarController>& f) {
    f.Inherit<engine::VehicleController>();
    f("Engine", &CarController::Engine);
    f("Steer", &CarController::Steer);
    f("Gearbox", &CarController::Gearbox);
    f("EngineDamageableObject", &CarController::EngineDamageableObject);
    f("StartEngineOnCreate", &CarController::StartEngineOnCreate);
    f("StartEngineDellay", &CarController::StartEngineDellay);
    f("defaultDrag", &CarController::defaultDrag);
    f("stoppingDrag", &CarController::stoppingDrag);
    // Start replaces this value with the one from the saved control settings.
    f("steerSensitivity", &CarController::steerSensitivity);
    f("SteerWheel", &CarController::SteerWheel);
    f("SteerWheelMaxAngle", &CarController::SteerWheelMaxAngle);
    f("TrailerConnectorMask", &CarController::TrailerConnectorMask);
    f("TrailerConnectorPosition", &CarController::TrailerConnectorPosition);
}

ZEN_COMPONENT(CarController);
