// Rule zones and their manager: the check loop's timing, the exact road of a violation, the
// violation flag as a gate, the enter / exit / full-exit zones, reset to checkpoint, and the
// zones as content.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Content.h"
#include "engine/core/Reflection.h"
#include "rules/OutOfBoundRule.h"
#include "rules/RulesEnterChecker.h"
#include "rules/RulesExitChecker.h"
#include "rules/RulesFullExitChecker.h"
#include "rules/RulesManager.h"
#include "rules/SpeedRule.h"
#include "tests/rules/RuleLevelScene.h"

namespace {

using namespace Script::TrafficRuleSystem;
using rule_zone_test::ScriptedRule;

// The comparison is "speed greater than limit", and conditionToBeCorrect = false means the rule is
// kept while that comparison is false. With a limit of 30, a speed of 20 keeps the rule and 40
// breaks it. The rule name doubles as the text of the failure notice.
std::shared_ptr<SpeedRule> SpeedLimit(int limit) {
    auto r = std::make_shared<SpeedRule>();
    r->ruleName = fmt::format("Speed Limit {}", limit);
    r->numberType = ENumberType::GreaterThan;
    r->speed = limit;
    r->conditionToBeCorrect = false;
    return r;
}

// One stretch: the manager at x, its enter zone at z = 0, exit zone at z = 20, full-exit zone at
// z = 40 (each a child of the manager's object, found by the ancestor search).
struct Stretch {
    // These pointers own nothing; the objects belong to the fixture's world and live as long as it
    // does.
    RulesManager* manager = nullptr;
    RulesEnterChecker* enter = nullptr;
    RulesExitChecker* exit = nullptr;
    RulesFullExitChecker* fullExit = nullptr;
    glm::vec3 enterAt, exitAt, fullExitAt;
};

// Adds rule stretches to the shared level scene. A test builds a stretch, moves the car between
// its zones with PlaceCar() and reads the outcome from the road, the violation flag or the
// manager.
class RuleZoneTest : public rule_zone_test::RuleLevelScene {
protected:
    // The volumes are 4 units deep and 20 apart, and the car is 4 long, so a car placed at one
    // zone touches neither of the others: at the exit zone it covers z = 18 to 22. Since
    // PlaceCar() jumps, zones in between are skipped. Different x values keep several stretches
    // apart.
    Stretch MakeStretch(const std::string& name, float x, std::vector<std::shared_ptr<Rules>> rules,
                        float wait = 0.0f) {
        Stretch s;
        engine::GameObject* root = world.CreateObject(name);
        root->transform().SetPosition({x, 0, 0});
        s.manager = root->AddComponent<RulesManager>();
        // The manager refers to the same rule objects the test holds, so a ScriptedRule's counter
        // can be read from outside and violatedRule can be compared by pointer.
        for (auto& r : rules) s.manager->setOfRulesToFollow.emplace_back(r);
        // Seconds between two tests of the rules; 0 means a test in every frame.
        s.manager->waitTimeBeforeCallingRuleViolation = wait;
        s.enterAt = {x, 0, 0};
        s.exitAt = {x, 0, 20};
        s.fullExitAt = {x, 0, 40};
        s.enter = Volume(name + "Enter", s.enterAt, root)->AddComponent<RulesEnterChecker>();
        s.enter->colliderTag = {"Player"};
        s.enter->rulesToFollow = "Keep below the limit";
        s.exit = Volume(name + "Exit", s.exitAt, root)->AddComponent<RulesExitChecker>();
        s.exit->colliderTag = {"Player"};
        s.exit->rulesToFollow = "Limit ends";
        s.fullExit = Volume(name + "FullExit", s.fullExitAt, root)->AddComponent<RulesFullExitChecker>();
        s.fullExit->colliderTag = {"Player"};
        s.fullExit->rulesToFollow = "Stretch done";
        return s;
    }
    // Steps frames until `done` holds (at most `limit` frames); false if it never did.
    template <typename F>
    bool FramesUntil(F done, int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            // Tested before stepping, so a condition that already holds costs no frame and the
            // test keeps its place in time.
            if (done()) return true;
            Frames(1);
        }
        // The last frame of the loop has not been checked yet, so the condition is asked once
        // more.
        return done();
    }
};

