// Turbo, boost, traction control, the visual steering wheel, steering sensitivity from the
// control settings, the trailer hitch and the player binding.
#include <gtest/gtest.h>

#include <cmath>

#include "CarRig.h"
#include "engine/vehiclekit/PlayerController.h"
#include "engine/vehiclekit/Trailer.h"
#include "shell/settings/GameSetting.h"

using namespace engine;
using namespace vehicle_test;

TEST(CarFeatures, TurboSpoolsWithThePedalAndNotDuringAShift) {
    World w;
    Slab(w);
    // The callback sets up the controller while the car is being built, so options are in place
    // before the first step.
    CarRig r = BuildCar(w, [](CarController& c) { c.Engine.EnableTurbo = true; });
    Steps(w, 30);
    r.ctrl->SetGear(1);
    r.input->accel = 1.0f;
    Steps(w, 60);
    const float spooled = r.ctrl->CurrentTurbo;
    EXPECT_GT(spooled, 0.05f);
    // Turbo is capped by engine speed as a share of CutOffRPM: at half that speed it cannot pass
    // 0.5, even with the pedal down.
    EXPECT_LE(spooled, std::min(1.0f, r.ctrl->EngineRPM / r.ctrl->Engine.CutOffRPM) + 1e-3f);
    r.ctrl->NextGear();  // no turbo build-up while shifting: it falls back at TurboDecreaseSpeed
    Steps(w, 1);
    // One step removes 10 x 0.02 = 0.2 of the current value, so 0.5 would drop to 0.4.
    EXPECT_NEAR(r.ctrl->CurrentTurbo, spooled * (1.0f - 10.0f * 0.02f), 2e-3f);
    r.input->accel = 0.1f;  // under 0.2: target 0
    // Losing a fifth per step leaves 0.8^30, about 0.001 of the start value, well under the bound.
    Steps(w, 30);
    EXPECT_LT(r.ctrl->CurrentTurbo, 0.01f);
}

TEST(CarFeatures, BoostBurnsItsSecondsAndIsNeverRefilled) {
    World w;
    Slab(w);
    CarRig r = BuildCar(w, [](CarController& c) {
        c.Engine.EnableBoost = true;
        // This is the supply in seconds of use. The controller's own BoostAmount runs down from
        // it: after 5 steps, 0.2 - 5 x 0.02 = 0.1 is left.
        c.Engine.BoostAmount = 0.2f;
    });
    Steps(w, 30);
    r.ctrl->SetGear(1);
    r.input->accel = 1.0f;
    r.input->boost = true;
    Steps(w, 5);
    EXPECT_TRUE(r.ctrl->InBoost);
    EXPECT_NEAR(r.ctrl->BoostAmount, 0.1f, 1e-4f);
    const float boosted = r.ctrl->CurrentMotorTorque;
    // Ten steps would need 0.2 s with only 0.1 s left, so the supply runs out midway and must stop
    // at exactly 0, not go below it.
    Steps(w, 10);
    EXPECT_EQ(r.ctrl->BoostAmount, 0.0f);
    EXPECT_FALSE(r.ctrl->InBoost);
    EXPECT_LT(r.ctrl->CurrentMotorTorque, boosted) << "no extra power without boost left";
    r.input->boost = false;
    // The button is released for 0.4 s to show that the supply does not recover while boost is
    // idle.
    Steps(w, 20);
    EXPECT_EQ(r.ctrl->BoostAmount, 0.0f) << "not refilled";
}

TEST(CarFeatures, TractionControlCutsTorqueWhenTheDrivenWheelsSpin) {
    World w;
    Slab(w);
    CarRig r = BuildCar(w, [](CarController& c) {
        c.Steer.TCS = 1.0f;
        c.Engine.MaxMotorTorque = 600.0f;  // far more than the tyres can take
    });
    Steps(w, 30);
    r.ctrl->SetGear(1);
    r.input->accel = 1.0f;
    float lowest = 1.0f;
    for (int i = 0; i < 40; ++i) {
        // The controller reads the slip the wheels had after the previous step.
        const float s =
            0.5f * (r.ctrl->Wheels[2].ForwardSlipNormalized() + r.ctrl->Wheels[3].ForwardSlipNormalized());
        Steps(w, 1);
        lowest = std::min(lowest, r.ctrl->TCSMultiplayer);
        // With TCS at 1 this comes to 3 - 2s, held between 0 and 1. An average slip of 1 leaves
        // full torque, 1.25 halves it and 1.5 cuts it off.
        EXPECT_NEAR(r.ctrl->TCSMultiplayer, std::clamp(-2.0f * (0.5f + s - 2.0f), 0.0f, 1.0f), 1e-4f);
    }
    // Without this check the loop would also pass if the wheels never slipped and the multiplier
    // stayed at 1. Falling below 0.9 takes an average slip above 1.05.
    EXPECT_LT(lowest, 0.9f) << "the spin was noticed";
}

