/*
 * Drives a level's outcome, completion and reset events through its scene services and checks
 * which listeners run and in what order, mostly through one shared log. Failure and success are
 * raised on the outcome service, while finishing a course goes through the event service, where a
 * calculator must call a continuation before the complete event follows. The reset cases cover the
 * gate that can hold a reset back and the violation flag, which outlives the broadcast until the
 * next physics step. Cases that depend on subscriptions made at start-up step the world once
 * first.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/core/LevelServicesRig.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The level's services on one object, the way the game scene carries them.
class LevelEventsTest : public ::testing::Test, protected LevelServicesRig {
protected:
    void SetUp() override { CreateLevelServices(world); }

    // Records every outcome event in the order it arrives.
    void RecordOutcomes() {
        // The state is logged as a number, so the expected strings depend on the enum's values: 1
        // after a success and 2, LevelFailed, after a failure.
        outcome->onLevelCompleteInstant.Add(
            [this](EGameState s) { log.push_back("instant:" + std::to_string(static_cast<int>(s))); });
        outcome->onLevelFailedEvent.Add([this](std::string text) { log.push_back("failed:" + text); });
        outcome->onLevelSuccessEvent.Add([this] { log.push_back("success"); });
        outcome->onLevelFinish.Add(
            [this](EGameState s) { log.push_back("finish:" + std::to_string(static_cast<int>(s))); });
    }

    engine::World world;
    std::vector<std::string> log;
};

TEST_F(LevelEventsTest, FailureRaisesInstantThenFailedThenFinish) {
    RecordOutcomes();
    outcome->OnLevelFailedCall("Speed limit 40");
    // Instant and finish carry the same state and bracket the failed event, which brings the
    // reason text along.
    EXPECT_EQ(log, (std::vector<std::string>{"instant:2", "failed:Speed limit 40", "finish:2"}));
}

TEST_F(LevelEventsTest, SuccessRaisesInstantThenSuccessThenFinish) {
    RecordOutcomes();
    outcome->OnLevelSuccessCall();
    EXPECT_EQ(log, (std::vector<std::string>{"instant:1", "success", "finish:1"}));
}

TEST_F(LevelEventsTest, OutcomeEventsWithoutListenersDoNothing) {
    // Just one event has a listener; instant, success and finish are raised with none and must
    // pass quietly.
    outcome->onLevelFailedEvent.Add([this](std::string text) { log.push_back(text); });
    outcome->OnLevelFailedCall("Red light");
    outcome->OnLevelSuccessCall();
    EXPECT_EQ(log, std::vector<std::string>{"Red light"});
}

TEST_F(LevelEventsTest, CompletionWithoutCalculatorSkipsTheCompleteEventButSuccessStillRuns) {
    RecordOutcomes();
    events->onLevelCompleteEvent.Add([this](int id) { log.push_back("complete:" + std::to_string(id)); });

    // The complete event is raised by the continuation that a calculator calls. With no calculator
    // nobody calls it, so complete:7 is missing from the log, while the success call below does
    // not depend on it.
    events->OnLevelCompleteCall(7);
    outcome->OnLevelSuccessCall();

    EXPECT_EQ(log, (std::vector<std::string>{"instant:1", "success", "finish:1"}));
}

TEST_F(LevelEventsTest, CompletedCourseCalculatesBeforeTheSuccessListenersReadTheResult) {
    // The star system: writes the result, then lets the chain continue.
    events->calculateLevelComplete.Add([this](int id, const GameEvent::Continuation& next) {
        // The calculator runs first and decides when the chain goes on. The result has to be
        // written before next(), because the complete listeners run inside that call, as
        // calculate:12 followed by complete:12 shows.
        log.push_back("calculate:" + std::to_string(id));
        outcome->gamePlayData.NumberOfStars = 3;
        outcome->gamePlayData.TimeTakenToFinish = 41.5f;
        next();
    });
    events->onLevelCompleteEvent.Add([this](int id) { log.push_back("complete:" + std::to_string(id)); });
    outcome->onLevelSuccessEvent.Add([this] {
        log.push_back("success stars=" + std::to_string(outcome->gamePlayData.NumberOfStars));
    });

    events->OnLevelCompleteCall(12);
    outcome->OnLevelSuccessCall();

    EXPECT_EQ(log, (std::vector<std::string>{"calculate:12", "complete:12", "success stars=3"}));
}

TEST_F(LevelEventsTest, ContinuationCalledAfterTheServiceIsGoneIsHarmless) {
    // Declared outside the listener so that the continuation outlives the call that delivered it.
    // The listener stores it without running it, which leaves the complete event pending.
    GameEvent::Continuation kept;
    events->calculateLevelComplete.Add([&kept](int, GameEvent::Continuation next) { kept = std::move(next); });
    events->onLevelCompleteEvent.Add([this](int) { log.push_back("complete"); });
    events->OnLevelCompleteCall(3);
    ASSERT_TRUE(kept);

    engine::Destroy(&events->gameObject());
    // The step lets the destruction take effect, so events must not be used from here on.
    world.Step(kFrame);
    // The continuation belongs to a service that no longer exists, so it must do nothing: the
    // complete listener stays silent and the log empty.
    kept();
    EXPECT_TRUE(log.empty());
}

TEST_F(LevelEventsTest, CourseFailedEventIsRaisedOnlyThroughItsCall) {
    events->onLevelFailedEvent.Add([this] { log.push_back("course failed"); });
    // Two services have a call of this name. The one on outcome, which takes a reason, leaves the
    // course event alone; only the one on events raises it.
    outcome->OnLevelFailedCall("Wrong gear");
    EXPECT_TRUE(log.empty());
    events->OnLevelFailedCall();
    EXPECT_EQ(log, std::vector<std::string>{"course failed"});
}

TEST_F(LevelEventsTest, ResetToCheckPointFollowsTheGate) {
    int resets = 0;
    events->onResetLevelEvent.Add([&resets] { ++resets; });

    events->ResetToCheckPoint();
    EXPECT_EQ(resets, 1) << "without a gate the reset goes ahead";

    bool checkpointReached = false;
    // The gate is asked again at each reset and reads the variable by reference, so flipping
    // checkpointReached is enough to let the next reset through.
    events->SetResetGate([&checkpointReached] { return checkpointReached; });
    events->ResetToCheckPoint();
    // The count stays at 1 because a gate that answers false drops the reset.
    EXPECT_EQ(resets, 1);
    checkpointReached = true;
    events->ResetToCheckPoint();
    EXPECT_EQ(resets, 2);
}

TEST_F(LevelEventsTest, RuleHubEventsReachCodeListeners) {
    hub->OnTrafficRule().AddListener([this](std::string text, ETrafficRuleState s) {
        log.push_back(text + ":" + std::to_string(static_cast<int>(s)));
    });
    hub->OnStop().AddListener([this](std::string text, ETrafficRuleState, float seconds) {
        // Logs the seconds in place of the state, so 3.0 appears as Stop:3, while the rule
        // listener above logs the state, where TrafficRuleFailed is 0.
        log.push_back(text + ":" + std::to_string(static_cast<int>(seconds)));
    });
    hub->OnParkedHelper().AddListener([this] { log.push_back("parked"); });

    hub->OnTrafficRule().Invoke("Use the indicator", ETrafficRuleState::TrafficRuleFailed);
    hub->OnStop().Invoke("Stop", ETrafficRuleState::TrafficRuleSuccess, 3.0f);
    hub->OnParkedHelper().Invoke();
    hub->OnParkedHelperFinish().Invoke();  // nobody listens

    EXPECT_EQ(log, (std::vector<std::string>{"Use the indicator:0", "Stop:3", "parked"}));
}

// ---- the shared violation flag ------------------------------------------------------------------

// A level component that reports what it sees of the flag while the reset broadcast runs.
class ResetWatcher : public engine::Component {
public:
    std::vector<bool> seen;
    // Subscribes in Start, so the watcher hears resets only after the world has stepped a frame.
    void Start() override {
        GameEvent::Instance()->onResetLevelEvent.Add(
            [this] { seen.push_back(GlobalVariable::Instance()->HasViolatedARule()); });
    }
};

TEST_F(LevelEventsTest, ViolationFlagStaysSetDuringTheResetAndClearsOnePhysicsStepLater) {
    auto* watcher = world.CreateObject("RuleZone")->AddComponent<ResetWatcher>();
    world.Step(kFrame);  // first frame: everyone subscribes
    flag->SetHasViolatedARule(true);

    events->ResetToCheckPoint();
    // A flag that cleared itself during the broadcast would look different to listeners called
    // before and after it. Clearing later lets each one see that a rule was broken, whatever the
    // order of subscription.
    EXPECT_EQ(watcher->seen, std::vector<bool>{true});
    EXPECT_TRUE(flag->HasViolatedARule());

    // Frames without a physics step (game time stopped) leave the flag set...
    engine::Time::SetTimeScale(0.0f);
    for (int frame = 0; frame < 5; ++frame) world.Step(kFrame);
    EXPECT_TRUE(flag->HasViolatedARule());

    // ...and it clears in the frame of the first physics step after the reset.
    engine::Time::SetTimeScale(1.0f);
    const std::uint64_t stepsAtReset = world.fixedStepCount();
    // A frame need not contain a physics step, so the loop runs until the count moves, with ten
    // frames as the limit. The check inside comes before each step and so covers the time in which
    // no physics step has happened yet.
    for (int frame = 0; frame < 10 && world.fixedStepCount() == stepsAtReset; ++frame) {
        EXPECT_TRUE(flag->HasViolatedARule());
        world.Step(kFrame);
    }
    // Rules out both a loop that ran out of frames and a frame that made several physics steps;
    // either would make the check below say nothing about the first step.
    ASSERT_EQ(world.fixedStepCount(), stepsAtReset + 1);
    EXPECT_FALSE(flag->HasViolatedARule());
}

TEST_F(LevelEventsTest, SecondGlobalVariableRemovesItselfAndTheFirstKeepsItsSubscription) {
    engine::GameObject* other = world.CreateObject("Duplicate");
    // A Ref can be asked whether its component is gone, which a plain pointer to a destroyed
    // object cannot answer.
    engine::Ref<GlobalVariable> duplicate(other->AddComponent<GlobalVariable>());
    world.Step(kFrame);

    EXPECT_TRUE(duplicate.IsNull());
    EXPECT_EQ(GlobalVariable::Instance(), flag);
    EXPECT_EQ(events->onResetLevelEvent.Count(), 1u) << "only the serving flag listens to the reset";
}

TEST_F(LevelEventsTest, DestroyedGlobalVariableUnsubscribesFromTheReset) {
    // The flag subscribes in its first frame. Without this step the count would be 0 from the
    // start and the unsubscribing would go untested.
    world.Step(kFrame);
    ASSERT_EQ(events->onResetLevelEvent.Count(), 1u);
    engine::Destroy(flag);
    world.Step(kFrame);
    EXPECT_EQ(events->onResetLevelEvent.Count(), 0u);
    events->ResetToCheckPoint();  // nothing left to call
}

// ---- authored fields -----------------------------------------------------------------------------

TEST_F(LevelEventsTest, ServicesAreRegisteredWithTheirAuthoredFields) {
    // Scene data names components by these strings, so a renamed or unregistered type would be
    // caught here.
    for (const char* type : {"GamePlayManager", "GlobalTrafficRuleEventHandler", "GameEvent", "GlobalVariable"})
        EXPECT_NE(engine::ComponentRegistry::Find(type), nullptr) << type;

    const auto* entry = engine::ComponentRegistry::Find("GlobalTrafficRuleEventHandler");
    ASSERT_NE(entry, nullptr);
    auto made = entry->create();
    engine::LoadContext ctx("test");
    // NumberOfStars and GameState are given but TimeTakenToFinish is not, so the checks below also
    // show that a missing nested field keeps its default of 0.
    const engine::Json authored = {{"dontDestroyOnLoad", true},
                                   {"gamePlayData", {{"GameState", 2}, {"NumberOfStars", 1}}}};
    ASSERT_TRUE(entry->apply(*made, authored, ctx));
    // The cast holds because the entry was looked up under this type's name.
    auto& handler = static_cast<GlobalTrafficRuleEventHandler&>(*made);
    EXPECT_TRUE(handler.dontDestroyOnLoad);
    EXPECT_EQ(handler.gamePlayData.GameState, EGameState::LevelFailed);
    EXPECT_EQ(handler.gamePlayData.NumberOfStars, 1);
    EXPECT_FLOAT_EQ(handler.gamePlayData.TimeTakenToFinish, 0.0f);

    const auto* flagEntry = engine::ComponentRegistry::Find("GlobalVariable");
    auto flagMade = flagEntry->create();
    // The violation flag is run-time state and not an authored field, so apply returns false when
    // data tries to set it.
    EXPECT_FALSE(flagEntry->apply(*flagMade, {{"hasViolatedRule", true}}, ctx)) << "unknown fields are reported";
}

}  // namespace