// PlaceCar() runs two frames, which are enough for the entry and its notice but not for the first
// rule test. The single frame after it then holds the whole violation, so the exact order of
// notice, flag and events can be compared.
TEST_F(RuleZoneTest, ABrokenRuleFailsTheLevelInTheManagersOrder) {
    Stretch s = MakeStretch("Stretch", 0, {SpeedLimit(30)});
    RecordRoad();
    // RecordRoad() does not listen to the manager's own event, so it is added here to show where
    // it falls among the others.
    s.manager->onRuleViolationEvents.AddListener([this] { Note("violation events"); });
    SetSpeed(40);

    PlaceCar(s.enterAt);
    EXPECT_EQ(Plain(), std::vector<std::string>{"info notice 'Keep below the limit'"})
        << "the first test comes in the frame after the entry";
    Frames(1);

    // Notice before the flag; the flag before the outcome events; the game state after them.
    EXPECT_EQ(road, (std::vector<std::string>{
                        "info notice 'Keep below the limit' [flag 0, neutral]",
                        "failure notice 'Speed Limit 30' [flag 0, neutral]",
                        "instant 2 [flag 1, neutral]",
                        "failed 'Speed Limit 30' [flag 1, neutral]",
                        "finish 2 [flag 1, neutral]",
                        "violation events [flag 1, failed]",
                    }));
    EXPECT_TRUE(Logged("Speed Limit 30 has been Violated from :Stretch."));
    EXPECT_TRUE(s.manager->conditionFailed);
    // The very rule object from the list, not one that is merely equal.
    EXPECT_EQ(s.manager->violatedRule.Get(), s.manager->setOfRulesToFollow[0].Get());

    // The next pass finds the flag set: it only lets the car go, and (the rule still being
    // broken) raises the violation events once more. Then the loop is over.
    Frames(1);
    EXPECT_EQ(s.manager->PlayerGameManager(), nullptr);
    // Thirty more frames would add thirty more events if the loop were still running; the count
    // below stays at 2.
    Frames(30);
    EXPECT_EQ(CountOnRoad("violation events"), 2);
    // CountOnRoad() matches beginnings only, so "failed" counts the level-failed event but not
    // "failure notice", nor the "failed" in the state annotation at the end of a line.
    EXPECT_EQ(CountOnRoad("failed"), 1);
    EXPECT_EQ(CountOnRoad("failure notice"), 1);
}

// The flag belongs to the level, not to a stretch. At 40 the car breaks B's limit of 20 as well,
// yet B sends no notice and fails nothing, because A has already set the flag.
TEST_F(RuleZoneTest, AfterAViolationNoOtherStretchFailsAgain) {
    Stretch a = MakeStretch("A", 0, {SpeedLimit(30)});
    Stretch b = MakeStretch("B", 30, {SpeedLimit(20)});
    int bViolationEvents = 0;
    b.manager->onRuleViolationEvents.AddListener([&] { ++bViolationEvents; });
    RecordRoad();
    SetSpeed(40);
    PlaceCar(a.enterAt);
    // Long enough for A's violation and for its closing pass, so nothing from A is still running
    // when the car reaches B.
    Frames(5);
    ASSERT_TRUE(flag->HasViolatedARule());

    PlaceCar(b.enterAt);
    Frames(5);
    EXPECT_EQ(CountOnRoad("failure notice"), 1);
    EXPECT_EQ(CountOnRoad("failed"), 1);
    EXPECT_EQ(b.manager->PlayerGameManager(), nullptr) << "the gate only lets the car go";
    EXPECT_EQ(bViolationEvents, 1) << "the pass that stopped saw the rule broken";
}

// The scripted rule is kept throughout, because a broken one would end the loop and the count with
// it. There is no test during the two frames of PlaceCar(), then exactly one in each of the 30
// frames.
TEST_F(RuleZoneTest, WithNoWaitTheRulesAreTestedOncePerFrameFromTheFrameAfterEntry) {
    auto counter = std::make_shared<ScriptedRule>();
    Stretch s = MakeStretch("Stretch", 0, {counter});
    PlaceCar(s.enterAt);
    EXPECT_EQ(counter->evaluations, 0);
    Frames(30);
    EXPECT_EQ(counter->evaluations, 30);
}

