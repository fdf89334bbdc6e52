// The demo-drive autopilot on the city's streets with the Santro: where it parks, how it turns,
// reverses, waits and signals, and the routes it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/core/Reflection.h"
#include "CityDriveFixture.h"
#include "engine/vehiclekit/CarLighting.h"
#include "tests/engine/prefs/LogLines.h"

using namespace city_test;

namespace {

// Points of a quarter circle (JSON route points), as a route through a corner is authored.
std::string Arc(glm::vec2 centre, float radius, float fromDeg, float toDeg, int steps, float speed) {
    // The point at fromDeg itself is not written, because the loop begins at step 1: the caller's
    // previous point must already stand there. Angles run from +X towards +Z. Each point ends with
    // a comma, so the caller must append a further point or the JSON will not parse. Arc({72, 72},
    // 6, 0, 90, 6, 12) steps by 15 degrees, from (77.796, 73.553) to (72, 78).
    std::string s;
    for (int i = 1; i <= steps; ++i) {
        const float a = glm::radians(fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps));
        // snprintf cuts off text that does not fit, which would leave broken JSON. The fixed text
        // and three numbers of city size stay far below 160 characters.
        char buf[160];
        std::snprintf(buf, sizeof buf, R"({"position": [%.3f, 0, %.3f], "speed": %.1f},)",
                      centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), speed);
        s += buf;
    }
    return s;
}

// The path must hold one position per frame, since the distance between neighbours is divided by
// one frame's time: 0.1 m in a frame is 6 m/s, or 21.6 km/h. A skipped frame or a car moved by
// hand would read as a burst of speed. A path of fewer than two positions gives 0.
float MaxKmh(const std::vector<glm::vec3>& path) {
    float v = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i)
        v = std::max(v, glm::distance(path[i], path[i - 1]) / kFrame * 3.6f);
    return v;
}

// The route of the reverse-parking test: along z = 30 in the south-west lot past a bay whose
// open end faces the aisle, then backwards into it (the car ends facing the aisle).
std::string ReverseIntoBayRoute() {
    // The car first passes the bay (x = 40) and stops beyond it at x = 49, which leaves it room to
    // back up in a straight line before the turn.
    std::string pts = R"([{"position": [20, 0, 30], "speed": 12},
                          {"position": [49, 0, 30], "speed": 5, "action": "Reverse"},
                          {"position": [45.5, 0, 30], "speed": 4},)";
    // The arc takes over at -90 degrees, which is (45.5, 30), the last point above, and ends at
    // -180 degrees, which is (40, 35.5), straight in line with the bay. Moving the centre or the
    // radius means moving both neighbours too.
    pts += Arc({45.5f, 35.5f}, 5.5f, -90, -180, 8, 3);
    // Two points on x = 40 give the car a straight stretch of 3 m after the arc to line up in the
    // bay.
    pts += R"({"position": [40, 0, 37], "speed": 3}, {"position": [40, 0, 38.5], "speed": 0, "action": "Park"}])";
    return pts;
}

}  // namespace