TEST(CarFeatures, VisualSteeringWheelTurnsWithTheRoadWheels) {
    World w;
    Slab(w);
    GameObject* wheel = nullptr;
    CarRig r = BuildCar(w, [&](CarController& c) {
        wheel = w.CreateObject("SteeringWheel");
        wheel->transform().SetParent(&c.transform(), false);
        // The tilt has to be set inside the callback, because the controller has already recorded
        // it as the start angle when BuildCar returns. It is stored as -60 + 360 = 300.
        wheel->transform().SetLocalEulerAngles({-60, 0, 0});
        c.SteerWheel = wheel;
        c.SteerWheelMaxAngle = 450.0f;
    });
    EXPECT_NEAR(r.ctrl->SteerWheelStartXAngle, 300.0f, 1e-3f) << "made positive";
    Steps(w, 30);
    r.input->steer = 1.0f;
    Steps(w, 30);
    // The road wheels must have reached their full 25 degrees, since only then does the visual
    // wheel show all of its 450 degrees.
    ASSERT_NEAR(r.ctrl->CurrentSteerAngle, 25.0f, 1e-3f);
    // The spin about the wheel's own axis is applied first and the tilt second; swapping the
    // factors would make the wheel wobble instead of turning in its tilted plane.
    const glm::quat expected = glm::angleAxis(glm::radians(300.0f), glm::vec3(1, 0, 0)) *
                               glm::angleAxis(glm::radians(450.0f), glm::vec3(0, 0, -1));
    const glm::quat got = wheel->transform().localRotation();
    // A quaternion and its negative are the same rotation, and a 450 degree turn gives the
    // negative of a 90 degree one, so the sign of the dot product is dropped.
    EXPECT_NEAR(std::abs(glm::dot(got, expected)), 1.0f, 1e-4f);
}

TEST(CarFeatures, SteerSensitivityFollowsTheControlSettings) {
    World w;
    Slab(w);
    CarRig r = BuildCar(w);
    ControlSave& controls = GameSetting::ControlsSave();
    // The settings object is shared beyond this test, so its value is kept here and put back at
    // the end.
    const float saved = controls.steerSensitivity;
    controls.SetSteerSensitivity(0.5f);
    Steps(w, 1);  // first frame: copied
    EXPECT_FLOAT_EQ(r.ctrl->steerSensitivity, 0.5f);
    // No step follows, so the new value must arrive through the change notification and not
    // through a per-frame copy.
    controls.SetSteerSensitivity(0.8f);  // every change copies it again
    EXPECT_FLOAT_EQ(r.ctrl->steerSensitivity, 0.8f);
    controls.SetSteerSensitivity(saved);
}

TEST(CarFeatures, TrailerHitchesThroughTheConnectorTrigger) {
    World w;
    Slab(w);
    constexpr int kConnector = 12;
    CarRig r = BuildCar(w, [&](CarController& c) {
        // The towbar further down is put on this same layer; on a layer outside the mask it would
        // not count as a connector.
        c.TrailerConnectorMask = LayerMask::Of(kConnector);
        GameObject* hitch = w.CreateObject("Hitch");
        hitch->transform().SetParent(&c.transform(), false);
        hitch->transform().SetLocalPosition({0, 0.5f, -2.1f});
        auto* t = hitch->AddComponent<BoxCollider>();
        t->SetSize({0.4f, 0.4f, 0.4f});
        t->SetIsTrigger(true);
        c.TrailerConnectorPosition = hitch;
    });
    GameObject* trailer = w.CreateObject("Trailer");
    trailer->transform().SetPosition({0, 0.4f, -4.0f});
    trailer->AddComponent<Rigidbody>()->SetMass(300.0f);
    auto* skid = trailer->AddComponent<BoxCollider>();  // a sled: it slides instead of rolling
    skid->SetSize({1.5f, 0.6f, 2.0f});
    skid->SetFriction(0.0f);
    auto* towbar = w.CreateObject("Towbar");
    towbar->SetLayer(kConnector);
    towbar->transform().SetParent(&trailer->transform(), false);
    // This puts the bar's centre at world z -4.0 + 1.7 = -2.3, reaching from -2.7 to -1.9. The
    // hitch box covers -2.3 to -1.9 in the car's space, so the two overlap from the start.
    towbar->transform().SetLocalPosition({0, 0.2f, 1.7f});
    auto* bar = towbar->AddComponent<BoxCollider>();
    bar->SetSize({0.6f, 0.6f, 0.8f});
    bar->SetIsTrigger(true);
    auto* trailerComp = trailer->AddComponent<Trailer>();
    int connects = 0;
    // The event fires on disconnecting as well as on connecting, hence the final count of 2.
    r.ctrl->OnConnectTrailer.Add([&] { ++connects; });
    // The overlap is only reported while the world steps, so NearestTrailer has to be given time
    // before the connect call.
    Steps(w, 10);
    ASSERT_TRUE(r.ctrl->CanConnectTrailer);
    EXPECT_EQ(r.ctrl->NearestTrailer.Get(), trailerComp);
    r.ctrl->TryConnectDisconnectTrailer();
    EXPECT_EQ(r.ctrl->ConnectedTrailer.Get(), trailerComp);
    EXPECT_TRUE(trailerComp->IsConnected());
    // Taken right after hitching and compared after 2 s of towing: the joint has to hold the
    // distance to within 0.1, not just drag the trailer along.
    const float gap = glm::distance(trailer->transform().position(), r.car->transform().position());
    r.ctrl->SetGear(1);
    r.input->accel = 1.0f;
    Steps(w, 100);
    EXPECT_GT(trailer->transform().position().z, -2.0f) << "towed along";
    EXPECT_NEAR(glm::distance(trailer->transform().position(), r.car->transform().position()), gap, 0.1f);
    EXPECT_TRUE(r.ctrl->CanConnectTrailer) << "a connected trailer is kept when the trigger pair ends";
    // The same call toggles: with a trailer connected it releases it.
    r.ctrl->TryConnectDisconnectTrailer();
    EXPECT_FALSE(trailerComp->IsConnected());
    EXPECT_EQ(connects, 2);
}

TEST(CarFeatures, EnterAndExitBindThePlayer) {
    World w;
    // Neither a slab nor a step is needed, because entering and leaving change the flag within the
    // calls themselves.
    CarRig r = BuildCar(w);
    r.ctrl->EnterInCar();
    EXPECT_TRUE(r.ctrl->IsPlayerVehicle);
    r.ctrl->ExitFromCar();
    EXPECT_FALSE(r.ctrl->IsPlayerVehicle);
}
