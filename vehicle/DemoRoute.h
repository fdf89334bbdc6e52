#pragma once
// DemoRoute: a level's demonstration drive, as a driving instructor would show it — the points
// to drive through, the speed to drive at after each one, and what to do there. It sits on the
// level's layout; the Autopilot drives it.
//
//   {"type": "DemoRoute", "points": [
//       {"position": [-2, 0, 10], "speed": 20},
//       {"position": [-2, 0, 60], "speed": 12, "action": "SignalLeft"},
//       {"position": [-2, 0, 75], "speed": 10, "action": "WaitForGreen", "signal": "light1", "seconds": 3},
//       {"position": [-9, 0, 82], "speed": 15, "action": "SignalOff"},
//       {"position": [-30, 0, 82], "speed": 0, "action": "Park"}]}
//
// Positions are in the route object's own space (the layout's), on the ground. `speed` is in
// km/h: the speed to keep on the way from this point to the next (after a stop: the speed to
// drive away at); the car slows down in time for a slower point ahead and for every point where
// it must stop. Actions (at the point):
//   "SignalLeft", "SignalRight"  the indicator on (it stays on until "SignalOff")
//   "SignalOff"                  the indicator off
//   "Brake"                      the brake pedal pressed lightly from here to the next point
//   "Stop"                       a full stop here, standing `seconds` before driving on
//   "WaitForGreen"               stop here unless `signal` (a traffic light's object) turned
//                                green at most `seconds` ago; when stopped, wait for a green
//                                that has just begun
//   "RunTheLight"                the opposite, for drives that break the light on purpose: stop
//                                here and wait until `signal` stopped showing green at most
//                                `seconds` ago, then drive on against it
//   "Reverse"                    stop here, select reverse and drive the following points
//                                backwards (the car's rear leads); on the first point: the
//                                route begins backwards
//   "Forward"                    stop here, select first gear and drive forwards again
//   "Park"                       the last point: stop here and keep standing on the brake
// A route needs at least two points, ends with "Park", and never changes direction elsewhere
// than at "Reverse" / "Forward".

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class DemoRoute : public engine::Component {
public:
    enum class Action {
        None,
        SignalLeft,
        SignalRight,
        SignalOff,
        Brake,
        Stop,
        WaitForGreen,
        RunTheLight,
        Reverse,
        Forward,
        Park
    };

    struct Point {
        glm::vec3 position{0.0f};
        float speed = 15.0f;  // km/h from here to the next point, 0..60
        std::string action;   // see the top of this file; empty: none
        float seconds = 0.0f;
        engine::Ref<engine::GameObject> signal;
        static void Describe(engine::Fields<Point>& f);
    };

    std::vector<Point> points;

    // The action named `name` ("" is None); nothing for an unknown name.
    static std::optional<Action> ParseAction(const std::string& name);
    // Why the route cannot be driven, one message per problem (empty when it can).
    std::vector<std::string> Problems() const;
    // A point's position in world space.
    glm::vec3 WorldPosition(std::size_t i) const;

    static void Describe(engine::Fields<DemoRoute>& f);
};