// Bad values are found in two stages: the JSON must load without complaint even with an unknown
// action or a speed of 61, and only Problems() then judges the points. A point may leave out its
// speed, as many of the Park points here do.
TEST(DemoRoute, SaysWhyARouteCannotBeDriven) {
    struct Case {
        const char* points;
        const char* message;  // empty: no problem
    };
    const Case cases[] = {
        {R"([{"position": [0, 0, 0], "speed": 10}, {"position": [0, 0, 9], "speed": 0, "action": "Park"}])", ""},
        {R"([{"position": [0, 0, 0], "speed": 0, "action": "Park"}])", "at least two points"},
        {R"([{"position": [0, 0, 0], "speed": 10, "action": "Fly"}, {"position": [0, 0, 9], "action": "Park"}])",
         "points[0]: unknown action 'Fly'"},
        {R"([{"position": [0, 0, 0], "speed": 61}, {"position": [0, 0, 9], "action": "Park"}])", "outside 0..60"},
        {R"([{"position": [0, 0, 0], "speed": 10, "action": "Stop", "seconds": -1}, {"position": [0, 0, 9], "action": "Park"}])",
         "seconds -1 is outside"},
        {R"([{"position": [0, 0, 0], "speed": 10, "action": "WaitForGreen"}, {"position": [0, 0, 9], "action": "Park"}])",
         "WaitForGreen needs the traffic light"},
        {R"([{"position": [0, 0, 0], "speed": 10, "action": "RunTheLight"}, {"position": [0, 0, 9], "action": "Park"}])",
         "RunTheLight needs the traffic light"},
        {R"([{"position": [0, 0, 0], "speed": 10, "action": "Park"}, {"position": [0, 0, 9], "action": "Park"}])",
         "Park must be the last point"},
        {R"([{"position": [0, 0, 0], "speed": 10}, {"position": [0, 0, 9], "speed": 10}])", "must be \"Park\""},
        {R"([{"position": [0, 0, 0], "speed": 10, "action": "Stop"}, {"position": [0, 0, 5], "speed": 0, "action": "Stop"},
             {"position": [0, 0, 9], "action": "Park"}])",
         "points[1]: speed 0 would leave the car standing"},
    };
    // A new world for each case keeps one case's route from being around in the next.
    for (const Case& c : cases) {
        engine::World world;
        DemoRoute* route = world.CreateObject("Route")->AddComponent<DemoRoute>();
        engine::LoadContext ctx("route");
        ASSERT_TRUE(engine::Fields<DemoRoute>::Apply(*route, {{"points", nlohmann::json::parse(c.points)}}, ctx, true));
        const std::vector<std::string> problems = route->Problems();
        // The one good route must give no problem at all. The streamed front() is evaluated only
        // when the check fails, so it is never called on an empty list.
        if (*c.message == '\0') {
            EXPECT_TRUE(problems.empty()) << c.points << " -> " << problems.front();
            continue;
        }
        // This has to be an ASSERT, because the next line reads the first problem.
        ASSERT_FALSE(problems.empty()) << c.points;
        // Only the first problem is compared, and only for containing the text, so the wording
        // around it may change freely.
        EXPECT_NE(problems.front().find(c.message), std::string::npos) << problems.front();
    }
}

// The simplest drive: 45 m straight along x = -2, with the heading at 0 from start to end.
TEST(Autopilot, DrivesToTheParkPointAndStandsThere) {
    CityDrive d;
    d.Load("Santro", {-2, 0, 15}, 0);
    d.Drive(R"([{"position": [-2, 0, 15], "speed": 25}, {"position": [-2, 0, 60], "speed": 0, "action": "Park"}])");
    // At 25 km/h (6.9 m/s) the 45 m take about 6.5 s, so 40 s leaves ample time for pulling away
    // and braking. The run also fills d.path, which the speed checks below need.
    ASSERT_TRUE(d.RunUntilParked(40));
    EXPECT_NEAR(d.Position().x, -2.0f, 0.1f);
    EXPECT_NEAR(d.Position().z, 60.0f, 0.5f);
    EXPECT_NEAR(d.Heading(), 0.0f, 1.0f);
    // The upper bound allows an overshoot of 4 km/h. The lower bound below it shows that the car
    // really came up to the route's speed and did not creep to the end.
    EXPECT_LT(MaxKmh(d.path), 25.0f + 4.0f);
    EXPECT_GT(MaxKmh(d.path), 22.0f);
    // Parked means standing on the brake.
    for (int i = 0; i < 60; ++i) d.world->Step(kFrame);
    // One more second has passed since parking, so a car that rolled on after parked() turned true
    // would show here.
    EXPECT_LT(d.car->CurrentSpeed, 0.05f);
    EXPECT_GT(d.pilot->BrakeReverse(), 0.0f);
    EXPECT_EQ(d.pilot->Acceleration(), 0.0f);
}

