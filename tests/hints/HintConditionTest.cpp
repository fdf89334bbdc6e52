// Every condition kind against the object it watches: the speed, brake, gear, indicator and
// steering conditions on the car's telemetry, waiting for green at a traffic light, the mirror
// view tapped, and the camera view switched.

#include <gtest/gtest.h>

#include "camera/CameraController.h"
#include "controls/MirrorInputHandler.h"
#include "hints/AccelerationHelper.h"
#include "hints/AccelerationHelperForTrafficCondition.h"
#include "hints/BrakeHelperCondition.h"
#include "hints/ChildClassMirrorHelperCondition.h"
#include "hints/GearHelperCondition.h"
#include "hints/SideLightHelperCondition.h"
#include "hints/SteeringHelperCondition.h"
#include "hints/ToggleCameraCondition.h"
#include "rules/TrafficLightVisualController.h"
#include "tests/hints/HintScene.h"

namespace hints_test {
namespace {

using Telemetry = Script::TrafficRuleSystem::PlayerGameManager;

// Each test gets a fresh HintScene, so speed, gear, pedal and light values set in one test cannot
// leak into the next. Conditions are judged directly, without a hint or a starter around them.
class HintConditionTest : public ::testing::Test {
protected:
    template <typename C>
    C* Condition() {
        // The telemetry tests leave conditionCriteriaInputContainer alone; the light, mirror and
        // camera tests must assign it before calling Judge.
        return scene.world.CreateObject("Condition")->AddComponent<C>();
    }
    template <typename C>
    bool Judge(C* condition) {
        // C::Watch picks the holder type, so one helper serves every watched class. A new holder
        // for each call means the object compared below was put there by this very judgement.
        GHelperCondition<typename C::Watch> holder;
        const bool result = condition->Condition(holder);
        // A non-fatal check, so the verdict still reaches the caller. When Condition throws, this
        // line is not reached.
        EXPECT_EQ(holder.GetItem(), condition->conditionCriteriaInputContainer.Get()) << "the watched object is handed back";
        return result;
    }
    HintScene scene;
};

TEST_F(HintConditionTest, SpeedAndGearCompareAsTheirKindSays) {
    // The value goes into the condition, the reading into the car; speed and gear are the verdicts
    // expected from the two conditions.
    struct Case {
        EValueCompareType compare;
        int value;
        int reading;
        bool speed, gear;
    };
    // The pairs sit on the border to pin strict comparison: against 10, LesserThan holds for 9 but
    // not for 10, and GreaterThan holds for 11 but not for 10.
    const Case cases[] = {
        {EValueCompareType::LesserThan, 10, 9, true, true},     {EValueCompareType::LesserThan, 10, 10, false, false},
        {EValueCompareType::GreaterThan, 10, 11, true, true},   {EValueCompareType::GreaterThan, 10, 10, false, false},
        {EValueCompareType::EqualsTo, 3, 3, true, true},        {EValueCompareType::EqualsTo, 3, 4, false, false},
        {EValueCompareType::NotEqualsTo, 3, 4, false, false},  // speed: an error (below); gear: false
        {EValueCompareType::LesserThan, 0, -1, true, true},     // reverse gear is below neutral
    };
    auto* speed = Condition<AccelerationHelper>();
    auto* gear = Condition<GearHelperCondition>();
    for (const Case& c : cases) {
        // Both conditions are reused for all rows, so each row has to overwrite the kind and the
        // value left by the row before.
        speed->valueCompareType = gear->valueCompareType = c.compare;
        speed->compareValue = gear->compareValue = c.value;
        scene.rig.controller->SetSpeedPerHour(static_cast<float>(c.reading));
        scene.rig.controller->gear = c.reading;
        // The speed condition throws std::logic_error for NotEqualsTo, so the speed column of that
        // row is not read. The gear check stands outside the branch and runs for this row too.
        if (c.compare == EValueCompareType::NotEqualsTo)
            EXPECT_THROW(Judge(speed), std::logic_error);
        else
            EXPECT_EQ(Judge(speed), c.speed) << static_cast<int>(c.compare) << " " << c.value << " " << c.reading;
        EXPECT_EQ(Judge(gear), c.gear) << static_cast<int>(c.compare) << " " << c.value << " " << c.reading;
    }
    // The speed is the rules' rounded reading: 10.4 km/h is 10.
    speed->valueCompareType = EValueCompareType::GreaterThan;
    // Unrounded, 10.4 would be greater than 10 and pass. Rounded to 10 it fails the strict
    // comparison.
    speed->compareValue = 10;
    scene.rig.controller->SetSpeedPerHour(10.4f);
    EXPECT_FALSE(Judge(speed));
}

TEST_F(HintConditionTest, BrakingCountsOnlyOnceTheCarStands) {
    auto* brake = Condition<BrakeHelperCondition>();
    struct Case {
        // True asks for a pressed pedal on a standing car, false for a released one.
        bool toSatisfy;
        float kmh, pedal;
        bool fulfilled;
    };
    // At 3 km/h a full pedal does not count, while 0.4 km/h passes as standing and a pedal of 0.5
    // as pressed.
    for (const Case& c : {Case{true, 3, 1, false}, Case{true, 0, 1, true}, Case{true, 0.4f, 0.5f, true},
                          Case{true, 0, 0, false}, Case{false, 0, 0, true}, Case{false, 0, 1, false}}) {
        brake->toSatisfyCondition = c.toSatisfy;
        scene.rig.controller->SetSpeedPerHour(c.kmh);
        scene.rig.controller->brake = c.pedal;
        EXPECT_EQ(Judge(brake), c.fulfilled) << c.toSatisfy << " " << c.kmh << " km/h, pedal " << c.pedal;
    }
}

TEST_F(HintConditionTest, IndicatorAndSteeringMatchTheirState) {
    auto* side = Condition<SideLightHelperCondition>();
    side->sideLightState = TurnsStates::Left;
    // Only the exact state matches, so Alarm does not pass for Left.
    for (TurnsStates s : {TurnsStates::Off, TurnsStates::Right, TurnsStates::Alarm}) {
        scene.rig.lights->state = s;
        EXPECT_FALSE(Judge(side)) << static_cast<int>(s);
    }
    scene.rig.lights->state = TurnsStates::Left;
    EXPECT_TRUE(Judge(side));

    auto* steer = Condition<SteeringHelperCondition>();
    steer->toSatisfyCondition = true;
    scene.Frames(2);  // the steering sensor measures in tutorial levels, once per frame
    EXPECT_FALSE(Judge(steer));
    scene.rig.wheel->angle = -12;
    // The new angle reaches the condition only through the sensor's measurement, so a frame must
    // run between turning the wheel and judging.
    scene.Frames(1);
    EXPECT_TRUE(Judge(steer));
    // The wheel stays turned; only the wanted outcome flips, and with it the verdict.
    steer->toSatisfyCondition = false;
    EXPECT_FALSE(Judge(steer));
}

TEST_F(HintConditionTest, TheLightTheMirrorAndTheCameraAreWatchedToo) {
    auto* light = scene.world.CreateObject("TrafficLight")->AddComponent<Script::TrafficRuleSystem::TrafficLightVisualController>();
    auto* green = Condition<AccelerationHelperForTrafficCondition>();
    green->toSatisfyCondition = true;
    green->conditionCriteriaInputContainer = light;
    light->isGreen = false;
    EXPECT_FALSE(Judge(green));
    light->isGreen = true;
    EXPECT_TRUE(Judge(green));

    auto* mirrors = scene.world.CreateObject("Mirrors")->AddComponent<MirrorInputHandler>();
    auto* tapped = Condition<ChildClass::HelperCondition::MirrorHelperCondition>();
    // View 0 is a real index, so this value shows that -1, no tap yet, is not mistaken for the
    // first view.
    tapped->compareValue = 0;
    tapped->conditionCriteriaInputContainer = mirrors;
    EXPECT_FALSE(Judge(tapped)) << "no view tapped yet (-1)";
    mirrors->selectedID = 2;
    EXPECT_FALSE(Judge(tapped));
    mirrors->selectedID = 0;
    EXPECT_TRUE(Judge(tapped));
}

TEST_F(HintConditionTest, TheCameraConditionWantsAnotherViewThanAtItsFirstFrame) {
    auto* camera = scene.world.CreateObject("CameraRig")->AddComponent<CameraController>();
    // Must be set before Start, which stores the current index in compareValue as the view to get
    // away from.
    camera->ActivePresetIndex = 1;
    auto* toggled = Condition<ToggleCameraCondition>();
    toggled->conditionCriteriaInputContainer = camera;
    toggled->Start();
    EXPECT_EQ(toggled->compareValue, 1);
    EXPECT_FALSE(Judge(toggled));
    camera->ActivePresetIndex = 2;
    // Only the index at the moment of judging counts, so going 1, 2, 1 looks like no switch.
    camera->ActivePresetIndex = 1;  // away and back before the check
    EXPECT_FALSE(Judge(toggled));
    // Here the flag is a result: it turns true with the verdict, unlike in the brake and steering
    // tests, where the test sets it.
    EXPECT_FALSE(toggled->toSatisfyCondition);
    camera->ActivePresetIndex = 2;
    EXPECT_TRUE(Judge(toggled));
    EXPECT_TRUE(toggled->toSatisfyCondition);

    // A camera without a view at the condition's first frame: its first view is the start.
    auto* late = scene.world.CreateObject("LateCamera")->AddComponent<CameraController>();
    late->ActivePresetIndex = -1;
    auto* waiting = Condition<ToggleCameraCondition>();
    waiting->conditionCriteriaInputContainer = late;
    waiting->Start();
    EXPECT_FALSE(Judge(waiting));
    // Going from -1 to 0 sets the starting view; the step from 0 to 1 below is the first real
    // switch.
    late->ActivePresetIndex = 0;
    EXPECT_FALSE(Judge(waiting)) << "the camera's own start is no switch";
    late->ActivePresetIndex = 1;
    EXPECT_TRUE(Judge(waiting));
}

}  // namespace
}  // namespace hints_test
