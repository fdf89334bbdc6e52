// Checkpoints and the continue: which reset is allowed, which checkpoint wins, where and how the
// car is put back, and what the other level components undo (the rule zone lets the car go, the
// violation flag clears one physics step after the broadcast, finished bays stay finished).

#include <gtest/gtest.h>

#include <memory>

#include "progression/CheckPointManager.h"
#include "progression/Checkpoints.h"
#include "rules/RulesEnterChecker.h"
#include "rules/RulesManager.h"
#include "rules/SpeedRule.h"
#include "tests/progression/GameSceneFixture.h"

namespace {

using namespace game_scene_test;
using namespace Script::LicenseLevel;
using namespace rules_test;
using Script::TrafficRuleSystem::RulesEnterChecker;
using Script::TrafficRuleSystem::RulesManager;
using Script::TrafficRuleSystem::SpeedRule;

// Two parking bays double as checkpoints, and one car is moved between them. The bays and the car
// are members built from the base fixture's world, so they exist before the constructor's body
// adds components to them.
class CheckPointTest : public GameSceneTest {
protected:
    CheckPointTest() {
        // Level 0 has no checkpoints and level 1 has them; the last value of each entry is that
        // switch, and Start() takes the index.
        MakeState({{"No Checkpoints", 0, false}, {"Ring Road", 1, true}});
        car.root->AddComponent<engine::VehicleController>();
        // Each Checkpoints component sits on the same object as its bay, which is how a finished
        // parking becomes a reached checkpoint.
        for (TestBay* b : {&first, &second}) b->object->AddComponent<Checkpoints>();
        checkpoints = world.CreateObject("CheckPoints")->AddComponent<CheckPointManager>();
        resets = 0;
        events->onResetLevelEvent.Add([this] { ++resets; });
    }
    void Start(std::size_t level) {
        // The level is chosen before the frame runs, so the level components already find it in
        // that frame.
        Choose(level);
        Frames(1);
    }
    // Puts the car at rest in `bay` and lets the bay judge it.
    void Park(const TestBay& bay) {
        // The speed is cleared before the move, so the car does not roll out of the bay during the
        // 12 frames in which it is judged.
        car.rig.controller->SetSpeedPerHour(0);
        car.MoveTo(bay.object->transform().position());
        Frames(12);
    }
    // A stretch with a 5 km/h limit whose entry zone stands at `at`.
    RulesEnterChecker* SpeedZone(const glm::vec3& at) {
        engine::GameObject* stretch = world.CreateObject("Stretch");
        // The local `stretch` is the object and the member of the same name is its RulesManager,
        // so `this->` is needed to reach the member.
        this->stretch = stretch->AddComponent<RulesManager>();
        auto rule = std::make_shared<SpeedRule>();
        rule->ruleName = "Speed limit 5";
        rule->speed = 5;
        this->stretch->setOfRulesToFollow.emplace_back(rule);
        engine::GameObject* entry = world.CreateObject("Entry");
        // Being a child of the stretch is the only tie set up here between the zone and the rules
        // manager. It is parented before it is placed, so `at` is a world position.
        entry->transform().SetParent(&stretch->transform());
        entry->transform().SetPosition(at);
        auto* box = entry->AddComponent<engine::BoxCollider>();
        box->SetSize({6, 4, 6});
        box->SetIsTrigger(true);
        auto* zone = entry->AddComponent<RulesEnterChecker>();
        zone->colliderTag = {"Player"};
        zone->rulesToFollow = "Keep to 5";
        return zone;
    }
    glm::vec3 CarPosition() const { return car.root->transform().position(); }