// Left is towards -X for a car facing +Z: it comes up x = 78, turns around (72, 72) and leaves
// along z = 78.
TEST(Autopilot, TurnsLeftInItsLaneWithTheIndicatorOnThroughTheTurn) {
    CityDrive d;
    d.Load("Santro", {78, 0, 20}, 0);
    std::string pts = R"([{"position": [78, 0, 20], "speed": 25},
                          {"position": [78, 0, 60], "speed": 12, "action": "SignalLeft"},
                          {"position": [78, 0, 72], "speed": 12},)";
    // The quarter circle joins both straights without a kink: 0 degrees is (78, 72), the point
    // before it, and 90 degrees is (72, 78), on the line of the two points after it.
    pts += Arc({72, 72}, 6, 0, 90, 6, 12);
    pts += R"({"position": [66, 0, 78], "speed": 20, "action": "SignalOff"},
              {"position": [40, 0, 78], "speed": 0, "action": "Park"}])";
    d.Drive(pts);
    const engine::CarLighting* lights = d.car->GetComponentInChildren<engine::CarLighting>(true);
    ASSERT_NE(lights, nullptr);
    const city::CityLayout& city = *d.city->layout();
    bool signalledInTheTurn = true;
    // The test steps the world itself instead of calling RunUntilParked, because the road, the
    // lane and the lights have to be looked at in every frame. The limit is 3600 frames, one
    // minute.
    for (int i = 0; i < 60 * 60 && !d.pilot->parked(); ++i) {
        d.world->Step(kFrame);
        const glm::vec3 p = d.Position();
        // An ASSERT ends the test at the first frame off the road, instead of reporting the same
        // fault for hundreds of frames.
        ASSERT_TRUE(city.OnAsphalt({p.x, p.z})) << "off the road at " << p.x << ", " << p.z;
        // Keeping left: never over the centre line of either street.
        if (p.z < 72.0f) {
            // The limit is on the car's position, 1.2 m to the side of the line it follows, and
            // not on the edge of its body. It applies only before the arc begins at z = 72; after
            // the arc the same is asked of z.
            EXPECT_LT(p.x, 79.2f) << p.z;
        }
        if (p.x < 72.0f) {
            EXPECT_LT(p.z, 79.2f) << p.x;
        }
        // The window opens 2 m after the SignalLeft point (z = 60) and closes 2 m before the
        // SignalOff point (x = 66), so a slightly early or late switch does not fail the test.
        const bool inTurn = p.z > 62.0f && p.x > 68.0f;
        // A flag collects the result, so one dark moment gives one failure and not one per frame.
        if (inTurn && lights->CurrentTurnsStates() != engine::TurnsStates::Left) signalledInTheTurn = false;
    }
    ASSERT_TRUE(d.pilot->parked());
    EXPECT_TRUE(signalledInTheTurn);
    // By now the SignalOff point at x = 66 is long passed, so the indicator must have gone out
    // before the park point.
    EXPECT_EQ(lights->CurrentTurnsStates(), engine::TurnsStates::Off);
    EXPECT_NEAR(d.Position().z, 78.0f, 0.2f);
    EXPECT_NEAR(d.Heading(), -90.0f, 1.5f);
}

// The car starts facing +X along the aisle and backs into the bay tail first.
TEST(Autopilot, ReversesIntoABayInReverseGear) {
    CityDrive d;
    d.Load("Santro", {20, 0, 30}, 90);
    d.Drive(ReverseIntoBayRoute());
    bool reversed = false;
    for (int i = 0; i < 60 * 60 && !d.pilot->parked(); ++i) {
        d.world->Step(kFrame);
        const glm::vec3 v = d.car->RB->velocity();
        // A negative product of velocity and forward direction means the car moves backwards. The
        // threshold of 0.3 m/s leaves out the small roll that a car may make while it stops, when
        // the gear need not be reverse yet.
        if (glm::dot(v, d.car->transform().forward()) < -0.3f) {
            EXPECT_EQ(d.car->CurrentGear(), -1);
            reversed = true;
        }
    }
    ASSERT_TRUE(d.pilot->parked());
    // Without this flag a car that never moved backwards would pass, because the gear check above
    // would not have run once.
    EXPECT_TRUE(reversed);
    // In the bay (3 m by 6 m around (40, 38.5)), facing out of its open end.
    EXPECT_NEAR(d.Position().x, 40.0f, 0.45f);
    EXPECT_NEAR(d.Position().z, 38.5f, 0.6f);
    // Heading() jumps between 180 and -180 for a car that faces -Z: 179 and -179 are only 2
    // degrees apart. The absolute value makes both read as close to 180.
    EXPECT_NEAR(std::abs(d.Heading()), 180.0f, 5.0f);
}

