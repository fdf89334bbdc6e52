#include "vehicle/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/Time.h"
#include "vehicle/AutopilotInternal.h"

using autopilot::Flat;

namespace {

constexpr float kKmh = 3.6f;
// A stop counts as reached when the car stands this close before the point (or anywhere past it).
constexpr float kStandWithin = 0.8f;
// Below this speed (m/s) the car counts as standing.
constexpr float kStandingSpeed = 0.15f;
// A move this long (m) in one physics step is no drive (it would be 360 km/h): the car was put
// somewhere else from outside.
constexpr float kMovedFromOutside = 2.0f;

}  // namespace

bool Autopilot::StopsAt(DemoRoute::Action a) {
    using A = DemoRoute::Action;
    return a == A::Stop || a == A::WaitForGreen || a == A::RunTheLight || a == A::Reverse || a == A::Forward ||
           a == A::Park;
}

Autopilot* Autopilot::AttachTo(engine::GameObject& car, const DemoRoute& route, SignalReader isGreen) {
    CarController* controller = car.GetComponent<CarController>();
    if (!controller) {
        engine::Log::Error("Autopilot: '{}' has no CarController to drive", car.name());
        return nullptr;
    }
    auto* pilot = car.AddComponent<Autopilot>();
    if (!isGreen) isGreen = DefaultSignalReader();
    if (!pilot->Setup(*controller, route, std::move(isGreen), true)) {
        engine::Destroy(pilot);
        return nullptr;
    }
    return pilot;
}

namespace {
Autopilot::SignalReader& SharedReader() {
    static Autopilot::SignalReader reader;
    return reader;
}
}  // namespace

void Autopilot::SetSignalReader(SignalReader isGreen) { SharedReader() = std::move(isGreen); }
const Autopilot::SignalReader& Autopilot::DefaultSignalReader() { return SharedReader(); }

void Autopilot::Start() {
    if (car_) return;  // set up by AttachTo
    CarController* car = GetComponent<CarController>();
    const DemoRoute* route = gameObject().world().FindObjectOfType<DemoRoute>();
    if (!car) {
        engine::Log::Error("Autopilot on '{}': the object has no CarController to drive", name());
        return;
    }
    if (!route) {
        engine::Log::Error("Autopilot on '{}': no active DemoRoute in the scene, so there is no demo drive to "
                           "follow; give the level's layout a DemoRoute",
                           name());
        return;
    }
    Setup(*car, *route, DefaultSignalReader(), car->CarControl() == nullptr);
}

