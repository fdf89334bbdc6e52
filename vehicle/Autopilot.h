#pragma once
// Autopilot: drives a DemoRoute the way a driving instructor demonstrates a course — through
// the car's own command source (it is the car's ICarControl), with the pedals, the steering,
// the gear lever and the indicators, never by moving the car itself.
//
//   Autopilot* pilot = Autopilot::AttachTo(carObject, route, isGreen);
//
// It is also a registered component ("Autopilot"): added to a car without AttachTo, it sets
// itself up on its first frame with the car's CarController and the scene's active DemoRoute
// (the one of the level being played), reading lights with the reader given to SetSignalReader.
// It then leaves the car's command source as it finds it when one is set (a wrapper that relays
// its commands), and becomes the source itself otherwise.
//
// How it drives, every physics step:
//   - Path: the route is cut into legs where the direction changes ("Reverse" / "Forward");
//     the car's progress along the current leg is its position projected on the leg's polyline.
//   - Steering: pure pursuit. A point a look-ahead distance further along the leg is reached
//     on the circle through the rear axle that is tangent to the car's axis; the steering angle
//     for that circle is atan(2 x L / (x^2 + z^2)) (x, z: the point seen from the rear axle, L:
//     the wheelbase), the same formula forwards and backwards. The angle becomes the steering
//     input through the car's maximum angle and its speed-dependent steering limit.
//   - Speed: the leg speed of the point last passed, lowered in time (a gentle, constant
//     deceleration) for every slower point and every stop ahead, kept with a PI controller on
//     the accelerator and a proportional brake.
//   - Gears: first gear to start, second above about 16 km/h, back to first below about 11;
//     reverse for reverse legs, selected standing still.
//   - Indicators, brake zones, stops, waiting for green and parking as the route's actions say.
// The traffic lights are read through `isGreen`, given the light's object (the autopilot knows
// nothing of the traffic-rule code); a route that waits for a light needs one.
//
// A car moved from outside (a continue puts it back at the last checkpoint) is followed: a jump
// no drive can make in one physics step makes the autopilot look for the car on its route again
// (the nearest piece of the route the car stands on and faces along, from anywhere in the
// route) and drive on from there, with the gear, the indicator and the brake zone of that piece.
// A car put down far from every part of its route is left standing on the brake.

#include <cstddef>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Ref.h"
#include "engine/vehiclekit/TurnsStates.h"
#include "vehicle/CarController.h"
#include "vehicle/DemoRoute.h"
#include "vehicle/ICarControl.h"

class Autopilot : public engine::Component, public ICarControl {
public:
    using SignalReader = std::function<bool(const engine::GameObject& signal)>;
    // OffRoute: the car was moved away from every part of its route; it stands on the brake.
    enum class Phase { Driving, Standing, Parked, OffRoute };

    // Adds an autopilot to `car` (which needs a CarController), makes it the car's command
    // source and starts the route from its first point. Null, after logging why, when the car
    // has no controller or the route has problems.
    static Autopilot* AttachTo(engine::GameObject& car, const DemoRoute& route, SignalReader isGreen = {});
    // How lights are read when no reader is given (by AttachTo or on the first frame).
    static void SetSignalReader(SignalReader isGreen);
    static const SignalReader& DefaultSignalReader();

    // --- tuning
    float comfortDeceleration = 1.2f;  // m/s², how gently it slows for stops and slow points
    float brakeZonePedal = 0.12f;      // brake pedal held through a "Brake" leg
    float holdBrakePedal = 0.5f;       // brake pedal while standing

    // Keys only: the autopilot no longer changes gear or works the indicators itself; it says
    // which gear and indicator it wants (wantedGear, wantedSignal), for a driver at the keys
    // (KeyboardPilot) to select with the gear and indicator keys. Set before its first frame.
    void SetKeysOnly(bool keysOnly) { keysOnly_ = keysOnly; }
    int wantedGear() const { return wantedGear_; }
    engine::TurnsStates wantedSignal() const { return wantedSignal_; }