// The reader holds `green` by reference, so changing the local variable is how the test switches
// the light. The light object is also passed to Drive by name, as the route's "signal" is resolved
// from it.
TEST(Autopilot, StopsForRedAndGoesOnAGreenThatHasJustBegun) {
    CityDrive d;
    d.Load("Santro", {-2, 0, 15}, 0);
    engine::GameObject* light = d.world->CreateObject("Light");
    bool green = true;  // already green when first seen: too old to drive through
    d.Drive(R"([{"position": [-2, 0, 15], "speed": 20},
                {"position": [-2, 0, 40], "speed": 15, "action": "WaitForGreen", "signal": "Light", "seconds": 3},
                {"position": [-2, 0, 65], "speed": 0, "action": "Park"}])",
            [&](const engine::GameObject& g) { return &g == light && green; }, {light});
    // Seconds become whole frames, with a fraction cut off: 10 s are 600 frames.
    auto step = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            d.world->Step(kFrame);
            d.path.push_back(d.Position());
        }
    };
    // The 25 m to the light take about 4.5 s at 20 km/h, so after 10 s the car has arrived and
    // waited for a while.
    step(10.0f);
    EXPECT_EQ(d.pilot->phase(), Autopilot::Phase::Standing);
    // The car must stand in the last metre before the stop point at z = 40: not over it, and not
    // far short of it.
    EXPECT_LT(d.Position().z, 40.0f);
    EXPECT_GT(d.Position().z, 39.0f);
    // The light must go red in between, because the wait is ended by the change to green and not
    // by green itself.
    green = false;
    step(3.0f);
    EXPECT_LT(d.Position().z, 40.0f);
    green = true;  // a fresh green: go
    // One second lies within the 3 seconds given in the route, so the green still counts as fresh,
    // and the car must already be moving.
    step(1.0f);
    EXPECT_GT(d.car->CurrentSpeed, 0.5f);
    step(20.0f);
    EXPECT_TRUE(d.pilot->parked());
    EXPECT_NEAR(d.Position().z, 65.0f, 0.5f);
}

// The counterpart of the test above: the green begins while the car is still on its way, so there
// is no reason to stop.
TEST(Autopilot, DrivesThroughALightThatTurnsGreenAsItArrives) {
    CityDrive d;
    d.Load("Santro", {-2, 0, 15}, 0);
    engine::GameObject* light = d.world->CreateObject("Light");
    bool green = false;
    d.Drive(R"([{"position": [-2, 0, 15], "speed": 15},
                {"position": [-2, 0, 40], "speed": 15, "action": "WaitForGreen", "signal": "Light", "seconds": 4},
                {"position": [-2, 0, 65], "speed": 0, "action": "Park"}])",
            [&](const engine::GameObject& g) { return &g == light && green; }, {light});
    // It starts above any speed the car reaches, so the first sample replaces it. Without a sample
    // it would stay at 100 and look like a pass, which is why the check that the car parked at z =
    // 65, beyond the light, is needed as well.
    float slowest = 100.0f;
    for (int i = 0; i < 60 * 30 && !d.pilot->parked(); ++i) {
        d.world->Step(kFrame);
        const float z = d.Position().z;
        // The 9 m that remain take about 2.2 s at 15 km/h, which is less than the 4 seconds of the
        // route point, so the green is still fresh on arrival.
        if (z > 31.0f && !green) green = true;  // turns green about 9 m before the stop point
        // Only the 5 m on either side of the stop point are measured; the start and the braking
        // for the park point are slow anyway.
        if (z > 35.0f && z < 45.0f) slowest = std::min(slowest, d.car->CurrentSpeed * 3.6f);
    }
    EXPECT_TRUE(d.pilot->parked());
    EXPECT_GT(slowest, 8.0f);  // it did not stop at the light
}

