#include "vehicle/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "vehicle/AutopilotInternal.h"

using autopilot::Flat;

namespace {

// A moved car is found on its route again only within this distance (m) of it, ...
constexpr float kRejoinWithin = 8.0f;
// ... on a piece it faces along (the cosine of the largest angle between the two).
constexpr float kRejoinHeading = 0.5f;

}  // namespace

float Autopilot::AlongInLeg(std::size_t i) const {
    return i == legs_[leg_].first ? 0.0f : points_[i].along;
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
