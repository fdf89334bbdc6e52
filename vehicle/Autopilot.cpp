#include "vehicle/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/Time.h"
#include "engine/vehiclekit/CarLighting.h"

namespace {

constexpr float kKmh = 3.6f;
// A stop counts as reached when the car stands this close before the point (or anywhere past it).
constexpr float kStandWithin = 0.8f;
// Below this speed (m/s) the car counts as standing.
constexpr float kStandingSpeed = 0.15f;
// The car aims to come to rest this far before a stop point, so it does not roll over it.
constexpr float kStopShort = 0.4f;
// Seconds between selecting reverse or first gear and moving off.
constexpr double kGearChangePause = 0.6;
// Forward gears: up to second above kUpShift km/h, back to first below kDownShift.
constexpr float kUpShift = 16.0f;
constexpr float kDownShift = 11.0f;
// Through a brake zone the car is kept above this speed (m/s), with the pedal only touched.
constexpr float kBrakeZoneCrawl = 1.5f;
constexpr float kBrakeZoneTouch = 0.02f;
// A move this long (m) in one physics step is no drive (it would be 360 km/h): the car was put
// somewhere else from outside.
constexpr float kMovedFromOutside = 2.0f;
// A moved car is found on its route again only within this distance (m) of it, ...
constexpr float kRejoinWithin = 8.0f;
// ... on a piece it faces along (the cosine of the largest angle between the two).
constexpr float kRejoinHeading = 0.5f;

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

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

const Autopilot::Watched* Autopilot::WatchedLight(const engine::GameObject* light) const {
    for (const Watched& w : watched_)
        if (w.light.Get() == light) return &w;
    return nullptr;
}

void Autopilot::WatchSignals(double now) {
    for (Watched& w : watched_) {
        const bool green = w.light && isGreen_(*w.light);
        if (green && !w.green) w.greenSince = now;
        if (!green && w.green) w.notGreenSince = now;
        w.green = green;
    }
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

float Autopilot::AlongInLeg(std::size_t i) const {
    return i == legs_[leg_].first ? 0.0f : points_[i].along;
}

float Autopilot::StandingDistance(float along) const {
    return points_[next_].along - along;
}

float Autopilot::Progress(const glm::vec3& position) {
    const Leg& leg = legs_[leg_];
    const glm::vec2 p = Flat(position);
    const std::size_t segments = leg.last - leg.first;
    float best = std::numeric_limits<float>::infinity();
    float bestAlong = 0.0f;
    std::size_t bestSegment = segment_;
    // The segment the car is on and the next few: the car never jumps far along in one step,
    // and a leg that passes near itself must not snap to its later part.
    const std::size_t from = segment_ > 0 ? segment_ - 1 : 0;
    const std::size_t to = std::min(segments, segment_ + 3);
    for (std::size_t s = from; s < to; ++s) {
        const Waypoint& a = points_[leg.first + s];
        const Waypoint& b = points_[leg.first + s + 1];
        const float aAlong = AlongInLeg(leg.first + s);
        const glm::vec2 ab = Flat(b.position) - Flat(a.position);
        const float len2 = glm::dot(ab, ab);
        float u = len2 > 1e-6f ? glm::dot(p - Flat(a.position), ab) / len2 : 0.0f;
        // The first segment reaches back before the start and the last on past the end.
        const float lo = s == 0 ? -std::numeric_limits<float>::infinity() : 0.0f;
        const float hi = s + 1 == segments ? std::numeric_limits<float>::infinity() : 1.0f;
        u = std::clamp(u, lo, hi);
        const float d = glm::distance(p, Flat(a.position) + ab * u);
        if (d < best) {
            best = d;
            bestSegment = s;
            bestAlong = aAlong + u * std::sqrt(len2);
        }
    }
    segment_ = bestSegment;
    return bestAlong;
}

glm::vec3 Autopilot::PointAlong(float along) const {
    // The segment that reaches `along` (before the first point and past the last one the
    // straight line goes on).
    const Leg& leg = legs_[leg_];
    for (std::size_t i = leg.first; i < leg.last; ++i) {
        const Waypoint& a = points_[i];
        const Waypoint& b = points_[i + 1];
        if (along > b.along && i + 1 < leg.last) continue;
        const float aAlong = AlongInLeg(i);
        const float len = b.along - aAlong;
        const float u = len > 1e-6f ? (along - aAlong) / len : 0.0f;
        return a.position + (b.position - a.position) * u;
    }
    return points_[leg.last].position;
}

void Autopilot::PassPoints(float along) {
    const Leg& leg = legs_[leg_];
    while (phase_ == Phase::Driving && next_ <= leg.last) {
        const Waypoint& w = points_[next_];
        if (StopsAt(w.action)) {
            // Only a light the car has committed to drive through on green is passed here; every
            // other stop is done standing (Stand).
            if (!(w.committed && along >= w.along - 0.2f)) return;
        } else if (along < w.along - 0.2f) {
            return;
        }
        brakeLeg_ = w.action == DemoRoute::Action::Brake;
        if (CarController* car = car_.Get()) Signal(*car, w.action);
        speedFrom_ = next_;
        ++next_;
        integral_ = 0.0f;
    }
}

float Autopilot::TargetSpeed(float along) const {
    const Leg& leg = legs_[leg_];
    float v = points_[speedFrom_].speed;
    for (std::size_t j = next_; j <= leg.last && j < points_.size(); ++j) {
        const Waypoint& w = points_[j];
        const float d = w.along - along;
        if (StopsAt(w.action) && !w.committed) {
            v = std::min(v, std::sqrt(2.0f * comfortDeceleration * std::max(0.0f, d - kStopShort)));
            break;  // nothing beyond a stop matters yet
        }
        v = std::min(v, std::sqrt(w.speed * w.speed + 2.0f * comfortDeceleration * std::max(0.0f, d)));
    }
    return v;
}

bool Autopilot::FreshGreen(const Waypoint& w, double now) const {
    const Watched* light = WatchedLight(w.signal.Get());
    return light && light->green && now - light->greenSince <= w.seconds;
}

bool Autopilot::FreshNotGreen(const Waypoint& w, double now) const {
    const Watched* light = WatchedLight(w.signal.Get());
    return light && !light->green && now - light->notGreenSince <= w.seconds;
}

void Autopilot::Rejoin(CarController& car) {
    const glm::vec2 p = Flat(car.transform().position());
    glm::vec2 facing = Flat(car.transform().forward());
    if (glm::length(facing) > 1e-4f) facing = glm::normalize(facing);
    // The nearest piece of the route the car faces along (backwards on reverse legs); the
    // earlier piece wins a tie, as a continue puts the car back, not ahead.
    float best = kRejoinWithin;
    std::size_t bestLeg = 0, bestSegment = 0;
    bool found = false;
    for (std::size_t l = 0; l < legs_.size(); ++l) {
        const Leg& leg = legs_[l];
        for (std::size_t i = leg.first; i < leg.last; ++i) {
            const glm::vec2 a = Flat(points_[i].position), b = Flat(points_[i + 1].position);
            const glm::vec2 ab = b - a;
            const float len = glm::length(ab);
            if (len < 1e-4f) continue;
            const glm::vec2 dir = ab / len;
            if (glm::dot(leg.reverse ? -facing : facing, dir) < kRejoinHeading) continue;
            const float u = std::clamp(glm::dot(p - a, dir), 0.0f, len);
            const float d = glm::distance(p, a + dir * u);
            if (d < best - 1e-3f) {
                best = d;
                bestLeg = l;
                bestSegment = i - leg.first;
                found = true;
            }
        }
    }
    if (!found) {
        engine::Log::Warning("Autopilot: '{}' was moved more than {} m away from every part of its route it could "
                             "drive on; it stands where it is",
                             car.name(), kRejoinWithin);
        phase_ = Phase::OffRoute;
        return;
    }
    leg_ = bestLeg;
    segment_ = bestSegment;
    speedFrom_ = legs_[leg_].first + segment_;
    next_ = speedFrom_ + 1;
    phase_ = Phase::Driving;
    brakeLeg_ = points_[speedFrom_].action == DemoRoute::Action::Brake;
    // Lights decided on afresh from here on.
    for (std::size_t j = next_; j < points_.size(); ++j) points_[j].committed = false;
    // The indicator as the route has it on this piece: the last indicator action before it.
    DemoRoute::Action indicator = DemoRoute::Action::SignalOff;
    for (std::size_t j = 0; j <= speedFrom_; ++j) {
        const DemoRoute::Action a = points_[j].action;
        if (a == DemoRoute::Action::SignalLeft || a == DemoRoute::Action::SignalRight ||
            a == DemoRoute::Action::SignalOff)
            indicator = a;
    }
    Signal(car, indicator);
    integral_ = 0.0f;
    throttle_ = steer_ = 0.0f;
    brake_ = holdBrakePedal;
    WantGear(car, legs_[leg_].reverse ? -1 : 1);
    engine::Log::Info("Autopilot: '{}' was moved; the demonstration goes on towards route point {}", car.name(),
                      next_);
}

void Autopilot::CommitToGreen(float along, float speed, double now) {
    if (next_ >= points_.size()) return;
    Waypoint& w = points_[next_];
    if (w.action != DemoRoute::Action::WaitForGreen || w.committed) return;
    // Decided where a gentle stop would begin: past that point the car either stops or goes.
    const float decideAt = speed * speed / (2.0f * comfortDeceleration) + 3.0f;
    if (w.along - along <= decideAt && FreshGreen(w, now)) w.committed = true;
}

void Autopilot::Stand(CarController& car, double now) {
    const Waypoint& w = points_[next_];
    if (phase_ != Phase::Standing) {
        phase_ = Phase::Standing;
        standingSince_ = now;
        if (w.action == DemoRoute::Action::Reverse) WantGear(car, -1);
        if (w.action == DemoRoute::Action::Forward) WantGear(car, 1);
    }
    throttle_ = 0.0f;
    brake_ = holdBrakePedal;
    bool done = false;
    switch (w.action) {
        case DemoRoute::Action::Stop:
            done = now - standingSince_ >= w.seconds;
            break;
        case DemoRoute::Action::WaitForGreen:
            done = FreshGreen(w, now);
            break;
        case DemoRoute::Action::RunTheLight:
            done = FreshNotGreen(w, now);
            break;
        case DemoRoute::Action::Reverse:
        case DemoRoute::Action::Forward:
            done = now - standingSince_ >= kGearChangePause &&
                   (!keysOnly_ || (car.CurrentGear() == wantedGear_ && !car.InChangeGear()));
            if (done) {
                ++leg_;
                segment_ = 0;
            }
            break;
        case DemoRoute::Action::Park:
            phase_ = Phase::Parked;
            next_ = points_.size();
            return;
        default:
            break;
    }
    if (!done) return;
    Signal(car, w.action);
    brakeLeg_ = false;
    speedFrom_ = next_;
    ++next_;
    phase_ = Phase::Driving;
    integral_ = 0.0f;
}

void Autopilot::Drive(float speed, float target, float dt) {
    if (brakeLeg_) {
        // Through a brake zone: the pedal stays down; should the car slow to a crawl, the pedal
        // is only touched and a little accelerator keeps it rolling (standing on the brake, an
        // automatic gearbox would take the pedal for reverse).
        const bool crawling = speed < kBrakeZoneCrawl;
        brake_ = crawling ? kBrakeZoneTouch : brakeZonePedal;
        throttle_ = crawling ? 0.25f : 0.0f;
        return;
    }
    const float err = target - speed;
    if (target < 0.05f && speed < 0.6f) {
        throttle_ = 0.0f;
        brake_ = holdBrakePedal;
        integral_ = 0.0f;
        return;
    }
    if (err < -0.4f) {
        throttle_ = 0.0f;
        brake_ = std::clamp(0.08f + 0.5f * -err, 0.0f, 0.8f);
        integral_ *= 0.9f;
        return;
    }
    integral_ = std::clamp(integral_ + 0.3f * err * dt, 0.0f, 0.5f);
    throttle_ = std::clamp(0.35f * err + integral_, 0.0f, 0.9f);
    brake_ = 0.0f;
}

void Autopilot::ShiftForward(CarController& car, float speedKmh) {
    if (car.InChangeGear()) return;
    const int gear = car.CurrentGear();
    if (keysOnly_) {
        // The gear keys step one gear at a time: the wanted gear is where they are to take it.
        if (gear != wantedGear_) return;
        if (gear <= 0) wantedGear_ = 1;
        else if (gear == 1 && speedKmh > kUpShift) wantedGear_ = 2;
        else if (gear >= 2 && speedKmh < kDownShift) wantedGear_ = gear - 1;
        return;
    }
    if (gear <= 0)
        car.SetGear(1);
    else if (gear == 1 && speedKmh > kUpShift)
        car.NextGear();
    else if (gear >= 2 && speedKmh < kDownShift)
        car.PrevGear();
}

void Autopilot::WantGear(CarController& car, int gear) {
    wantedGear_ = gear;
    if (!keysOnly_) car.SetGear(gear);
}

void Autopilot::Steer(CarController& car, float along, float speed) {
    const Leg& leg = legs_[leg_];
    const engine::Transform& t = car.transform();
    const glm::vec3 forward = t.forward(), right = t.right();
    const glm::vec3 rear = t.position() + forward * rearOffset_;
    // Progress is measured at the car's origin; the rear axle trails it going forwards and
    // leads it going backwards.
    const float rearAlong = along + (leg.reverse ? -rearOffset_ : rearOffset_);
    const float lookAhead = leg.reverse ? 2.8f + 0.3f * std::abs(speed) : std::clamp(2.5f + 0.9f * std::abs(speed), 3.5f, 9.0f);
    const glm::vec3 aim = PointAlong(rearAlong + lookAhead);
    const glm::vec3 d = aim - rear;
    const float x = glm::dot(d, right), z = glm::dot(d, forward);
    const float delta = glm::degrees(std::atan2(2.0f * x * wheelbase_, x * x + z * z));
    const float limit =
        car.Steer.EnableSteerLimit && car.VehicleDirection >= 1 ? car.Steer.SteerLimitCurve.Evaluate(car.CurrentSpeed) : 1.0f;
    const float full = car.Steer.MaxSteerAngle * limit * car.steerSensitivity;
    steer_ = full > 1e-3f ? std::clamp(delta / full, -1.0f, 1.0f) : 0.0f;
}

void Autopilot::Signal(CarController& car, DemoRoute::Action a) {
    using A = DemoRoute::Action;
    if (a != A::SignalLeft && a != A::SignalRight && a != A::SignalOff) return;
    wantedSignal_ = a == A::SignalLeft    ? engine::TurnsStates::Left
                    : a == A::SignalRight ? engine::TurnsStates::Right
                                          : engine::TurnsStates::Off;
    if (keysOnly_) return;
    engine::CarLighting* lights = car.GetComponentInChildren<engine::CarLighting>(true);
    if (!lights) {
        engine::Log::Warning("Autopilot: '{}' has no CarLighting; the indicator cannot be used", car.name());
        return;
    }
    const engine::TurnsStates now = lights->CurrentTurnsStates();
    if (a == A::SignalLeft && now != engine::TurnsStates::Left) lights->TurnsEnable(engine::TurnsStates::Left);
    if (a == A::SignalRight && now != engine::TurnsStates::Right) lights->TurnsEnable(engine::TurnsStates::Right);
    if (a == A::SignalOff && now != engine::TurnsStates::Off) lights->TurnsEnable(now);
}

void Autopilot::Describe(engine::Fields<Autopilot>& f) {
    f("comfortDeceleration", &Autopilot::comfortDeceleration);
    f("brakeZonePedal", &Autopilot::brakeZonePedal);
    f("holdBrakePedal", &Autopilot::holdBrakePedal);
}

ZEN_COMPONENT(Autopilot);
