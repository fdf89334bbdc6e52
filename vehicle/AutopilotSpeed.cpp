#include "vehicle/Autopilot.h"

#include <algorithm>
#include <cmath>

namespace {

// The car aims to come to rest this far before a stop point, so it does not roll over it.
constexpr float kStopShort = 0.4f;
// Through a brake zone the car is kept above this speed (m/s), with the pedal only touched.
constexpr float kBrakeZoneCrawl = 1.5f;
constexpr float kBrakeZoneTouch = 0.02f;

}  // namespace

float Autopilot::StandingDistance(float along) const {
    return points_[next_].along - along;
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