TEST(Autopilot, StandsForTheSecondsOfAStop) {
    CityDrive d;
    d.Load("Santro", {-2, 0, 15}, 0);
    d.Drive(R"([{"position": [-2, 0, 15], "speed": 15},
                {"position": [-2, 0, 30], "speed": 15, "action": "Stop", "seconds": 4},
                {"position": [-2, 0, 50], "speed": 0, "action": "Park"}])");
    int standingFrames = 0;
    for (int i = 0; i < 60 * 40 && !d.pilot->parked(); ++i) {
        d.world->Step(kFrame);
        // Speed and place are checked in the same frames that are counted, so the time measured
        // below is that of the stop at z = 30 and of no other.
        if (d.pilot->phase() == Autopilot::Phase::Standing) {
            ++standingFrames;
            EXPECT_LT(d.car->CurrentSpeed, 0.2f);
            EXPECT_NEAR(d.Position().z, 30.0f, 0.8f);
        }
    }
    EXPECT_TRUE(d.pilot->parked());
    // Four seconds are 240 frames, and the tolerance of 0.1 s allows 234 to 246. Dividing by 60.0
    // keeps the fraction, which whole numbers would drop.
    EXPECT_NEAR(standingFrames / 60.0, 4.0, 0.1);
}

// Three refusals, each with a single cause: a route without Park, a light nobody can read, and an
// object that is no car. AttachTo returns null and logs one error for each.
TEST(Autopilot, RefusesWhatItCannotDrive) {
    // The log is opened before the city is loaded, so the count of exactly three errors below also
    // demands that loading logs none.
    LogLines log;
    CityDrive d;
    d.Load("Santro", {-2, 0, 15}, 0);
    engine::World& world = *d.world;
    engine::GameObject* lamp = world.CreateObject("Light");
    // It prepares a route as CityDrive::Drive does, but hands it back unattached: Drive asserts
    // that a pilot was made, so it cannot be used for refusals.
    auto route = [&](const char* points) {
        DemoRoute* r = world.CreateObject("Route")->AddComponent<DemoRoute>();
        engine::LoadContext ctx("route");
        ctx.RegisterId("Light", lamp);
        engine::Fields<DemoRoute>::Apply(*r, {{"points", nlohmann::json::parse(points)}}, ctx, true);
        // The "signal" name is turned into the lamp only here, after Apply, so the id has to be
        // registered before. Without this call the route would lack its light and be refused for
        // another reason.
        ctx.RunDeferred();
        return r;
    };
    const DemoRoute* noPark = route(R"([{"position": [0, 0, 0], "speed": 10}, {"position": [0, 0, 9], "speed": 10}])");
    EXPECT_EQ(Autopilot::AttachTo(d.car->gameObject(), *noPark), nullptr);
    const DemoRoute* light = route(R"([{"position": [0, 0, 0], "speed": 10, "action": "WaitForGreen", "signal": "Light"},
                                       {"position": [0, 0, 9], "action": "Park"}])");
    // The reader is set on the class and not on one pilot, so it is emptied here in case another
    // drive left one behind.
    Autopilot::SetSignalReader({});
    EXPECT_EQ(Autopilot::AttachTo(d.car->gameObject(), *light), nullptr);
    engine::GameObject* bare = world.CreateObject("NoCar");
    // The route has nothing wrong with it, which leaves the missing CarController as the only
    // cause.
    const DemoRoute* fine = route(R"([{"position": [0, 0, 0], "speed": 10}, {"position": [0, 0, 9], "action": "Park"}])");
    EXPECT_EQ(Autopilot::AttachTo(*bare, *fine), nullptr);
    const std::vector<std::string> errors = log.Errors();
    // The three entries are read by index below and in the order of the calls, so their number
    // must be certain first.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("the last point must be \"Park\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("no way to read the lights was given"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("'NoCar' has no CarController"), std::string::npos) << errors[2];
    // Nothing was left on the car.
    world.Step(kFrame);
    EXPECT_EQ(d.car->GetComponent<Autopilot>(), nullptr);
}