// Rules are sampled, not watched: with a wait of 0.5 s there are about 30 frames between tests,
// and what happens in between is not seen.
TEST_F(RuleZoneTest, ARuleBrokenForLessThanTheWaitGoesUnnoticed) {
    auto counter = std::make_shared<ScriptedRule>();
    // The counter stands first in the list, so it is evaluated in each pass before the speed limit
    // can stop that pass.
    Stretch s = MakeStretch("Stretch", 0, {counter, SpeedLimit(30)}, 0.5f);
    RecordRoad();
    SetSpeed(25);
    PlaceCar(s.enterAt);
    // Puts the test just after a pass, with nearly the whole wait ahead. Without this, the short
    // speeding below might happen to meet a pass.
    ASSERT_TRUE(FramesUntil([&] { return counter->evaluations == 1; }));

    SetSpeed(45);  // broken for 0.2 s between two tests
    Frames(12);
    SetSpeed(25);
    // Covers at least two further passes, all at a legal speed, so the count reaches 3 with no
    // failure.
    Seconds(1.5);
    EXPECT_GE(counter->evaluations, 3);
    EXPECT_EQ(CountOnRoad("failed"), 0);
    EXPECT_EQ(s.manager->PlayerGameManager(), rig.manager);

    SetSpeed(45);
    // 0.6 s is longer than the 0.5 s wait, so one pass is bound to fall inside it and see 45
    // against the limit of 30.
    Seconds(0.6);
    EXPECT_EQ(CountOnRoad("failed"), 1);
}

// The exit zone takes the car from the manager. PlaceCar() needs only two frames of the 30 between
// passes, so the release comes before the next test although the car is doing 60.
TEST_F(RuleZoneTest, ReachingTheExitBeforeTheNextTestLetsABrokenRuleGo) {
    auto counter = std::make_shared<ScriptedRule>();
    Stretch s = MakeStretch("Stretch", 0, {counter, SpeedLimit(30)}, 0.5f);
    int exitEvents = 0;
    s.exit->onExitEvent.AddListener([&] { ++exitEvents; });
    RecordRoad();
    SetSpeed(25);
    PlaceCar(s.enterAt);
    ASSERT_TRUE(FramesUntil([&] { return counter->evaluations == 1; }));

    SetSpeed(60);
    PlaceCar(s.exitAt);
    // Four times the wait, so a loop still judging the car would have failed the level by now.
    Seconds(2);
    EXPECT_EQ(exitEvents, 1);
    EXPECT_EQ(s.manager->PlayerGameManager(), nullptr);
    EXPECT_EQ(Plain(),
              (std::vector<std::string>{"info notice 'Keep below the limit'", "info notice 'Limit ends'"}));
    EXPECT_FALSE(flag->HasViolatedARule());
}

// The enter zone keeps one visit at a time in _check: a counted collider opens it, and while it is
// open further entries raise no event. The stretch has no rules, so nothing can fail and disturb
// the count.
TEST_F(RuleZoneTest, OnlyTheFirstCountedColliderInsideCounts) {
    Stretch s = MakeStretch("Stretch", 0, {});
    int enters = 0;
    s.enter->onEnterEvent.AddListener([&] { ++enters; });
    // A second collider of the same car, with the counted tag.
    engine::GameObject* bumper = world.CreateObject("Bumper");
    bumper->SetTag("Player");
    bumper->transform().SetParent(&car->transform(), false);
    bumper->transform().SetLocalPosition({0, 0, 2.2f});
    bumper->AddComponent<engine::BoxCollider>()->SetSize({1.8f, 0.5f, 0.4f});
    // Another body whose tag is not counted.
    engine::GameObject* other = world.CreateObject("Truck");
    other->SetTag("Traffic");
    other->transform().SetPosition(kParked + glm::vec3(10, 0, 0));
    // A body of its own makes the truck's contacts separate from the car's.
    other->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    other->AddComponent<engine::BoxCollider>();

    PlaceCar(s.enterAt);
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(s.enter->_check);
    // Moved in while the car is still inside, so the visit is already open.
    other->transform().SetPosition(s.enterAt);
    Frames(2);
    EXPECT_EQ(enters, 1) << "an uncounted tag is ignored";

    ParkCarAway();
    EXPECT_FALSE(s.enter->_check) << "the first counted collider to leave ends the visit";
    PlaceCar(s.enterAt);
    // Leaving cleared _check, so coming back counts as a new visit.
    EXPECT_EQ(enters, 2);
}

