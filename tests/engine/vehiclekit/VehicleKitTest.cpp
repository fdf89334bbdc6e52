/*
 * Drives the vehicle components in small worlds and checks their readings, commands and events.
 * Most vehicle tests start from BuildCar, whose wheels are ordered front left, front right, rear
 * left, rear right, with steering in front and drive and hand brake at the rear. Time moves only
 * through fixed steps of 0.02 seconds, so tests either step the world or call a method directly
 * and read the result at once. Tests that need ground add a slab themselves. The measurement
 * system is a static setting shared between tests, so the test that changes it sets it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRig.h"
#include "engine/vehiclekit/CarLighting.h"
#include "engine/vehiclekit/DamageableObject.h"
#include "engine/vehiclekit/GameSettings.h"
#include "engine/vehiclekit/PlayerController.h"
#include "engine/vehiclekit/Trailer.h"

using namespace engine;
using namespace vehiclekit_test;

TEST(VehicleController, ReadingsFollowTheBodyMotion) {
    struct Case {
        glm::vec3 localVelocity;
        float speed;
        float angle;
        int direction;
    };
    // The angle is measured from the car's forward axis, positive to the right: {5, 0, 5} gives 45
    // degrees and a speed of sqrt(50), about 7.07. Speed includes vertical motion. At 0.9 m/s the
    // direction still reads 0, and at 0.07 m/s the angle reads 0 although the motion is diagonal.
    const Case cases[] = {
        {{0, 0, 5}, 5, 0, 1},     {{5, 0, 5}, 7.0710678f, 45, 1}, {{-3, 0, 0}, 3, -90, -1},
        {{0, 0, -4}, 4, 180, -1}, {{0, 0, 0.9f}, 0.9f, 0, 0},     {{0.05f, 0, 0.05f}, 0.0707f, 0, 0},
        {{0, 3, 0}, 3, 0, 1},  // only vertical: no horizontal angle
    };
    for (const Case& c : cases) {
        World w;
        Rig r = BuildCar(w);
        // Turning the car keeps its own axes apart from the world's, so a reading taken in world
        // space would fail.
        r.car->transform().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
        r.rb->SetUseGravity(false);
        Steps(w, 1);
        r.rb->SetVelocity(r.car->transform().rotation() * c.localVelocity);
        // Called directly rather than through a world step, so physics cannot change the velocity
        // between setting and reading it.
        r.vehicle->FixedUpdate();
        EXPECT_NEAR(r.vehicle->CurrentSpeed, c.speed, 1e-3f);
        // Straight backwards may read as 180 or -180, so the sign is checked only for the other
        // angles.
        EXPECT_NEAR(std::abs(r.vehicle->VelocityAngle), std::abs(c.angle), 1e-2f);
        if (c.angle != 180) {
            EXPECT_NEAR(r.vehicle->VelocityAngle, c.angle, 1e-2f);
        }
        EXPECT_EQ(r.vehicle->VehicleDirection, c.direction) << c.localVelocity.x << "," << c.localVelocity.z;
    }
}

TEST(VehicleController, SpeedInHourFollowsTheMeasurementSystem) {
    World w;
    Rig r = BuildCar(w);
    // Written by hand and read without a step, since FixedUpdate would replace it with the
    // measured speed. 10 m/s is 36 km/h or about 22.37 mph.
    r.vehicle->CurrentSpeed = 10.0f;
    EXPECT_FLOAT_EQ(r.vehicle->SpeedInHour(), 36.0f);
    GameSettings::SetMeasurementSystem(GameSettings::EnumMeasurementSystem::Mile);
    EXPECT_FLOAT_EQ(r.vehicle->SpeedInHour(), 22.369363f);
    GameSettings::SetMeasurementSystem(GameSettings::EnumMeasurementSystem::KM);
}

TEST(VehicleController, ComNodeSetsTheCentreOfMass) {
    World w;
    Rig r = BuildCar(w);
    Steps(w, 1);
    // The body collider is centred at y = 0.5, so 0.2 has to come from the COM node that BuildCar
    // places there.
    EXPECT_NEAR(glm::distance(r.rb->centerOfMass(), glm::vec3(0, 0.2f, 0)), 0.0f, 1e-5f);
}

TEST(VehicleController, ResetLiftsStopsAndUprightsKeepingTheHeading) {
    World w;
    Slab(w);
    Rig r = BuildCar(w);
    Steps(w, 20);
    std::vector<std::string> order;
    r.vehicle->OnBeforeResetVehicleAction.Add([&] { order.push_back("before"); });
    r.vehicle->OnAfterResetVehicleAction.Add([&] {
        order.push_back("after");
        EXPECT_EQ(r.rb->velocity(), glm::vec3(0.0f)) << "stopped before the after-event";
    });
    // Lying on its side, heading 40° right, moving.
    const glm::quat tilted = glm::angleAxis(glm::radians(40.0f), glm::vec3(0, 1, 0)) *
                             glm::angleAxis(glm::radians(80.0f), glm::vec3(0, 0, 1));
    // The roll is about the car's own forward axis, so the heading stays at 40 degrees despite the
    // 80 degree tilt. The reset must keep that heading and lift the car by 2, from y = 1 to 3.
    r.car->transform().SetPositionAndRotation({3, 1, 4}, tilted);
    r.rb->SetVelocity({5, 0, 0});
    r.rb->SetAngularVelocity({0, 0, 3});
    r.vehicle->ResetVehicle();
    // Both events have run by the time ResetVehicle returns, so the order can be checked without
    // stepping.
    EXPECT_EQ(order, (std::vector<std::string>{"before", "after"}));
    EXPECT_NEAR(r.car->transform().position().y, 3.0f, 1e-5f);
    EXPECT_NEAR(r.car->transform().up().y, 1.0f, 1e-5f);
    const glm::vec3 f = r.car->transform().forward();
    EXPECT_NEAR(glm::degrees(std::atan2(f.x, f.z)), 40.0f, 0.01f);
    EXPECT_EQ(r.rb->angularVelocity(), glm::vec3(0.0f));
}

TEST(Wheel, CommandsRespectTheWheelsRole) {
    World w;
    Rig r = BuildCar(w);
    Wheel& front = r.vehicle->Wheels[0];  // steers, no drive, no hand brake
    Wheel& rear = r.vehicle->Wheels[2];   // drives and hand-brakes
    front.SteerPercent = 0.5f;
    front.SetMotorTorque(100);
    rear.SetMotorTorque(100);
    EXPECT_EQ(r.wheels[0]->motorTorque(), 0.0f);
    EXPECT_EQ(r.wheels[2]->motorTorque(), 100.0f);
    // The second argument bypasses the role check, so even an undriven wheel takes the torque.
    front.SetMotorTorque(-0.001f, true);
    EXPECT_EQ(r.wheels[0]->motorTorque(), -0.001f) << "forced";
    front.SetSteerAngle(20);
    rear.SetSteerAngle(20);
    // The angle is scaled by SteerPercent: 20 * 0.5 = 10.
    EXPECT_EQ(r.wheels[0]->steerAngle(), 10.0f);
    EXPECT_EQ(r.wheels[2]->steerAngle(), 0.0f);
    front.SetBrakeTorque(0.5f);
    // The brake command is a fraction of the wheel's maximum of 1500 set in BuildCar, so 0.5 gives
    // 750.
    EXPECT_EQ(r.wheels[0]->brakeTorque(), 750.0f);
    front.SetHandBrake(true);
    rear.SetHandBrake(true);
    EXPECT_EQ(r.wheels[0]->brakeTorque(), 0.0f) << "the hand brake drops a foot-braked front wheel";
    EXPECT_EQ(r.wheels[2]->brakeTorque(), 1500.0f);
    rear.SetHandBrake(false);
    EXPECT_EQ(r.wheels[2]->brakeTorque(), 0.0f);
}

TEST(CarLighting, TurnSignalToggle) {
    World w;
    auto* lights = w.CreateObject("Lights")->AddComponent<CarLighting>();
    struct Step {
        TurnsStates request;
        TurnsStates after;
    };
    // The steps run on one object, each starting from the state the last one left. Repeating the
    // active request switches it off, while a different request replaces it at once.
    const Step steps[] = {
        {TurnsStates::Left, TurnsStates::Left},   {TurnsStates::Left, TurnsStates::Off},
        {TurnsStates::Left, TurnsStates::Left},   {TurnsStates::Right, TurnsStates::Right},
        {TurnsStates::Alarm, TurnsStates::Alarm}, {TurnsStates::Alarm, TurnsStates::Off},
    };
    for (const Step& s : steps) {
        lights->TurnsEnable(s.request);
        EXPECT_EQ(lights->CurrentTurnsStates(), s.after);
    }
}

TEST(CarLighting, SignalBlinksWhileOn) {
    World w;
    auto* lights = w.CreateObject("Lights")->AddComponent<CarLighting>();
    lights->BlinkInterval = 0.1f;
    lights->SwitchRightTurnSignal();
    EXPECT_TRUE(lights->TurnSignalLit()) << "starts lit";
    int changes = 0;
    bool last = true;
    for (int i = 0; i < 50; ++i) {  // one second
        w.Step(0.02f);
        if (lights->TurnSignalLit() != last) ++changes;
        last = lights->TurnSignalLit();
    }
    // One second at an interval of 0.1 gives ten changes; the margin of one allows for rounding in
    // the summed step times.
    EXPECT_NEAR(changes, 10, 1);
    lights->SwitchRightTurnSignal();
    EXPECT_FALSE(lights->TurnSignalLit());
}

TEST(DamageableObject, HealthPercentAndOneDeath) {
    World w;
    auto* part = w.CreateObject("Engine")->AddComponent<DamageableObject>();
    int deaths = 0;
    part->OnDeathAction.Add([&] { ++deaths; });
    EXPECT_EQ(part->HealthPercent(), 1.0f);
    part->SetDamage(25);
    EXPECT_FLOAT_EQ(part->HealthPercent(), 0.75f);
    part->SetDamage(-10);
    EXPECT_FLOAT_EQ(part->HealthPercent(), 0.75f) << "negative damage does not heal";
    // Far more than the health left, followed by a hit on the dead part: the death event must
    // still fire only once.
    part->SetDamage(500);
    part->SetDamage(5);
    EXPECT_TRUE(part->IsDead());
    EXPECT_EQ(deaths, 1);
    part->RestoreObject();
    EXPECT_EQ(part->HealthPercent(), 1.0f);
}

TEST(PlayerController, EntersAndLeavesCars) {
    World w;
    Rig a = BuildCar(w);
    Rig b = BuildCar(w, {5, 0.6f, 0});
    PlayerController& p = PlayerController::GetOrCreate(w);
    EXPECT_EQ(&PlayerController::GetOrCreate(w), &p) << "one per world";
    p.EnterInCar(*a.vehicle, false);
    EXPECT_TRUE(a.vehicle->IsPlayerVehicle);
    EXPECT_FALSE(p.ExitFromCar()) << "exit not allowed";
    // Entering another car releases the first one, even though leaving it through ExitFromCar was
    // refused.
    p.EnterInCar(*b.vehicle);
    EXPECT_FALSE(a.vehicle->IsPlayerVehicle);
    EXPECT_TRUE(b.vehicle->IsPlayerVehicle);
    EXPECT_TRUE(p.ExitFromCar());
    EXPECT_FALSE(b.vehicle->IsPlayerVehicle);
    EXPECT_EQ(p.Vehicle(), nullptr);
}

TEST(Trailer, ConnectedTrailerFollowsTheCar) {
    World w;
    Slab(w);
    Rig r = BuildCar(w);
    GameObject* t = w.CreateObject("Trailer");
    t->transform().SetPosition({0, 0.5f, -4});
    auto* trb = t->AddComponent<Rigidbody>();
    trb->SetMass(200);
    t->AddComponent<BoxCollider>()->SetSize({1.4f, 0.8f, 2.0f});
    auto* trailer = t->AddComponent<Trailer>();
    // Lets the car and trailer settle on the slab before they are joined.
    Steps(w, 30);
    // The joint lies in the gap between the bodies: the car's box ends 1.9 behind its origin, and
    // the trailer's front face starts 3 behind.
    ASSERT_TRUE(trailer->Connect(*r.vehicle, r.car->transform().position() + glm::vec3(0, 0.2f, -2.5f)));
    EXPECT_FALSE(trailer->Connect(*r.vehicle, {0, 0, 0})) << "already connected";
    // The torque goes straight to the rear wheel colliders, so the towing does not depend on the
    // vehicle's own drive logic.
    r.wheels[2]->SetMotorTorque(400);
    r.wheels[3]->SetMotorTorque(400);
    Steps(w, 100);
    EXPECT_GT(t->transform().position().z, -2.0f) << "towed forward";
    // The trailer started 4 behind the car and has to keep that distance while moving, neither
    // lagging behind nor running into it.
    EXPECT_NEAR(glm::distance(t->transform().position(), r.car->transform().position()), 4.0f, 0.3f);
    trailer->Disconnect();
    EXPECT_FALSE(trailer->IsConnected());
    EXPECT_EQ(trailer->ConnectedVehicle(), nullptr);
}