// Here nobody calls AttachTo: the component has to find its route in the world by itself.
TEST(Autopilot, AddedAsAComponentItDrivesTheActiveLevelsRoute) {
    CityDrive d;
    d.Load("Santro", {-2, 0, 15}, 0);
    // The route is filled in code, without JSON, with two points, the fewest a route may have. The
    // differing park points tell the layouts apart afterwards.
    auto layout = [&](const char* name, bool active, float parkZ) {
        engine::GameObject* g = d.world->CreateObject(name);
        DemoRoute* r = g->AddComponent<DemoRoute>();
        r->points.resize(2);
        r->points[0].position = {-2, 0, 15};
        r->points[0].speed = 15;
        r->points[1].position = {-2, 0, parkZ};
        r->points[1].action = "Park";
        g->SetActive(active);
    };
    // The inactive layout is created first, so a pilot that simply took the first route it found
    // would stop at z = 30 and fail the check for 45.
    layout("OtherLevel", false, 30.0f);
    layout("ThisLevel", true, 45.0f);
    auto* pilot = d.car->gameObject().AddComponent<Autopilot>();
    for (int i = 0; i < 60 * 30 && !pilot->parked(); ++i) d.world->Step(kFrame);
    // A pilot that found no route would never park, and this check tells that case apart from a
    // drive that merely took too long. It also holds that driving() stays true once the car is
    // parked.
    ASSERT_TRUE(pilot->driving());
    EXPECT_TRUE(pilot->parked());
    EXPECT_NEAR(d.Position().z, 45.0f, 0.5f);
    EXPECT_EQ(d.car->CarControl(), pilot);  // nothing else gave the car its commands
}

// The mirror image of WaitForGreen: the car leaves on the change from green to red, and neither a
// red of unknown age nor a green lets it go.
TEST(Autopilot, RunsTheLightOnlyOnceItHasJustStoppedShowingGreen) {
    CityDrive d;
    d.Load("Santro", {-2, 0, 15}, 0);
    engine::GameObject* light = d.world->CreateObject("Light");
    bool green = false;  // red when first seen: how long it has been red is not known
    d.Drive(R"([{"position": [-2, 0, 15], "speed": 20},
                {"position": [-2, 0, 40], "speed": 15, "action": "RunTheLight", "signal": "Light", "seconds": 1},
                {"position": [-2, 0, 65], "speed": 0, "action": "Park"}])",
            [&](const engine::GameObject& g) { return &g == light && green; }, {light});
    auto step = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) d.world->Step(kFrame);
    };
    // The light is red all this time, yet the car waits, because no change from green has been
    // seen.
    step(10.0f);
    EXPECT_EQ(d.pilot->phase(), Autopilot::Phase::Standing);
    EXPECT_NEAR(d.Position().z, 39.5f, 0.5f);
    green = true;
    step(3.0f);
    EXPECT_LT(d.car->CurrentSpeed, 0.1f) << "it waits through the green";
    // Only the 3 s of green before make this red a fresh one. The car has to be under way within
    // the next second.
    green = false;  // it has just turned: go against it
    step(1.0f);
    EXPECT_GT(d.car->CurrentSpeed, 0.5f);
    step(20.0f);
    EXPECT_TRUE(d.pilot->parked());
}

// The route leads from z = 40 down to 25 while the car faces +Z, so it must not turn round, and
// the gear is still -1 when it has parked.
TEST(Autopilot, ARouteThatBeginsWithReverseIsDrivenBackwardsFromTheStart) {
    CityDrive d;
    d.Load("Santro", {-2, 0, 40}, 0);
    d.Drive(R"([{"position": [-2, 0, 40], "speed": 6, "action": "Reverse"},
                {"position": [-2, 0, 25], "speed": 0, "action": "Park"}])");
    ASSERT_TRUE(d.RunUntilParked(30));
    EXPECT_NEAR(d.Position().z, 25.0f, 0.6f);
    EXPECT_NEAR(d.Heading(), 0.0f, 2.0f) << "still facing the way it stood";
    EXPECT_EQ(d.car->CurrentGear(), -1);
}