// The zone works on leaving, not on entering: it takes the car from the manager, sends its notice,
// raises its event and flips the listed objects, then marks itself used.
TEST_F(RuleZoneTest, AFullExitZoneActsOnceWhenTheCarLeaves) {
    Stretch s = MakeStretch("Stretch", 0, {SpeedLimit(30)});
    engine::GameObject* shown = world.CreateObject("NextArrow");
    shown->SetActive(false);
    engine::GameObject* hidden = world.CreateObject("OldArrow");
    // One object starts inactive and the other active. Each is switched to its opposite, so the
    // same list can show one arrow and hide another.
    s.fullExit->objToDisableEnable = {shown, hidden};
    int exitEvents = 0;
    s.fullExit->onExitEvent.AddListener([&] { ++exitEvents; });
    RecordRoad();
    SetSpeed(20);
    PlaceCar(s.enterAt);
    // Jumps from z = 0 to z = 40 without touching the exit zone at 20, so the manager still holds
    // the car and only the full exit can release it.
    PlaceCar(s.fullExitAt);
    EXPECT_EQ(exitEvents, 0) << "entering does nothing";
    EXPECT_EQ(s.manager->PlayerGameManager(), rig.manager);

    ParkCarAway();
    EXPECT_EQ(exitEvents, 1);
    EXPECT_EQ(s.manager->PlayerGameManager(), nullptr);
    EXPECT_EQ(Plain().back(), "info notice 'Stretch done'");
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(s.fullExit->hasUsed);

    // A second visit must change nothing. If it acted again, the arrows would flip back, which the
    // last expectation would show.
    PlaceCar(s.fullExitAt);
    ParkCarAway();
    EXPECT_EQ(exitEvents, 1) << "used up";
    EXPECT_TRUE(shown->activeSelf());
}

// The flag suppresses only the notice; the event is still raised and the zone is still used up.
TEST_F(RuleZoneTest, AFullExitZoneLeftAfterAViolationSendsNoSuccessNotice) {
    Stretch s = MakeStretch("Stretch", 0, {SpeedLimit(30)});
    int exitEvents = 0;
    s.fullExit->onExitEvent.AddListener([&] { ++exitEvents; });
    SetSpeed(20);
    PlaceCar(s.enterAt);
    // Set by hand while the car drives a legal 20, so there is no violation of the stretch itself
    // to add lines to the road.
    flag->SetHasViolatedARule(true);
    // Recording starts after the entry notice has gone out, so an empty road means that nothing
    // was sent from here on.
    RecordRoad();
    PlaceCar(s.fullExitAt);
    ParkCarAway();
    EXPECT_EQ(exitEvents, 1);
    EXPECT_TRUE(road.empty());
    EXPECT_TRUE(s.fullExit->hasUsed);
}

