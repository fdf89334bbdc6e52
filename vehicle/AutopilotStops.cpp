/*
 * Handles the points where the car must stand, and the lights that may spare it a stop.
 * WatchSignals records when each light changes, and the fresh-green and fresh-not-green tests
 * measure age from those times, so it has to run before them in a step. CommitToGreen can waive a
 * stop while still rolling; otherwise Stand holds the brake, called step after step, until the
 * point's condition is met and driving resumes.
 */
#include "vehicle/Autopilot.h"

namespace {

// Seconds between selecting reverse or first gear and moving off.
constexpr double kGearChangePause = 0.6;

}  // namespace

const Autopilot::Watched* Autopilot::WatchedLight(const engine::GameObject* light) const {
    for (const Watched& w : watched_)
        if (w.light.Get() == light) return &w;
    return nullptr;
}

void Autopilot::WatchSignals(double now) {
    for (Watched& w : watched_) {
        // An empty light reference counts as not green and never reaches the reader.
        const bool green = w.light && isGreen_(*w.light);
        if (green && !w.green) w.greenSince = now;
        if (!green && w.green) w.notGreenSince = now;
        w.green = green;
    }
}

// With seconds at 3, a light green since t = 10 counts until t = 13; after that the car waits for
// the next green. An unwatched light is never fresh.
bool Autopilot::FreshGreen(const Waypoint& w, double now) const {
    const Watched* light = WatchedLight(w.signal.Get());
    return light && light->green && now - light->greenSince <= w.seconds;
}

bool Autopilot::FreshNotGreen(const Waypoint& w, double now) const {
    const Watched* light = WatchedLight(w.signal.Get());
    return light && !light->green && now - light->notGreenSince <= w.seconds;
}

void Autopilot::CommitToGreen(float along, float speed, double now) {
    if (next_ >= points_.size()) return;
    Waypoint& w = points_[next_];
    if (w.action != DemoRoute::Action::WaitForGreen || w.committed) return;
    // Decided where a gentle stop would begin: past that point the car either stops or goes.
    const float decideAt = speed * speed / (2.0f * comfortDeceleration) + 3.0f;
    // At 10 m/s and 1.2 m/s² the decision falls about 44.7 m before the light. The commitment then
    // holds even if the light changes.
    if (w.along - along <= decideAt && FreshGreen(w, now)) w.committed = true;
}

void Autopilot::Stand(CarController& car, double now) {
    const Waypoint& w = points_[next_];
    // Runs once per stop, so the standing time is not restarted each step.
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
                // segment_ counts from the leg's first point, so it restarts with the leg.
                ++leg_;
                segment_ = 0;
            }
            break;
        case DemoRoute::Action::Park:
            phase_ = Phase::Parked;
            next_ = points_.size();
            // Returning here keeps the code below from setting the phase back to Driving.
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
