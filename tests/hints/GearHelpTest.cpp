// The gear helpers of normal levels: a road help point shows its gear hands five seconds after
// the car enters it in the wrong gear and hides them once the gear is right or the car leaves;
// the gear checks bound to a control show and hide their hands by the car's gear.

#include <gtest/gtest.h>

#include "hints/AccelerationGearCheck.h"
#include "hints/AccelerationGearCheckFinish.h"
#include "hints/GearHelperPoint.h"
#include "rules/GearRule.h"
#include "tests/hints/HintScene.h"

namespace hints_test {
namespace {

// Sets the car's gear directly on the rig's controller and checks whether one shared hand object
// is active. The road point is driven by direct trigger calls instead of physics: enter once, stay
// on every frame through Inside(), then exit. The constructor ties the pieces together before the
// first frame, with the helper profile's id leading from the point to the hand. The gear checks of
// the last test do without the point and are handed the same hand's animator.
class GearHelpTest : public ::testing::Test {
protected:
    GearHelpTest() {
        // The car's body: a collider tagged "Player" below the telemetry.
        engine::GameObject* shell = scene.world.CreateObject("CarBody");
        shell->SetTag("Player");
        shell->transform().SetParent(&scene.rig.manager->transform(), false);
        body = shell->AddComponent<engine::BoxCollider>();
        engine::GameObject* hands = scene.world.CreateObject("GearHands");
        manager = hands->AddComponent<HelperDataManager>();
        hand = scene.world.CreateObject("Hand");
        animator = hand->AddComponent<UiAnimator>();
        // The state's name has to equal the animationName given to the point and to the gear
        // check.
        animator->states = {{"Point", true, {{0.0f}, {0.5f}}}};
        // Hidden from the start, so a hand found active later was shown by the code under test.
        hand->SetActive(false);
        HelperData data;
        data.profile.id = 3;
        data.profile.handObject = {hand};
        manager->profiles = {data};
        manager->Awake();  // files the profile just authored
        point = scene.world.CreateObject("GearPoint")->AddComponent<GearHelperPoint>();
        // Equals the profile id above; this number is how the point finds its hand.
        point->myIndex = 3;
        point->animationName = "Point";
        auto rule = std::make_shared<Script::TrafficRuleSystem::GearRule>();
        rule->numberType = Script::TrafficRuleSystem::ENumberType::GreaterThan;
        rule->gearIndex = 1;
        rule->conditionToBeCorrect = true;  // kept while in second gear or above
        point->rules = {engine::AssetRef<Script::TrafficRuleSystem::Rules>(rule)};
        // One frame passes with everything authored, before any test acts.
        scene.Frames(1);
    }
    engine::Collider& Body() { return *body; }
    // Calls stay once before each frame, at 60 frames a second, and drops any fraction: 4.9 s is
    // 294 calls, 0.05 s is 3.
    void Inside(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            point->OnTriggerStay(Body());
            scene.Frames(1);
        }
    }

    HintScene scene;
    engine::BoxCollider* body = nullptr;
    HelperDataManager* manager = nullptr;
    engine::GameObject* hand = nullptr;
    UiAnimator* animator = nullptr;
    GearHelperPoint* point = nullptr;
};

TEST_F(GearHelpTest, TheHandShowsFiveSecondsIntoThePointInTheWrongGear) {
    scene.rig.controller->gear = 1;
    point->OnTriggerEnter(Body());
    Inside(4.9f);
    EXPECT_FALSE(hand->activeSelf());
    // 294 + 12 = 306 frames, just past the 300 that make up five seconds.
    Inside(0.2f);
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_EQ(animator->currentState(), "Point");
    scene.rig.controller->gear = 2;
    Inside(0.05f);
    EXPECT_FALSE(hand->activeSelf()) << "gone as soon as the gear is right";
}

TEST_F(GearHelpTest, NoHandWhenTheGearIsRightOrCorrectedInTime) {
    scene.rig.controller->gear = 2;
    point->OnTriggerEnter(Body());
    Inside(6.0f);
    EXPECT_FALSE(hand->activeSelf()) << "entered in the right gear";
    // Ends this visit, so the next enter begins one of its own.
    point->OnTriggerExit(Body());

    scene.rig.controller->gear = 1;
    point->OnTriggerEnter(Body());
    Inside(3.0f);
    // Third gear also satisfies "greater than 1". Three seconds wrong and three right add up to
    // six inside the point, so the hand would show here if the correction did not cancel the wait.
    scene.rig.controller->gear = 3;
    Inside(3.0f);
    EXPECT_FALSE(hand->activeSelf()) << "corrected within 5 s";

    scene.rig.controller->gear = 1;
    point->OnTriggerExit(Body());
    point->OnTriggerEnter(Body());
    Inside(5.5f);
    EXPECT_TRUE(hand->activeSelf());
    // The gear is still wrong at this point, so only the exit can have hidden the hand.
    point->OnTriggerExit(Body());
    EXPECT_FALSE(hand->activeSelf()) << "leaving the point hides the hand";
}

TEST_F(GearHelpTest, GearChecksShowAndHideTheirHands) {
    engine::GameObject* control = scene.world.CreateObject("Accelerator");
    auto* check = control->AddComponent<AccelerationGearCheck>();
    check->helperHand = {animator};
    check->animationName = "Point";
    check->referenceValue = 0;  // pressing the accelerator in neutral
    auto* finish = control->AddComponent<AccelerationGearCheckFinish>();
    finish->helperHand = {animator};
    finish->referenceValue = 1;
    scene.Frames(1);
    // The test never assigns Reference; the check has found the rig's manager by itself by the end
    // of the first frame.
    EXPECT_EQ(check->Reference.Get(), scene.rig.manager);

    scene.rig.controller->gear = 0;
    check->CheckReference();
    EXPECT_TRUE(hand->activeSelf());
    scene.rig.controller->gear = 1;
    // Same check, other outcome: gear 0 equals the reference and shows the hand, gear 1 does not
    // and hides it.
    check->CheckReference();
    EXPECT_FALSE(hand->activeSelf());

    scene.rig.controller->gear = 0;
    check->CheckReference();
    // Called in neutral, with the hand just shown, this only starts the wait. The gear changes
    // afterwards, and the hand goes between 0.9 s and 1.1 s later.
    finish->CheckReference();
    EXPECT_TRUE(finish->finishPending());
    scene.rig.controller->gear = 2;
    scene.Seconds(0.9f);
    EXPECT_TRUE(hand->activeSelf()) << "the finish check waits 1 s";
    scene.Seconds(0.2f);
    EXPECT_FALSE(hand->activeSelf());
    finish->CheckReference();
    EXPECT_FALSE(finish->finishPending()) << "checks alternate: the second only clears the record";
}

}  // namespace
}  // namespace hints_test