// Brings a stretch into its most disturbed state (failed, enter zone switched off, full exit
// unused), resets it, and then checks that it can judge the car both ways again.
TEST_F(RuleZoneTest, ResetToCheckPointReturnsTheStretchToIdle) {
    Stretch s = MakeStretch("Stretch", 0, {SpeedLimit(30)});
    engine::GameObject* arrow = world.CreateObject("Arrow");
    s.fullExit->objToDisableEnable = {arrow};
    int fullExitEvents = 0;
    s.fullExit->onExitEvent.AddListener([&] { ++fullExitEvents; });
    std::vector<std::string> stops;
    hub->OnStop().AddListener([&](const std::string& text, ETrafficRuleState state, float seconds) {
        stops.push_back(fmt::format("'{}' {} {}", text, static_cast<int>(state), seconds));
    });
    SetSpeed(50);
    PlaceCar(s.enterAt);
    // Together with the two frames of PlaceCar() this covers the first test, where 50 breaks the
    // limit of 30.
    Frames(3);
    ASSERT_TRUE(flag->HasViolatedARule());
    ParkCarAway();
    s.enter->gameObject().SetActive(false);  // switched off by a bay, say

    bool flagDuringReset = false;
    // Samples the flag while the reset event is being raised. It must still be set then, because
    // that is what keeps the full exit from announcing a success the player did not earn.
    events->onResetLevelEvent.Add([&] { flagDuringReset = flag->HasViolatedARule(); });
    // Started only now, so the road and the later counts leave out the first violation.
    RecordRoad();
    events->ResetToCheckPoint();

    EXPECT_TRUE(flagDuringReset);
    EXPECT_EQ(s.manager->PlayerGameManager(), nullptr);
    EXPECT_FALSE(s.manager->conditionFailed);
    EXPECT_FALSE(s.manager->violatedRule);
    EXPECT_TRUE(s.enter->gameObject().activeSelf()) << "shouldEnable arms the enter zone again";
    EXPECT_FALSE(s.enter->_check);
    EXPECT_EQ(fullExitEvents, 1) << "the unused full exit raises its event during the reset";
    EXPECT_TRUE(road.empty()) << "but sends no success notice: the flag is still set";
    EXPECT_FALSE(arrow->activeSelf());
    // The full exit acted during the reset, but ends it unused, so it will work again on the next
    // attempt.
    EXPECT_FALSE(s.fullExit->hasUsed);
    EXPECT_EQ(stops, std::vector<std::string>{"'' 0 0"}) << "the exit zone hides the timed notice";

    // The flag clears at the next physics step; the stretch then judges again.
    Frames(2);
    EXPECT_FALSE(flag->HasViolatedARule());
    SetSpeed(20);
    PlaceCar(s.enterAt);
    Frames(3);
    EXPECT_EQ(CountOnRoad("failed"), 0);
    SetSpeed(50);
    // Speeding while still on the stretch: with no wait, the next frame's test sees 50 and fails
    // the level a second time.
    Frames(2);
    EXPECT_EQ(CountOnRoad("failed"), 1);
}

// The counterpart of the reset above: with shouldEnable clear, a zone that was switched off stays
// off.
TEST_F(RuleZoneTest, AnEnterZoneWithShouldEnableClearKeepsItsStateOnReset) {
    Stretch s = MakeStretch("Stretch", 0, {});
    s.enter->shouldEnable = false;
    Frames(1);
    s.enter->gameObject().SetActive(false);
    events->ResetToCheckPoint();
    EXPECT_FALSE(s.enter->gameObject().activeSelf());
}

// A rule that cannot be judged must not count as broken. The error is logged, the loop ends, and
// the level goes on without a failure.
TEST_F(RuleZoneTest, ARuleThatCannotBeEvaluatedEndsItsLoopWithoutFailing) {
    auto broken = SpeedLimit(30);
    // A value the rule's comparison does not handle, so evaluating it raises the "not implemented"
    // error. At 50 a working limit of 30 would have failed the level.
    broken->numberType = static_cast<ENumberType>(7);
    Stretch s = MakeStretch("Stretch", 0, {broken});
    RecordRoad();
    SetSpeed(50);
    PlaceCar(s.enterAt);
    // With no wait, a loop that carried on would log an error per frame; only one is expected.
    Frames(10);
    EXPECT_FALSE(flag->HasViolatedARule());
    EXPECT_EQ(CountOnRoad("failure notice"), 0);
    const auto errors = logLines.Errors();
    ASSERT_EQ(errors.size(), 1u) << "the loop ended after the first error";
    EXPECT_NE(errors[0].find("not implemented"), std::string::npos) << errors[0];
    // The message names the component and its object, so an author can find the stretch that holds
    // the faulty rule.
    EXPECT_NE(errors[0].find("RulesManager on 'Stretch'"), std::string::npos) << errors[0];
}

