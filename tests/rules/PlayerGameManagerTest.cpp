// The player telemetry facade and its two sensors: readings taken from the sources at the moment
// of the call, the speed rounding, the indicator readings, the obstacle sensor and the steering
// sensor of tutorial levels, the display mirror, and authored wiring from content.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "shell/util/RoundHalfToEven.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Content.h"
#include "tests/engine/prefs/LogLines.h"
#include "tests/rules/TelemetryFakes.h"

namespace {

using Script::TrafficRuleSystem::PlayerGameManager;
using namespace rules_test;

// One simulated frame. The steering, mirror and destruction tests step the world by it; speed,
// lights, gear and obstacle readings are checked with no step between changing a source and asking
// the facade.
constexpr float kFrame = 1.0f / 60;

class PlayerGameManagerTest : public ::testing::Test {
protected:
    // Declaration order matters: the rig is built inside the world and `m` binds to the rig's
    // manager, so the world has to be initialised first and destroyed last.
    engine::World world;
    Rig rig{world};
    PlayerGameManager& m = *rig.manager;
};

// Ties go to the even integer, on both sides of zero: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
// Rounding halves away from zero would give 3 and -3 instead. The 10.49 and 10.51 cases are not
// ties and go to the nearest integer.
TEST(RoundHalfToEven, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float in;
        int out;
    };
    const std::vector<Case> cases = {{2.5f, 2}, {3.5f, 4},    {-2.5f, -2},  {-3.5f, -4}, {0.5f, 0},
                                     {1.5f, 2}, {10.49f, 10}, {10.51f, 11}, {-0.4f, 0},  {0.0f, 0}};
    for (const Case& c : cases) EXPECT_EQ(RoundHalfToEven(c.in), c.out) << c.in;
}