bool Autopilot::Setup(CarController& car, const DemoRoute& route, SignalReader isGreen, bool takeControl) {
    const std::vector<std::string> problems = route.Problems();
    for (const std::string& p : problems) engine::Log::Error("Autopilot: route on '{}': {}", route.name(), p);
    if (!problems.empty()) return false;

    points_.clear();
    legs_.clear();
    watched_.clear();
    for (std::size_t i = 0; i < route.points.size(); ++i) {
        const DemoRoute::Point& p = route.points[i];
        Waypoint w;
        w.position = route.WorldPosition(i);
        w.speed = p.speed / kKmh;
        w.action = *DemoRoute::ParseAction(p.action);
        w.seconds = p.seconds;
        w.signal = p.signal;
        points_.push_back(w);
        if (w.action == DemoRoute::Action::WaitForGreen || w.action == DemoRoute::Action::RunTheLight) {
            if (!isGreen) {
                engine::Log::Error("Autopilot: route on '{}' waits for a traffic light at points[{}] but no way to "
                                   "read the lights was given",
                                   route.name(), i);
                return false;
            }
            if (!WatchedLight(w.signal.Get())) watched_.push_back({w.signal, false, 0.0, 0.0});
        }
    }
    // Legs: a new one begins wherever the direction changes.
    // A route may begin backwards (its first point says "Reverse").
    Leg leg{0, 0, points_[0].action == DemoRoute::Action::Reverse};
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const DemoRoute::Action a = points_[i].action;
        if (a == DemoRoute::Action::Reverse || a == DemoRoute::Action::Forward || i + 1 == points_.size()) {
            leg.last = i;
            legs_.push_back(leg);
            leg = Leg{i, i, a == DemoRoute::Action::Reverse};
        }
    }
    // A point where the direction changes ends one leg and begins the next: its `along` is that
    // of the leg it ends (in the leg it begins it is 0, see AlongInLeg).
    for (const Leg& l : legs_) {
        float along = 0.0f;
        for (std::size_t i = l.first + 1; i <= l.last; ++i) {
            along += glm::distance(Flat(points_[i - 1].position), Flat(points_[i].position));
            points_[i].along = along;
        }
    }

    // The car's geometry: the rear axle (the unsteered wheels) and the wheelbase.
    float front = 0.0f, rear = 0.0f;
    int nFront = 0, nRear = 0;
    for (const engine::Wheel& w : car.Wheels) {
        const engine::WheelCollider* wc = w.wheelCollider.Get();
        if (!wc) continue;
        const float z = car.transform().InverseTransformPoint(wc->transform().position()).z;
        if (std::abs(w.SteerPercent) > 1e-4f) {
            front += z;
            ++nFront;
        } else {
            rear += z;
            ++nRear;
        }
    }
    if (nFront > 0 && nRear > 0) {
        rearOffset_ = rear / static_cast<float>(nRear);
        wheelbase_ = std::max(0.5f, front / static_cast<float>(nFront) - rearOffset_);
    }

    car_ = &car;
    isGreen_ = std::move(isGreen);
    leg_ = 0;
    segment_ = 0;
    next_ = 1;
    speedFrom_ = 0;
    phase_ = Phase::Driving;
    brakeLeg_ = points_[0].action == DemoRoute::Action::Brake;
    Signal(car, points_[0].action);
    integral_ = 0.0f;
    throttle_ = brake_ = steer_ = 0.0f;
    if (takeControl) car.SetCarControl(this);
    WantGear(car, legs_[0].reverse ? -1 : 1);
    // The first observation of a light says nothing of when it turned.
    for (Watched& w : watched_) {
        w.green = w.light && isGreen_(*w.light);
        w.greenSince = w.notGreenSince = -std::numeric_limits<double>::infinity();
    }
    seen_ = false;
    return true;
}

void Autopilot::FixedUpdate() {
    CarController* car = car_.Get();
    if (!car) return;
    const double now = engine::Time::fixedTime();
    const float dt = engine::Time::fixedDeltaTime();
    WatchSignals(now);
    const glm::vec3 position = car->transform().position();
    if (seen_ && glm::distance(Flat(position), Flat(lastPosition_)) > kMovedFromOutside) Rejoin(*car);
    lastPosition_ = position;
    seen_ = true;
    if (phase_ == Phase::Parked || phase_ == Phase::OffRoute) {
        throttle_ = 0.0f;
        brake_ = holdBrakePedal;
        return;
    }

    const Leg& leg = legs_[leg_];
    const engine::Transform& t = car->transform();
    glm::vec3 velocity(0.0f);
    if (const engine::Rigidbody* rb = car->RB.Get()) velocity = rb->velocity();
    const float forwardSpeed = glm::dot(velocity, t.forward());
    const float speed = leg.reverse ? -forwardSpeed : forwardSpeed;  // along the way the leg goes
    const float along = Progress(t.position());

    PassPoints(along);
    if (phase_ == Phase::Standing ||
        (next_ < points_.size() && StopsAt(points_[next_].action) && !points_[next_].committed &&
         StandingDistance(along) < kStandWithin && std::abs(speed) < kStandingSpeed))
        Stand(*car, now);
    if (phase_ == Phase::Driving) {
        if (!legs_[leg_].reverse) ShiftForward(*car, speed * kKmh);
        CommitToGreen(along, speed, now);
        Drive(speed, TargetSpeed(along), dt);
        // Keys take the gear a step at a time: no accelerator until it is in.
        if (keysOnly_ && car->CurrentGear() != wantedGear_) throttle_ = 0.0f;
    }
    Steer(*car, Progress(t.position()), speed);
}

void Autopilot::Describe(engine::Fields<Autopilot>& f) {
    f("comfortDeceleration", &Autopilot::comfortDeceleration);
    f("brakeZonePedal", &Autopilot::brakeZonePedal);
    f("holdBrakePedal", &Autopilot::holdBrakePedal);
}

ZEN_COMPONENT(Autopilot);