// The check loop runs on the enter zone's object, not on the manager's. Switching that zone off,
// as other parts of a level may do, therefore ends the judging although the manager itself stays
// active.
TEST_F(RuleZoneTest, DeactivatingTheZoneThatHostsTheLoopStopsIt) {
    auto counter = std::make_shared<ScriptedRule>();
    Stretch s = MakeStretch("Stretch", 0, {counter, SpeedLimit(30)});
    SetSpeed(20);
    PlaceCar(s.enterAt);
    Frames(2);
    // Shows that the loop was running, so the unchanged count below means that it stopped and not
    // that it had never begun.
    ASSERT_GT(counter->evaluations, 0);
    s.enter->gameObject().SetActive(false);
    const int before = counter->evaluations;
    // Would break the limit at the next test, if there still were one.
    SetSpeed(60);
    Frames(10);
    EXPECT_EQ(counter->evaluations, before);
    EXPECT_FALSE(flag->HasViolatedARule());
}

// Calls the manager's test directly, without zones or frames. Rules are taken in list order and
// the first broken one ends the pass; with no car or no rules nothing counts as broken.
TEST_F(RuleZoneTest, AnyRulesFailedStopsAtTheFirstBrokenRule) {
    Stretch s = MakeStretch("Stretch", 0, {});
    auto kept = std::make_shared<ScriptedRule>();
    auto first = std::make_shared<ScriptedRule>();
    first->kept = false;
    auto second = std::make_shared<ScriptedRule>();
    second->kept = false;
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<ScriptedRule>> rules;
        bool withCar;
        bool failed;
        const Rules* violated;
    };
    const std::vector<Case> cases = {
        {"kept then two broken", {kept, first, second}, true, true, first.get()},
        {"all kept", {kept, kept}, true, false, nullptr},
        {"no rules", {}, true, false, nullptr},
        {"nobody on the stretch", {first}, false, false, nullptr},
    };
    for (const Case& c : cases) {
        s.manager->setOfRulesToFollow.clear();
        for (auto& r : c.rules) s.manager->setOfRulesToFollow.emplace_back(r);
        // Cleared by hand so that each case shows only what its own call records. conditionFailed
        // is deliberately left alone: it is true after the first case, and the second expects the
        // call to turn it false.
        s.manager->violatedRule = {};
        s.manager->SetPlayerGameManager(c.withCar ? rig.manager : nullptr);
        second->evaluations = 0;
        EXPECT_EQ(s.manager->AnyRulesFailed(), c.failed) << c.what;
        EXPECT_EQ(s.manager->conditionFailed, c.failed) << c.what;
        EXPECT_EQ(s.manager->violatedRule.Get(), c.violated) << c.what;
        EXPECT_EQ(second->evaluations, 0) << c.what << ": nothing after the first broken rule is tested";
    }
    // The last case left the manager without a car, and a rule needs one to be judged.
    s.manager->SetPlayerGameManager(rig.manager);
    // SatisfyRule() judges a single rule and records a broken one in violatedRule itself, without
    // AnyRulesFailed() around it.
    EXPECT_FALSE(s.manager->SatisfyRule(engine::AssetRef<Rules>(first)));
    EXPECT_EQ(s.manager->violatedRule.Get(), first.get());
}

// The obstacle sensor remembers only the latest contact, and zones are contacts too. A hit before
// the stretch is wiped out by entering it; a hit after the entry stands until the manager's next
// test.
TEST_F(RuleZoneTest, AnObstacleContactIsJudgedByTheNextZoneUntilAnotherZoneIsEntered) {
    auto noContact = std::make_shared<OutOfBoundRule>();
    noContact->ruleName = "Do not hit obstacles";
    // The rule is kept while OutOfBound() is false.
    noContact->conditionToBeCorrect = false;
    Stretch s = MakeStretch("Stretch", 0, {noContact}, 0.3f);
    engine::GameObject* cone = Volume("Cone", {0, 0, -30}, nullptr, {1, 1, 1});
    cone->SetTag("Obstacles");
    // An ordinary volume without the obstacle tag, placed well away from cone and stretch, so
    // touching it can only clear the contact.
    Volume("Kerb", {0, 0, -60});

    PlaceCar(cone->transform().position());
    EXPECT_TRUE(rig.manager->OutOfBound());
    PlaceCar({0, 0, -60});
    EXPECT_FALSE(rig.manager->OutOfBound()) << "entering any other volume clears the contact";

    RecordRoad();
    PlaceCar(cone->transform().position());
    PlaceCar(s.enterAt);
    EXPECT_FALSE(rig.manager->OutOfBound()) << "the zone's own volume clears it";
    // The car has left the enter zone, but only an exit zone or a reset would release it, so the
    // manager goes on judging. The two moves take four frames, far less than the 0.3 s wait.
    PlaceCar(cone->transform().position());
    // Longer than the 0.3 s wait, so a test falls while the cone is still the latest contact.
    Seconds(0.5);
    EXPECT_EQ(CountOnRoad("failed 'Do not hit obstacles'"), 1);
}