    TestBay first{world, "BayA", {0, 0, 0}, 1};
    TestBay second{world, "BayB", {20, 0, 0}, 2};
    TestCar car{world, {0, 0, -30}};
    CheckPointManager* checkpoints = nullptr;
    RulesManager* stretch = nullptr;
    int resets = 0;
};

TEST_F(CheckPointTest, AResetNeedsALevelWithCheckpointsAndAReachedCheckpoint) {
    Start(0);
    Park(first);
    // The checkpoint is recorded even in a level without checkpoints, so the refusal below comes
    // from the level's switch and not from a missing checkpoint.
    ASSERT_TRUE(checkpoints->HasCheckPoint());
    events->ResetToCheckPoint();
    EXPECT_EQ(resets, 0) << "the level has no checkpoints";

    // Forgets the bay reached in level 0, so that after the change of level only the missing
    // checkpoint stands in the way.
    checkpoints->currentCheckPoint.Reset();
    Choose(1);
    events->ResetToCheckPoint();
    EXPECT_EQ(resets, 0) << "no checkpoint reached yet";

    Park(second);
    events->ResetToCheckPoint();
    EXPECT_EQ(resets, 1);
}

TEST_F(CheckPointTest, TheLastParkedCheckpointWinsAndTheCarStandsAtRestAboveIt) {
    Start(1);
    Park(first);
    Park(second);
    EXPECT_EQ(checkpoints->currentCheckPoint.Get(), second.object->GetComponent<Checkpoints>());
    // Far from both bays and turned, so the position checked below can only come from the reset.
    car.MoveTo({-40, 0, 40}, 135);
    car.body->SetIsKinematic(true);  // the level's end froze the car
    events->ResetToCheckPoint();
    EXPECT_NEAR(glm::distance(CarPosition(), glm::vec3(20, CheckPointManager::kRespawnLift, 0)), 0.0f, 1e-4f);
    EXPECT_FALSE(car.body->isKinematic()) << "physics drives the car again";
    EXPECT_EQ(world.timeScale(), 1.0f);
    EXPECT_EQ(car.body->velocity(), glm::vec3(0.0f));
}

TEST_F(CheckPointTest, ACarParkedOnASlopeComesBackLevelFacingItsParkedHeading) {
    Start(1);
    for (auto* sensor : car.sensors) sensor->checkRadius = 0.6f;  // the tilted car's corners still touch
    const glm::quat heading = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    // The bay's reference direction is turned by the same 30 degrees, so the car's heading matches
    // it and only the slope is left as a difference.
    first.object->GetComponent<Script::TrafficRuleSystem::ParkingPoints>()
        ->offsetPoint->transform()
        .SetRotation(heading);
    // The allowed range has to take in the 8 degree tilt, or the bay would never finish and no
    // checkpoint would be reached.
    first.bay->rotationRange = {-1.0f, 20.0f};
    // The tilt is applied first, about the car's own side axis, and the turn after it. In the
    // other order the car would tilt about the world's x axis and its heading would no longer be
    // exactly 30 degrees.
    const glm::quat onSlope = heading * glm::angleAxis(glm::radians(8.0f), glm::vec3(1, 0, 0));
    car.root->transform().SetPositionAndRotation(first.object->transform().position(), onSlope);
    Frames(12);
    ASSERT_TRUE(first.bay->IsParkedFinished());
    const Checkpoints* reached = checkpoints->currentCheckPoint.Get();
    ASSERT_NE(reached, nullptr);
    // Dropping the tilt's x and z parts alone would leave a length of cos(4 degrees), about
    // 0.9976, so the heading has to be normalised again.
    EXPECT_NEAR(glm::length(reached->RespawnRot), 1.0f, 1e-5f) << "a rotation again, not a scaled one";

    car.MoveTo({30, 0, 30});
    events->ResetToCheckPoint();
    const glm::quat back = car.root->transform().rotation();
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // ignored.
    EXPECT_NEAR(std::abs(glm::dot(back, heading)), 1.0f, 1e-3f) << "level, facing 30 degrees";
    EXPECT_NEAR(glm::dot(back * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)), 1.0f, 1e-4f);
    EXPECT_NEAR(CarPosition().y, CheckPointManager::kRespawnLift, 1e-4f);
}

TEST_F(CheckPointTest, HeadingOfAnUpsideDownCarIsStillARotation) {
    const glm::quat upsideDown = glm::angleAxis(glm::radians(180.0f), glm::vec3(1, 0, 0));  // y = w = 0
    // Nothing is left of this rotation once x and z are dropped, and normalising a zero length
    // would give no valid rotation. The result must still be upright and of length 1.
    const glm::quat h = Checkpoints::HeadingOf(upsideDown);
    EXPECT_NEAR(glm::length(h), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(h * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)), 1.0f, 1e-4f);
}

TEST_F(CheckPointTest, AContinueLetsTheZoneGoClearsTheFlagOneStepLaterAndKeepsFinishedBays) {
    Start(1);
    RulesEnterChecker* zone = SpeedZone({0, 0, 30});
    RecordEvents();
    Park(first);
    // 30 km/h against the zone's limit of 5, so entering it breaks the rule.
    car.rig.controller->SetSpeedPerHour(30);
    car.MoveTo({0, 0, 30});
    Frames(6);
    ASSERT_TRUE(flag->HasViolatedARule());
    ASSERT_TRUE(zone->_check) << "the car is in the zone";

    bool flagDuringBroadcast = false;
    // Added after the level's own listeners, it notes what the flag says while the reset is being
    // announced.
    events->onResetLevelEvent.Add(
        [this, &flagDuringBroadcast] { flagDuringBroadcast = flag->HasViolatedARule(); });
    // The car must be at rest before the reset, or its old speed could break a rule again and hide
    // whether the flag was cleared.
    car.rig.controller->SetSpeedPerHour(0);
    events->ResetToCheckPoint();
    EXPECT_TRUE(flagDuringBroadcast) << "no reset listener may see the flag cleared";
    EXPECT_TRUE(flag->HasViolatedARule());
    EXPECT_FALSE(zone->_check) << "the zone forgot the car";
    const auto steps = world.fixedStepCount();
    // A frame need not contain a physics step, so the loop runs until the step count changes and
    // expects the flag to be set at the start of each frame until then.
    while (world.fixedStepCount() == steps) {
        EXPECT_TRUE(flag->HasViolatedARule());
        world.Step(kFrame);
    }
    EXPECT_FALSE(flag->HasViolatedARule()) << "cleared after one physics step";
    EXPECT_TRUE(first.bay->IsParkedFinished()) << "a finished bay stays finished";
    EXPECT_NEAR(CarPosition().z, 0.0f, 1e-3f);

    // The stretch is armed again: driving in too fast fails the level a second time.
    log.clear();
    // The log was emptied just before, so the failure found below must come from this second
    // entry. It would be missing if the zone still believed the car was inside.
    car.rig.controller->SetSpeedPerHour(30);
    car.MoveTo({0, 0, 30});
    Frames(6);
    EXPECT_TRUE(flag->HasViolatedARule());
    EXPECT_NE(std::find(log.begin(), log.end(), "failed:Speed limit 5"), log.end());
}

}  // namespace