    Phase phase() const { return phase_; }
    bool parked() const { return phase_ == Phase::Parked; }
    // Set up with a car and a route (by AttachTo, or on the first frame).
    bool driving() const { return static_cast<bool>(car_); }
    // The next route point to be reached (the route's size once parked).
    std::size_t nextPoint() const { return next_; }

    // --- ICarControl
    float Acceleration() const override { return throttle_; }
    float BrakeReverse() const override { return brake_; }
    float Horizontal() const override { return steer_; }
    float Pitch() const override { return 0.0f; }
    bool HandBrake() const override { return false; }
    bool Boost() const override { return false; }

    void Start() override;
    void FixedUpdate() override;

    static void Describe(engine::Fields<Autopilot>& f);

private:
    struct Waypoint {
        glm::vec3 position{0.0f};
        float speed = 0.0f;  // m/s
        DemoRoute::Action action = DemoRoute::Action::None;
        float seconds = 0.0f;
        engine::Ref<engine::GameObject> signal;
        float along = 0.0f;  // arc length from the start of its leg
        bool committed = false;  // WaitForGreen: decided to drive through on this green
    };
    struct Leg {
        std::size_t first = 0, last = 0;  // waypoint indices, inclusive
        bool reverse = false;
    };
    // What the autopilot has seen of one traffic light.
    struct Watched {
        engine::Ref<engine::GameObject> light;
        bool green = false;
        double greenSince = 0.0;
        double notGreenSince = 0.0;
    };

    static bool StopsAt(DemoRoute::Action a);
    // takeControl: become the car's command source.
    bool Setup(CarController& car, const DemoRoute& route, SignalReader isGreen, bool takeControl);
    void WatchSignals(double now);
    const Watched* WatchedLight(const engine::GameObject* light) const;
    // Progress along the current leg of the car's position.
    float Progress(const glm::vec3& position);
    glm::vec3 PointAlong(float along) const;
    void PassPoints(float along);
    // The speed to drive at now (m/s) for the stops and slow points ahead.
    float TargetSpeed(float along) const;
    // Whether the light of a WaitForGreen point turned green at most its `seconds` ago.
    bool FreshGreen(const Waypoint& w, double now) const;
    // Whether the light of a RunTheLight point stopped showing green at most its `seconds` ago.
    bool FreshNotGreen(const Waypoint& w, double now) const;
    // The car was moved from outside: finds it on the route again and drives on from there.
    void Rejoin(CarController& car);
    // Near a light that has just turned green, decides to drive through without stopping.
    void CommitToGreen(float along, float speed, double now);
    void Stand(CarController& car, double now);
    void Drive(float speed, float target, float dt);
    void Steer(CarController& car, float along, float speed);
    void ShiftForward(CarController& car, float speedKmh);
    void Signal(CarController& car, DemoRoute::Action a);
    // Selects `gear` (with keys only: asks for it).
    void WantGear(CarController& car, int gear);
    // Distance from `along` to the next point, which is a stop.
    float StandingDistance(float along) const;
    // Arc length of waypoint i in the current leg.
    float AlongInLeg(std::size_t i) const;

    engine::Ref<CarController> car_;
    SignalReader isGreen_;
    std::vector<Waypoint> points_;
    std::vector<Leg> legs_;
    std::vector<Watched> watched_;
    std::size_t leg_ = 0;
    std::size_t segment_ = 0;  // polyline segment of the current leg the car is on
    std::size_t next_ = 0;     // next waypoint not yet handled
    std::size_t speedFrom_ = 0;  // the waypoint whose speed applies now
    Phase phase_ = Phase::Driving;
    double standingSince_ = 0.0;
    bool brakeLeg_ = false;
    float wheelbase_ = 2.5f;
    float rearOffset_ = 0.0f;  // rear axle along the car's forward axis from its origin
    float integral_ = 0.0f;
    float throttle_ = 0.0f, brake_ = 0.0f, steer_ = 0.0f;
    // Where the car stood at the last physics step (to see it moved from outside).
    glm::vec3 lastPosition_{0.0f};
    bool seen_ = false;
    bool keysOnly_ = false;
    int wantedGear_ = 0;
    engine::TurnsStates wantedSignal_ = engine::TurnsStates::Off;
};
