/*
 * Maps the action names of route points to enum values, lists what makes a route undrivable, and
 * places points in the world. Problems() sends each point's name through ParseAction and collects
 * messages instead of stopping at the first, so an author sees the faults of several points at
 * once. Nothing here changes the route; an empty list from Problems() is the sign that it can be
 * driven.
 */
#include "vehicle/DemoRoute.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace {

// The empty name makes a point without an action valid. Keep the count equal to the number of
// rows: a larger count would leave a null name, which the string comparison in ParseAction cannot
// take.
constexpr std::array<std::pair<const char*, DemoRoute::Action>, 11> kActions = {{
    {"", DemoRoute::Action::None},
    {"SignalLeft", DemoRoute::Action::SignalLeft},
    {"SignalRight", DemoRoute::Action::SignalRight},
    {"SignalOff", DemoRoute::Action::SignalOff},
    {"Brake", DemoRoute::Action::Brake},
    {"Stop", DemoRoute::Action::Stop},
    {"WaitForGreen", DemoRoute::Action::WaitForGreen},
    {"RunTheLight", DemoRoute::Action::RunTheLight},
    {"Reverse", DemoRoute::Action::Reverse},
    {"Forward", DemoRoute::Action::Forward},
    {"Park", DemoRoute::Action::Park},
}};

}  // namespace

// Compares the whole name with case, so "park" is unknown although "Park" is not.
std::optional<DemoRoute::Action> DemoRoute::ParseAction(const std::string& name) {
    for (const auto& [text, action] : kActions)
        if (name == text) return action;
    return std::nullopt;
}

std::vector<std::string> DemoRoute::Problems() const {
    std::vector<std::string> problems;
    if (points.size() < 2) problems.push_back(fmt::format("a route needs at least two points, it has {}", points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& p = points[i];
        const std::optional<Action> action = ParseAction(p.action);
        // The checks below dereference the action, so a point with an unknown one is skipped; its
        // other faults show up only once the name is right.
        if (!action) {
            problems.push_back(fmt::format("points[{}]: unknown action '{}'", i, p.action));
            continue;
        }
        // Written as "not inside the range" so that NaN, which fails both comparisons, is reported
        // too.
        if (!(p.speed >= 0.0f && p.speed <= 60.0f))
            problems.push_back(fmt::format("points[{}]: speed {} km/h is outside 0..60", i, p.speed));
        if (!(p.seconds >= 0.0f && p.seconds <= 600.0f))
            problems.push_back(fmt::format("points[{}]: seconds {} is outside 0..600", i, p.seconds));
        if ((*action == Action::WaitForGreen || *action == Action::RunTheLight) && !p.signal)
            problems.push_back(
                fmt::format("points[{}]: {} needs the traffic light it watches (\"signal\")", i, p.action));
        const bool last = i + 1 == points.size();
        // This check and the next allow Park at the end and nowhere else: with three points and
        // Park at index 1, index 1 gets this message and index 2 the other.
        if (*action == Action::Park && !last)
            problems.push_back(fmt::format("points[{}]: Park must be the last point", i));
        if (last && *action != Action::Park)
            problems.push_back(fmt::format("points[{}]: the last point must be \"Park\"", i));
        // The speed of a stop is the one to drive away at.
        if (!last && p.speed <= 0.0f)
            problems.push_back(fmt::format("points[{}]: speed 0 would leave the car standing here for good", i));
    }
    return problems;
}

// Computed anew on each call from the object's current transform. An index past the end throws
// std::out_of_range.
glm::vec3 DemoRoute::WorldPosition(std::size_t i) const {
    return transform().TransformPoint(points.at(i).position);
}

void DemoRoute::Point::Describe(engine::Fields<Point>& f) {
    f("position", &Point::position);
    f("speed", &Point::speed);
    f("action", &Point::action);
    f("seconds", &Point::seconds);
    f("signal", &Point::signal);
}

void DemoRoute::Describe(engine::Fields<DemoRoute>& f) {
    f("points", &DemoRoute::points);
}

ZEN_COMPONENT(DemoRoute);
