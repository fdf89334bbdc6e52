// The car body's lamps: brake lamps while braking, indicator lamps pulsing with the signal.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ControlsFixture.h"
#include "controls/Light.h"
#include "controls/LightHandler.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehiclekit/CarLighting.h"

namespace controls_test {
namespace {

using engine::TurnsStates;

// Drives one lamp through a triangle wave. With intensity 1 and duration 1 the emission rises for
// one second and falls for the next, so time 1.5 reads 0.5 on the way down and 2.25 reads 0.25 on
// the way up again.
TEST(LightTest, AnIndicatorLampOfIntensityOneGoesFromDarkToFullAndBackEveryTwoSeconds) {
    engine::World world;
    engine::GameObject* g = world.CreateObject("Lamp");
    g->AddComponent<engine::MeshRenderer>()->mesh = "lamp";
    auto* lamp = g->AddComponent<Light>();
    lamp->lightType = ELightType::LeftSideLight;
    lamp->intensity = 1.0f;
    lamp->duration = 1.0f;
    const struct {
        double time;
        float emission;
    } samples[] = {{0.0, 0.0f}, {0.5, 0.5f}, {1.0, 1.0f}, {1.5, 0.5f}, {2.0, 0.0f}, {2.25, 0.25f}, {3.0, 1.0f}};
    double now = 0.0;
    for (const auto& s : samples) {
        SCOPED_TRACE(s.time);
        // Steps up to the sample's time, for example two steps from 0.5 to 1.0, and none for the
        // sample at 0. The 1e-9 slack keeps rounding in the sum from adding an extra step.
        while (now < s.time - 1e-9) {
            world.Step(0.25f);
            now += 0.25;
        }
        lamp->TurnSideLight(TurnsStates::Left);
        EXPECT_NEAR(lamp->Emission(), s.emission, 1e-4f);
        // The glow has to reach the material as well, since a correct Emission() alone would still
        // leave the drawn lamp dark.
        EXPECT_NEAR(g->GetComponent<engine::MeshRenderer>()->material().GetFloat(Light::kEmissionValue), s.emission,
                    1e-4f);
    }
}

// These lamps have no MeshRenderer, so the test reads Emission() alone. The four lamps sit in the
// order of `types`, which the indexes 0 to 3 below rely on.
TEST(LightTest, EachSignalStateLightsOnlyItsOwnLamps) {
    engine::World world;
    const ELightType types[] = {ELightType::BrakeLight, ELightType::LeftSideLight, ELightType::RightSideLight,
                                ELightType::FrontLight};
    std::vector<Light*> lamps;
    for (ELightType t : types) {
        auto* lamp = world.CreateObject("Lamp")->AddComponent<Light>();
        lamp->lightType = t;
        lamp->intensity = 1.0f;
        lamps.push_back(lamp);
    }
    world.Step(0.25f);
    world.Step(0.25f);  // mid-pulse: a pulsing lamp glows at 0.5
    const struct {
        TurnsStates state;
        float brake, left, right, front;
    } cases[] = {{TurnsStates::Left, 0, 0.5f, 0, 0},
                 {TurnsStates::Right, 0, 0, 0.5f, 0},
                 {TurnsStates::Alarm, 0, 0, 0, 0.7f},  // hazard: the game's lamps stay dark; front untouched
                 {TurnsStates::Off, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // Starting from 0.7 separates a lamp that was switched off from one that was left alone:
        // under Left the front lamp drops to 0, while under Alarm it stays at 0.7.
        for (Light* l : lamps) l->SingleLerp(0.0f, 0.7f);  // everything lit before
        for (Light* l : lamps) l->TurnSideLight(c.state);
        EXPECT_FLOAT_EQ(lamps[0]->Emission(), c.brake);
        EXPECT_NEAR(lamps[1]->Emission(), c.left, 1e-4f);
        EXPECT_NEAR(lamps[2]->Emission(), c.right, 1e-4f);
        EXPECT_FLOAT_EQ(lamps[3]->Emission(), c.front);
    }
}

TEST(LightTest, ABrakeLampJumpsToItsIntensityAndADurationBelowOneBlends) {
    engine::World world;
    auto* lamp = world.CreateObject("Lamp")->AddComponent<Light>();
    lamp->intensity = 2.0f;
    lamp->TurnBrakeLight(true);
    EXPECT_FLOAT_EQ(lamp->Emission(), 2.0f);
    lamp->TurnBrakeLight(false);
    EXPECT_FLOAT_EQ(lamp->Emission(), 0.0f);
    // Here one call covers a quarter of the way from the present emission to the target: 0 + (2 -
    // 0) * 0.25 = 0.5.
    lamp->duration = 0.25f;
    lamp->TurnBrakeLight(true);
    EXPECT_FLOAT_EQ(lamp->Emission(), 0.5f);
}

TEST_F(ControlsFixture, TheCarsLampsFollowItsBrakesAndSignals) {
    LoadAll();
    auto* handler = car->GetComponent<LightHandler>();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->brakeLight.size(), 2u);
    EXPECT_EQ(handler->leftSideLight.size(), 2u);
    EXPECT_EQ(handler->rightSideLight.size(), 2u);
    EXPECT_EQ(handler->frontLight.size(), 2u);
    Light* brake = handler->brakeLight.front().Get();
    // The car must be running before the brake pedal is tried, and the check on CurrentBrake below
    // proves that the car really brakes before its lamp is judged.
    StepSeconds(1.0f);  // the engine starts
    Down(Centre(Layout()->BrakeReverseBtn.Get()));
    Step(3);
    EXPECT_GT(car->CurrentBrake, 0.0f);
    EXPECT_FLOAT_EQ(brake->Emission(), brake->intensity);
    Up(Centre(Layout()->BrakeReverseBtn.Get()));
    Step(3);
    EXPECT_FLOAT_EQ(brake->Emission(), 0.0f);

    TapOn(Layout()->sideLightRight.Get());
    float left = 0, right = 0;
    // Keeps the peak over 60 frames, because a pulsing lamp passes through 0 and a single reading
    // could miss it. A left peak of exactly 0 means that lamp stayed dark throughout.
    for (int i = 0; i < 60; ++i) {
        Step();
        left = std::max(left, handler->leftSideLight.front()->Emission());
        right = std::max(right, handler->rightSideLight.front()->Emission());
    }
    EXPECT_EQ(left, 0.0f);
    EXPECT_GT(right, 0.9f) << "pulses up to its full emission";
    Key(SDL_SCANCODE_X);  // hazard lights: the game's lamps go dark
    Step(30);
    EXPECT_EQ(car->GetComponent<engine::CarLighting>()->CurrentTurnsStates(), TurnsStates::Alarm);
    EXPECT_EQ(handler->rightSideLight.front()->Emission(), 0.0f);
}

TEST(LightHandlerTest, ALampOfAnUnknownTypeIsLeftOut) {
    engine::World world;
    engine::GameObject* body = world.CreateObject("Body");
    world.BeginBatch();
    // 7 matches none of the four lists, so of three lamps two are counted. The sum would also be
    // off if a lamp were filed in two lists.
    for (int type : {0, 1, 7}) {
        engine::GameObject* g = world.CreateObject("Lamp");
        g->transform().SetParent(&body->transform(), false);
        g->AddComponent<Light>()->lightType = static_cast<ELightType>(type);
    }
    // Added after the lamps are parented and typed, within the same batch, so the lists are read
    // once the whole body is in place.
    auto* handler = body->AddComponent<LightHandler>();
    world.EndBatch();
    EXPECT_EQ(handler->brakeLight.size() + handler->leftSideLight.size() + handler->rightSideLight.size() +
                  handler->frontLight.size(),
              2u);
}

}  // namespace
}  // namespace controls_test