// Converting a NaN or an out-of-range float to int is undefined in C++, so the helper has to
// handle these before it casts: NaN reads as 0, and ±1e20 is held at the limits of int.
TEST(RoundHalfToEven, BrokenReadingsStayInRange) {
    EXPECT_EQ(RoundHalfToEven(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(RoundHalfToEven(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundHalfToEven(-1e20f), std::numeric_limits<int>::min());
}

// The speedometer value goes through the same tie rule as the helper, so 30.5 still reads 30 while
// 31.5 reads 32. A negative speed keeps its sign: -2.5 reads -2.
TEST_F(PlayerGameManagerTest, SpeedIsPerHourRoundedHalvesToEven) {
    struct Case {
        float perHour;
        int reads;
    };
    const std::vector<Case> cases = {{10.5f, 10}, {11.5f, 12}, {0.4f, 0},   {30.4f, 30},
                                     {30.5f, 30}, {31.5f, 32}, {-2.5f, -2}, {59.6f, 60}};
    for (const Case& c : cases) {
        rig.controller->SetSpeedPerHour(c.perHour);
        EXPECT_EQ(m.CurrentSpeed(), c.reads) << c.perHour << " km/h";
    }
}

// The raw field holds metres per second: 10 × 3.6 = 36, and 10 × 2.237 = 22.37, which rounds to
// 22. The unit changes between two calls, so it must be looked up on every reading and not kept
// from the first.
TEST_F(PlayerGameManagerTest, SpeedUsesTheUnitOfTheVehicleSettings) {
    rig.controller->speed = 10.0f;  // 36 km/h, 22.37 mph
    EXPECT_EQ(m.CurrentSpeed(), 36);
    rig.controller->unit = EnumMeasurementSystem::Mile;
    EXPECT_EQ(m.CurrentSpeed(), 22);
}

// Hazard lights light both sides but signal no turn, so Alarm reads false for left, right and any.
// IsSideLightOn() therefore means that exactly one side is signalling, not that some lamp is on.
TEST_F(PlayerGameManagerTest, IndicatorReadingsPerTurnSignalState) {
    struct Case {
        TurnsStates state;
        bool left, right, any;
    };
    const std::vector<Case> cases = {{TurnsStates::Off, false, false, false},
                                     {TurnsStates::Left, true, false, true},
                                     {TurnsStates::Right, false, true, true},
                                     {TurnsStates::Alarm, false, false, false}};
    for (const Case& c : cases) {
        rig.lights->state = c.state;
        // Names the state in failure output, because the four expectations below are shared by all
        // the cases.
        SCOPED_TRACE(static_cast<int>(c.state));
        EXPECT_EQ(m.TurnState(), c.state);
        EXPECT_EQ(m.HasLeftSideLightOn(), c.left);
        EXPECT_EQ(m.HasRightSideLightOn(), c.right);
        EXPECT_EQ(m.IsSideLightOn(), c.any);
    }
}

TEST_F(PlayerGameManagerTest, GearBrakeAndRpmComeFromTheCarAtTheMomentOfTheCall) {
    rig.controller->gear = -1;
    EXPECT_EQ(m.GearIndex(), -1);
    rig.controller->gear = 0;
    EXPECT_EQ(m.GearIndex(), 0);
    rig.controller->gear = 3;
    EXPECT_EQ(m.GearIndex(), 3);

    EXPECT_FALSE(m.HasBraked());
    rig.controller->brake = 0.01f;
    EXPECT_TRUE(m.HasBraked());

    rig.controller->rpm = 2500;
    EXPECT_EQ(m.CurrentRpm(), 2500);
    // The test sets no maximum; 7000 is what the rig's car reports.
    EXPECT_EQ(m.MaxRpm(), 7000);
}

// The last contact decides: one with the forbidden tag sets the reading and one with a different
// tag clears it. Leaving a volume plays no part, so a hit stays visible until something else is
// touched.
TEST_F(PlayerGameManagerTest, ObstacleContactHoldsUntilTheNextTriggerContact) {
    EXPECT_FALSE(m.OutOfBound());
    rig.outOfBound->OnTriggerContact("Obstacles");  // drives through a cone's volume
    EXPECT_TRUE(m.OutOfBound());
    rig.outOfBound->OnTriggerContact("Untagged");  // then enters a rule zone
    EXPECT_FALSE(m.OutOfBound());

    // The tag is compared at the time of each contact, so a changed cannotHitTag applies from the
    // next one. "Obstacles" then counts as an ordinary contact.
    rig.outOfBound->cannotHitTag = "Kerb";
    rig.outOfBound->OnTriggerContact("Obstacles");
    EXPECT_FALSE(m.OutOfBound());
    rig.outOfBound->OnTriggerContact("Kerb");
    EXPECT_TRUE(m.OutOfBound());
}

// The sensor decides at its first step whether the level is a tutorial. If it is not, measuring
// ends for good.
TEST_F(PlayerGameManagerTest, SteeringIsOnlyMeasuredInTutorialLevels) {
    auto* level = world.CreateObject("LevelUnlockManager")->AddComponent<FakeLevelInfo>();
    // Far above the 5 degree tolerance tested below, so only the level kind can keep the reading
    // false.
    rig.wheel->angle = 45.0f;
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_FALSE(m.IsRotating());
    // The check ended at its first step; a later tutorial flag does not bring it back.
    level->tutorial = true;
    world.Step(kFrame);
    EXPECT_FALSE(m.IsRotating());
}

TEST_F(PlayerGameManagerTest, SteeringAtLeastTheToleranceCountsAsTurningInTutorialLevels) {
    // The flag has to be set before the first step, because the sensor reads it there and does not
    // ask again once it has given up.
    world.CreateObject("LevelUnlockManager")->AddComponent<FakeLevelInfo>()->tutorial = true;
    struct Case {
        float angle;
        bool rotating;
    };
    const std::vector<Case> cases = {
        {0.0f, false}, {4.9f, false}, {5.0f, true}, {-12.0f, true}, {-4.0f, false}};
    for (const Case& c : cases) {
        rig.wheel->angle = c.angle;
        world.Step(kFrame);
        EXPECT_EQ(m.IsRotating(), c.rotating) << c.angle;
        // The stored angle has no sign and is refreshed even when it is too small to count as
        // turning.
        EXPECT_FLOAT_EQ(rig.rotation->steeringAngle, std::fabs(c.angle));
    }
}

// With no object supplying level information the sensor falls back to an ordinary level, so even
// 30 degrees is not reported.
TEST_F(PlayerGameManagerTest, WithoutALevelServiceTheLevelIsNoTutorial) {
    rig.wheel->angle = 30.0f;
    world.Step(kFrame);
    EXPECT_FALSE(m.IsRotating());
}

// The lower-case fields are a per-frame copy of what the capitalised methods return. The copy runs
// only while isRequired is set, and the first frame that finds it clear ends it.
TEST_F(PlayerGameManagerTest, MirrorFollowsEveryFrameWhileRequiredThenStopsForGood) {
    m.isRequired = true;
    // CurrentIndex is the input and currentIndex its mirrored copy; the two names differ only in
    // the case of one letter.
    m.CurrentIndex = 2;
    rig.controller->SetSpeedPerHour(40.2f);
    rig.controller->gear = 2;
    rig.lights->state = TurnsStates::Right;
    world.Step(kFrame);
    EXPECT_EQ(m.currentSpeed, 40);
    EXPECT_EQ(m.gearIndex, 2);
    EXPECT_TRUE(m.hasRightSideLightOn);
    EXPECT_TRUE(m.isSideLightOn);
    EXPECT_EQ(m.currentIndex, 2);

    rig.controller->gear = 3;
    world.Step(kFrame);
    EXPECT_EQ(m.gearIndex, 3);

    // A single step with the flag clear is enough to end the copying. Setting it again has no
    // effect, so the mirror stays at gear 3 while the car is already in 4.
    m.isRequired = false;
    world.Step(kFrame);
    m.isRequired = true;
    rig.controller->gear = 4;
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_EQ(m.gearIndex, 3);
    EXPECT_EQ(m.GearIndex(), 4);  // the readings themselves never use the mirror
}

// A manager with no sources must answer with neutral values and not crash. Ten readings over two
// rounds give only four errors, one per source: speed and brake share the car, and lights,
// obstacle sensor and steering sensor account for the others. The errors come in the order of the
// first calls.
TEST(PlayerGameManagerSources, MissingSourcesReadNeutralAndAreLoggedOnce) {
    engine::World world;
    LogLines log;
    auto* m = world.CreateObject("Car")->AddComponent<PlayerGameManager>();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(m->CurrentSpeed(), 0);
        EXPECT_FALSE(m->HasBraked());
        EXPECT_EQ(m->TurnState(), TurnsStates::Off);
        EXPECT_FALSE(m->OutOfBound());
        EXPECT_FALSE(m->IsRotating());
    }
    const std::vector<std::string> errors = log.Errors();
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("carController"), std::string::npos);
    EXPECT_NE(errors[1].find("carLighting"), std::string::npos);
}

TEST(PlayerGameManagerSources, ADestroyedSourceReadsAsMissing) {
    engine::World world;
    LogLines log;
    Rig rig(world);
    rig.controller->gear = 2;
    EXPECT_EQ(rig.manager->GearIndex(), 2);
    // The reading of 2 above shows that the link worked. After the destruction and one step the
    // reference counts as empty, so gear falls back to 0 and one error is logged.
    engine::Destroy(rig.controller);
    world.Step(kFrame);
    EXPECT_EQ(rig.manager->GearIndex(), 0);
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace

// Content names the fakes like any component.
ZEN_COMPONENT_NAMED(rules_test::FakeCar, "FakeCar");
ZEN_COMPONENT_NAMED(rules_test::FakeLights, "FakeLights");

namespace {

// A source may be named by object id, where a suitable component is looked up on that object
// ("car" leads to FakeCar), or directly by component id ("car.lights").
TEST(PlayerGameManagerContent, SourcesAreAuthoredByObjectOrComponentId) {
    engine::World world;
    const engine::Json objects = engine::Json::parse(R"([
      {"id": "car", "name": "Car", "components": [
         {"type": "FakeCar"},
         {"type": "FakeLights", "id": "car.lights"},
         {"type": "OutOfBoundSetter", "id": "car.bump", "cannotHitTag": "Cones"},
         {"type": "PlayerGameManager", "carController": "car", "carLighting": "car.lights",
          "_outOfBoundSetter": "car.bump", "isRequired": true, "CurrentIndex": 3}]}])");
    engine::LoadContext ctx("test.json");
    ASSERT_TRUE(engine::Content::BuildObjects(objects, world, world.activeScene(), ctx));
    // The check for an empty list is needed because front() on an empty vector is undefined.
    EXPECT_TRUE(ctx.ok()) << (ctx.errors().empty() ? "" : ctx.errors().front());
    auto* m = world.Find("Car")->GetComponent<PlayerGameManager>();
    ASSERT_NE(m, nullptr);
    // Writing to the components and reading through the facade shows that the references lead to
    // these very instances.
    world.Find("Car")->GetComponent<FakeCar>()->gear = -1;
    world.Find("Car")->GetComponent<FakeLights>()->state = TurnsStates::Left;
    EXPECT_EQ(m->GearIndex(), -1);
    EXPECT_TRUE(m->HasLeftSideLightOn());
    EXPECT_TRUE(m->isRequired);
    EXPECT_EQ(m->CurrentIndex, 3);
    EXPECT_EQ(m->_outOfBoundSetter->cannotHitTag, "Cones");
}

// FakeLights cannot serve as the car, so carController is reported. carLighting names the object
// instead, and the lights are found on it, which is why there is exactly one error.
TEST(PlayerGameManagerContent, ASourceWithoutTheInterfaceIsReported) {
    engine::World world;
    const engine::Json objects = engine::Json::parse(R"([
      {"id": "car", "name": "Car", "components": [
         {"type": "FakeLights", "id": "car.lights"},
         {"type": "PlayerGameManager", "carController": "car.lights", "carLighting": "car"}]}])");
    engine::LoadContext ctx("test.json");
    engine::Content::BuildObjects(objects, world, world.activeScene(), ctx);
    ASSERT_EQ(ctx.errors().size(), 1u);
    EXPECT_NE(ctx.errors()[0].find("carController"), std::string::npos);
    EXPECT_NE(ctx.errors()[0].find("wrong type"), std::string::npos);
}

}  // namespace