// Loads a whole stretch from JSON, giving most fields values unlike their defaults, so that a
// field the loader skipped would show.
TEST(RuleZoneContent, EveryAuthoredFieldIsReadFromContent) {
    // The rule list names an asset by path, which is looked up below this root, so it has to be
    // set before the objects are built.
    engine::AssetDatabase::SetContentRoot(ZEN_CONTENT_DIR);
    engine::World world;
    const engine::Json objects = engine::Json::parse(R"([
      {"id": "events", "components": [{"type": "GameEvent"}]},
      {"id": "arrow", "name": "Arrow"},
      {"id": "stretch", "name": "Stretch", "components": [
         {"type": "RulesManager", "setOfRulesToFollow": ["rules/SpeedLimit30"],
          "waitTimeBeforeCallingRuleViolation": 0.25,
          "onRuleViolationEvents": [{"target": "arrow", "action": "SetActive", "argument": false}]}],
       "children": [
         {"id": "enter", "name": "Enter", "components": [
            {"type": "BoxCollider", "isTrigger": true},
            {"type": "RulesEnterChecker", "colliderTag": ["Player", "Bike"], "rulesToFollow": "Slow down",
             "shouldEnable": false}]},
         {"id": "exit", "name": "Exit", "components": [{"type": "RulesExitChecker", "myRulesManager": "stretch"}]},
         {"id": "full", "name": "Full", "components": [
            {"type": "RulesFullExitChecker", "objToDisableEnable": ["arrow"], "hasUsed": true}]}]}])");
    engine::LoadContext ctx("test.json");
    ASSERT_TRUE(engine::Content::BuildObjects(objects, world, world.activeScene(), ctx))
        << (ctx.errors().empty() ? "" : ctx.errors().front());
    world.Step(rule_zone_test::kFrame);

    auto* manager = world.Find("Stretch")->GetComponent<RulesManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->setOfRulesToFollow.size(), 1u);
    // Compared with the loaded asset and not with a fixed text, so rewording the rule in content
    // does not break this test.
    EXPECT_EQ(manager->setOfRulesToFollow[0]->ruleName,
              engine::AssetDatabase::Load<Rules>("rules/SpeedLimit30")->ruleName);
    EXPECT_FLOAT_EQ(manager->waitTimeBeforeCallingRuleViolation, 0.25f);
    EXPECT_EQ(manager->onRuleViolationEvents.bindings().size(), 1u);
    auto* enter = world.Find("Enter")->GetComponent<RulesEnterChecker>();
    ASSERT_NE(enter, nullptr);
    EXPECT_EQ(enter->colliderTag, (std::vector<std::string>{"Player", "Bike"}));
    EXPECT_EQ(enter->rulesToFollow, "Slow down");
    EXPECT_FALSE(enter->shouldEnable);
    EXPECT_EQ(enter->myRulesManager.Get(), manager) << "found among the ancestors";
    // Here the manager is given by object id instead of being searched for; both ways must lead to
    // the same component.
    EXPECT_EQ(world.Find("Exit")->GetComponent<RulesExitChecker>()->myRulesManager.Get(), manager);
    auto* full = world.Find("Full")->GetComponent<RulesFullExitChecker>();
    ASSERT_EQ(full->objToDisableEnable.size(), 1u);
    // The id in the list resolves to the object itself, not to a component on it.
    EXPECT_EQ(full->objToDisableEnable[0].Get(), world.Find("Arrow"));
    EXPECT_TRUE(full->hasUsed);
    EXPECT_EQ(full->rulesToFollow, "Move In Straight Line") << "the default text";
}

}  // namespace