TEST(Autopilot, ACarPutDownFromOutsideIsFollowedFromThePieceOfRouteItStandsOn) {
    // A straight route with the indicator on for a stretch; the car is driven well past it, then
    // put down somewhere else and left to the autopilot.
    const char* route = R"([{"position": [-2, 0, 15], "speed": 25},
                            {"position": [-2, 0, 50], "speed": 25, "action": "SignalLeft"},
                            {"position": [-2, 0, 70], "speed": 25, "action": "SignalOff"},
                            {"position": [-2, 0, 130], "speed": 0, "action": "Park"}])";
    // `followed` says whether the pilot should pick up the route again. Standing on the line is
    // not enough for that: the second case has the same position as the first and differs only in
    // its yaw.
    struct Case {
        const char* where;
        glm::vec3 position;
        float yaw;
        bool followed;
    };
    const Case cases[] = {
        {"back on the route, in the indicator's stretch", {-2, 0, 55}, 0, true},
        {"on the route but facing the other way", {-2, 0, 55}, 180, false},
        {"far from the route", {-40, 0, 55}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        CityDrive d;
        d.Load("Santro", {-2, 0, 15}, 0);
        d.Drive(route);
        const engine::CarLighting* lights = d.car->GetComponentInChildren<engine::CarLighting>(true);
        ASSERT_NE(lights, nullptr);
        while (d.Position().z < 90.0f) d.world->Step(kFrame);
        // At z = 90 the SignalOff point (z = 70) is behind the car. With the indicator known to be
        // off, a Left seen later can only come from the pilot finding its place on the route
        // again.
        ASSERT_EQ(lights->CurrentTurnsStates(), engine::TurnsStates::Off);
        // Put down at rest, as a continue from a checkpoint does.
        d.car->transform().SetPosition(c.position + glm::vec3(0, 0.3f, 0));
        d.car->transform().SetRotation(glm::angleAxis(glm::radians(c.yaw), glm::vec3(0, 1, 0)));
        // Setting the position does not take the speed away: the car was doing about 25 km/h and
        // would carry that on in its new place.
        d.car->RB->SetVelocity(glm::vec3(0.0f));
        d.car->RB->SetAngularVelocity(glm::vec3(0.0f));
        // Opened only now, so that it holds just what is logged after the car was put down.
        LogLines log;
        // Half a second is enough for the pilot to notice, and too short to cover the 15 m from z
        // = 55 to the SignalOff point, so the indicator must still be on.
        for (int i = 0; i < 30; ++i) d.world->Step(kFrame);
        if (!c.followed) {
            EXPECT_EQ(d.pilot->phase(), Autopilot::Phase::OffRoute);
            EXPECT_FALSE(log.All().empty());
            // Two more seconds show that the car stays where it is, and does not set off for the
            // route after all.
            for (int i = 0; i < 120; ++i) d.world->Step(kFrame);
            EXPECT_LT(d.car->CurrentSpeed, 0.3f) << "it stands on the brake";
            continue;
        }
        EXPECT_EQ(lights->CurrentTurnsStates(), engine::TurnsStates::Left) << "the indicator of that stretch";
        EXPECT_EQ(d.car->CurrentGear(), 1);
        ASSERT_TRUE(d.RunUntilParked(40));
        // The rest of the route is carried out in full: passing z = 70 again switches the
        // indicator off a second time.
        EXPECT_EQ(lights->CurrentTurnsStates(), engine::TurnsStates::Off);
        EXPECT_NEAR(d.Position().z, 130.0f, 0.5f);
        EXPECT_NEAR(d.Position().x, -2.0f, 0.2f);
    }
}
