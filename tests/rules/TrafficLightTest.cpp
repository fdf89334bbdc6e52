// The traffic light's cycle, the stop line that fails a crossing on anything but green, and the
// task state machine that opens a barrier once the bay before it is finished.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Content.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "rules/BarrierState.h"
#include "rules/BuildInRuleChecker.h"
#include "rules/InteractiveBarrierStateCondition.h"
#include "rules/RulesManager.h"
#include "rules/State.h"
#include "rules/StateEvaluator.h"
#include "rules/TrafficLightVisualController.h"
#include "tests/engine/prefs/LogLines.h"
#include "tests/rules/LevelTestScene.h"

namespace {

using namespace rules_test;
using Script::TrafficRuleSystem::BarrierState;
using Script::TrafficRuleSystem::BuildInRuleChecker;
using Script::TrafficRuleSystem::InteractiveBarrierStateCondition;
using Script::TrafficRuleSystem::State;
using Script::TrafficRuleSystem::StateCondition;
using Script::TrafficRuleSystem::StateEvaluator;
using Script::TrafficRuleSystem::TrafficLightVisualController;

// Drives traffic lights, stop lines and state machines frame by frame in a scene and checks what
// they show, log and decide. The cycle tests let a light run and sample its lamps by the engine
// clock; the stop-line tests switch the light off and set isGreen by hand, then move a car on and
// off a trigger volume. The state-machine tests count calls and record the order of events, and
// the barrier tests join such a state to a parking bay. Settings are mostly written before the
// first frame, because that frame starts the cycle and the condition checks. The constants are
// indices into the parallel lamp lists.
constexpr int kRed = 0, kAmber = 1, kGreen = 2;

// A light whose first lamp is chosen by the test instead of at random.
struct FixedStartLight : TrafficLightVisualController {
    int first = kRed;
    // Makes the start of the cycle predictable. A test that wants another lamp has to change first
    // before the scene runs its first frame.
    int PickFirstLamp() override { return first; }
};

// Three lamps with their on-screen copies.
template <typename Light>
Light* MakeLight(engine::World& world, std::vector<float> times) {
    // Creates each lamp and its icon as separate objects, while the light on the pole only refers
    // to them. All the lists are filled in the same order, so one index means the same lamp in
    // each of them.
    engine::GameObject* pole = world.CreateObject("TrafficLight");
    auto* light = pole->AddComponent<Light>();
    const char* names[] = {"red", "amber", "green"};
    for (const char* n : names) {
        light->trafficLight.push_back(
            world.CreateObject(std::string(n) + "Lamp")->template AddComponent<engine::MeshRenderer>());
        light->trafficLightUIPanel.push_back(
            world.CreateObject(std::string(n) + "Icon")->template AddComponent<engine::ui::Image>());
        // The picture names follow from the lamp name, for example red_on and red_off, and the
        // tests look for exactly these strings.
        light->trafficLightOn.push_back(std::string(n) + "_on");
        light->trafficLightOf.push_back(std::string(n) + "_off");
    }
    // May hold fewer than three times; one test uses that to leave a lamp without its duration.
    light->switchTime = std::move(times);
    return light;
}

// The order is red, amber, green and round again, 13 s in all. From amber the changes fall at 2, 2
// + 6 = 8 and 8 + 5 = 13 s; from red they fall at 5, 7 and 13 s. The samples sit 0.1 s to either
// side of each change, which leaves room for the length of a frame.
TEST(TrafficLightCycle, LampsFollowTheirSwitchTimesFromEitherStart) {
    struct Sample {
        // Seconds since the cycle began. Samples must be in ascending order, since the scene can
        // only step forward.
        float at;
        int lamp;
    };
    struct Case {
        int first;
        std::vector<Sample> samples;
    };
    // Switch times red 5 s, amber 2 s, green 6 s.
    const std::vector<Case> cases = {
        {kAmber,
         {{0.1f, kAmber},
          {1.9f, kAmber},
          {2.1f, kGreen},
          {7.9f, kGreen},
          {8.1f, kRed},
          {12.9f, kRed},
          {13.1f, kAmber}}},
        {kRed,
         {{0.1f, kRed},
          {4.9f, kRed},
          {5.1f, kAmber},
          {6.9f, kAmber},
          {7.1f, kGreen},
          {12.9f, kGreen},
          {13.1f, kRed}}},
    };
    for (const Case& c : cases) {
        // A new scene for each start lamp, so that no light from the previous case is still
        // running.
        LevelTestScene scene;
        auto* light = MakeLight<FixedStartLight>(scene.world, {5, 2, 6});
        light->first = c.first;
        scene.Frames(1);  // the light's first frame: the cycle starts
        // Taken after the first frame, so the sample times count from the start of the cycle and
        // not from the creation of the scene.
        const double start = engine::Time::time();
        for (const Sample& s : c.samples) {
            while (engine::Time::time() - start < s.at) scene.Frames(1);
            // Names the case and the sample in any failure below, which would otherwise show only
            // the loop's line.
            SCOPED_TRACE("first lamp " + std::to_string(c.first) + ", at " + std::to_string(s.at) + " s");
            EXPECT_EQ(light->CurrentLamp(), s.lamp);
            // The flag that the stop line reads has to change together with the visible lamp.
            EXPECT_EQ(light->isGreen, s.lamp == kGreen);
            for (std::size_t i = 0; i < 3; ++i) {
                const std::string name = i == 0 ? "red" : i == 1 ? "amber" : "green";
                const std::string& sprite = light->trafficLightUIPanel[i]->sprite;
                const auto& material = light->trafficLight[i]->drawMaterial();
                if (static_cast<int>(i) == s.lamp) {
                    EXPECT_EQ(sprite, name + "_on");
                    EXPECT_EQ(material, light->BrightLampMaterial());
                } else {
                    // Not lit: either never lit yet (as authored) or switched off.
                    EXPECT_TRUE(sprite.empty() || sprite == name + "_off") << name << ": " << sprite;
                    // Does not insist on the dark material, because a lamp that has not been lit
                    // yet still has the one it was authored with.
                    EXPECT_NE(material, light->BrightLampMaterial()) << name;
                }
            }
        }
    }
}

// With one second per lamp, 1.2 s falls inside amber's turn: red has been lit and switched off,
// and green has not come up yet.
TEST(TrafficLightCycle, ALampThatWentOutShowsTheDarkMaterialAndItsOffPicture) {
    LevelTestScene scene;
    auto* light = MakeLight<FixedStartLight>(scene.world, {1, 1, 1});
    // The two materials get clearly different emission values, 0 and 3, so the checks below can
    // tell which of them a lamp is drawn with.
    light->darkMaterial.emissionValue = 0.0f;
    light->brightMaterial.emissionColor = {1, 0, 0, 1};
    light->brightMaterial.emissionValue = 3.0f;
    scene.Seconds(1.2f);  // red went out, amber is lit
    EXPECT_EQ(light->trafficLight[kRed]->drawMaterial(), light->DarkLampMaterial());
    EXPECT_EQ(light->trafficLightUIPanel[kRed]->sprite, "red_off");
    EXPECT_EQ(light->trafficLightUIPanel[kAmber]->sprite, "amber_on");
    // Reads the value back from the material in use, which shows that the authored setting reached
    // the shader property.
    EXPECT_FLOAT_EQ(light->trafficLight[kAmber]->drawMaterial()->GetFloat("_EmissionValue"), 3.0f);
    EXPECT_EQ(light->trafficLight[kAmber]->drawMaterial()->GetColor("_EmissionColor"), glm::vec4(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(light->trafficLight[kRed]->drawMaterial()->GetFloat("_EmissionValue"), 0.0f);
}

TEST(TrafficLightCycle, ALightThatIsOffNeverLightsAndIsNeverGreen) {
    LevelTestScene scene;
    auto* light = MakeLight<FixedStartLight>(scene.world, {1, 1, 1});
    light->isTrafficOn = false;
    // Longer than the full cycle of three seconds, so a light that ran in spite of the flag would
    // have lit each lamp by now.
    scene.Seconds(4.0f);
    // -1 stands for no lamp lit.
    EXPECT_EQ(light->CurrentLamp(), -1);
    EXPECT_FALSE(light->isGreen);
    for (const auto& image : light->trafficLightUIPanel) EXPECT_TRUE(image->sprite.empty());

    // Switched off while running: the lamp that is lit finishes its time, then the light goes dark.
    auto* running = MakeLight<FixedStartLight>(scene.world, {1, 1, 1});
    // Enough frames for the cycle to start and light red, well within red's one second.
    scene.Frames(2);
    ASSERT_EQ(running->CurrentLamp(), kRed);
    running->isTrafficOn = false;
    // Takes the light past the end of red's second, where amber would normally follow.
    scene.Seconds(1.2f);
    EXPECT_EQ(running->CurrentLamp(), -1);
    EXPECT_EQ(running->trafficLightUIPanel[kRed]->sprite, "red_off");
    // An empty picture shows that amber was not lit even for a moment, since a lamp that goes out
    // is left with its off picture.
    EXPECT_TRUE(running->trafficLightUIPanel[kAmber]->sprite.empty());
}

// Checks two things about the draw: red and amber both occur and green does not, and the same seed
// gives the same sequence.
TEST(TrafficLightCycle, TheFirstLampIsRedOrAmberAtRandomAndRepeatsWithTheSeed) {
    auto firstLamps = [](std::uint32_t seed) {
        // The seed belongs to the class, not to one light, so the lights share it. It has to be
        // set before they draw their first lamp.
        TrafficLightVisualController::SeedRandom(seed);
        LevelTestScene scene;
        std::vector<TrafficLightVisualController*> lights;
        // Forty draws make it very unlikely that either lamp is missing by chance. Nine seconds
        // per lamp keeps the first one lit when it is read after a single frame.
        for (int i = 0; i < 40; ++i)
            lights.push_back(MakeLight<TrafficLightVisualController>(scene.world, {9, 9, 9}));
        scene.Frames(1);
        std::vector<int> lamps;
        for (auto* l : lights) lamps.push_back(l->CurrentLamp());
        return lamps;
    };
    const std::vector<int> lamps = firstLamps(11);
    const std::set<int> seen(lamps.begin(), lamps.end());
    // The set drops repeats, so equality shows that both lamps turned up and no other value did.
    EXPECT_EQ(seen, (std::set<int>{kRed, kAmber}));
    // Compares the whole list light by light, not just which lamps occurred.
    EXPECT_EQ(firstLamps(11), lamps);
}

TEST(TrafficLightCycle, MissingSwitchTimesLeaveTheLightDarkWithAnError) {
    LevelTestScene scene;
    // Created before the light runs, so that the error is captured.
    LogLines lines;
    // Two times for three lamps.
    auto* light = MakeLight<FixedStartLight>(scene.world, {5, 2});
    scene.Seconds(1.0f);
    EXPECT_EQ(light->CurrentLamp(), -1);
    EXPECT_FALSE(light->isGreen);
    // One error after a full second of frames: the fault is reported once and not repeated each
    // frame.
    ASSERT_EQ(lines.Errors().size(), 1u);
    EXPECT_NE(lines.Errors()[0].find("switchTime"), std::string::npos);
}

// The stop line: the car crosses it with the light held in a given phase.
class StopLineTest : public ::testing::Test, public LevelTestScene {
protected:
    // Builds a stop line under a junction that carries the rules manager, with a trigger six wide,
    // three high and one deep at the origin. The closing frame lets the components start before a
    // test moves the car.
    StopLineTest() {
        light = MakeLight<FixedStartLight>(world, {1, 1, 1});
        light->isTrafficOn = false;  // the phase is set by the test
        stretch = world.CreateObject("Junction");
        manager = stretch->AddComponent<Script::TrafficRuleSystem::RulesManager>();
        engine::GameObject* line = world.CreateObject("StopLine");
        line->transform().SetParent(&stretch->transform(), false);
        auto* volume = line->AddComponent<engine::BoxCollider>();
        volume->SetSize({6, 3, 1});
        // A trigger reports the car without blocking it, so the car can stand inside the line.
        volume->SetIsTrigger(true);
        stopLine = line->AddComponent<BuildInRuleChecker>();
        stopLine->colliderTag = {"Player"};
        stopLine->rulesToFollow = "Stop at red light";
        stopLine->trafficLightVisualController = light;
        // Notes whether the violation flag was already up when the line's own event fired; the
        // order test depends on this entry.
        stopLine->onRuleViolationEvent.AddListener([this] {
            log.push_back(std::string("violationEvent:") + (flag->HasViolatedARule() ? "flag" : "noFlag"));
        });
        Frames(1);
    }
    // Moves the car onto the line and steps until the line has seen it (at most one second).
    bool Enter() {
        // Returns false if the line has not begun its check within the second, so callers assert
        // the result before they look at the outcome.
        car.MoveTo({0, 0, 0});
        return StepUntil([this] { return stopLine->_check; }, 1.0f);
    }
    void Leave() {
        // Far outside the volume, which is only one unit deep; the extra frames give the line time
        // to notice the exit.
        car.MoveTo({0, 0, 30});
        Frames(6);
    }
    bool Failed() const { return flag->HasViolatedARule(); }

    FixedStartLight* light = nullptr;
    engine::GameObject* stretch = nullptr;
    Script::TrafficRuleSystem::RulesManager* manager = nullptr;
    BuildInRuleChecker* stopLine = nullptr;
    // Built after the scene base class, whose world it needs, and before the constructor body. It
    // starts 30 units short of the line, so it is not inside the volume when that appears.
    TestCar car{world, {0, 0, -30}};
};

// Fixes the order of a failure. The level is already marked as failed when the rule listeners and
// the line's own event run, but the violation flag is not up yet; it is up by the time Enter
// returns.
TEST_F(StopLineTest, CrossingOnRedFailsInTheFrameOfEntryInOrder) {
    // Called before the listener below is added, so the recorder's rule entry comes ahead of
    // ruleSees in the expected log.
    RecordEvents();
    hub->OnTrafficRule().AddListener([this](std::string, ETrafficRuleState) {
        log.push_back(
            std::string("ruleSees:") +
            (outcome->gamePlayData.GameState == EGameState::LevelFailed ? "levelFailed" : "neutral") + ":" +
            (flag->HasViolatedARule() ? "flag" : "noFlag"));
    });
    light->isGreen = false;
    ASSERT_TRUE(Enter());
    EXPECT_TRUE(Failed());
    EXPECT_EQ(log, (std::vector<std::string>{"instant:failed", "failed:Stop at red light", "finish:failed",
                                             "rule:Stop at red light:failed", "ruleSees:levelFailed:noFlag",
                                             "violationEvent:noFlag"}));
    EXPECT_EQ(outcome->gamePlayData.GameState, EGameState::LevelFailed);

    // Standing on the line: the watch has ended, no second failure.
    log.clear();
    // The car stays inside on red for thirty more frames, which would fill the log again if the
    // line still watched.
    Frames(30);
    EXPECT_TRUE(log.empty());
}

// What counts is the whole stay on the line, not just the entry: a light that turns while the car
// is inside still fails it, and one that turns after the exit does not.
TEST_F(StopLineTest, ThePhaseAtTheCrossingDecides) {
    struct Case {
        const char* name;
        bool greenOnEntry;
        bool turnsWhileInside;
        bool turnsAfterLeaving;
        bool fails;
    };
    const std::vector<Case> cases = {
        {"entered on red", false, false, false, true},
        {"entered and left on green", true, false, false, false},
        {"on the line when the light turns", true, true, false, true},
        {"light turns after leaving", true, false, true, false},
    };
    for (const Case& c : cases) {
        // Each case needs its own scene, because a failure leaves the flag and the level outcome
        // changed.
        LevelTestScene scene;
        auto* l = MakeLight<FixedStartLight>(scene.world, {1, 1, 1});
        l->isTrafficOn = false;
        l->isGreen = c.greenOnEntry;
        engine::GameObject* line = scene.world.CreateObject("StopLine");
        auto* volume = line->AddComponent<engine::BoxCollider>();
        volume->SetSize({6, 3, 1});
        volume->SetIsTrigger(true);
        auto* zone = line->AddComponent<BuildInRuleChecker>();
        zone->colliderTag = {"Player"};
        zone->trafficLightVisualController = l;
        // Starts on the line instead of driving onto it, so entry is noticed in the first steps.
        TestCar driver(scene.world, {0, 0, 0});
        ASSERT_TRUE(scene.StepUntil([zone] { return zone->_check; }, 1.0f)) << c.name;
        // Spends some frames inside on the entry phase, so the turn below happens clearly during
        // the stay.
        scene.Frames(3);
        if (c.turnsWhileInside) l->isGreen = false;
        scene.Frames(3);
        driver.MoveTo({0, 0, 30});
        scene.Frames(6);
        // Leaving ends the check in each case, whether the crossing failed or not.
        EXPECT_FALSE(zone->_check) << c.name;
        if (c.turnsAfterLeaving) l->isGreen = false;
        scene.Frames(6);
        EXPECT_EQ(scene.flag->HasViolatedARule(), c.fails) << c.name;
        // The flag and the level outcome are separate records and have to agree.
        EXPECT_EQ(scene.outcome->gamePlayData.GameState == EGameState::LevelFailed, c.fails) << c.name;
    }
}

// Detaching the line takes it out of the junction that holds the manager, and clearing the pointer
// removes the reference it may already have.
TEST_F(StopLineTest, AStopLineWithoutARuleManagerStillFailsWithItsNotice) {
    stopLine->gameObject().transform().SetParent(nullptr);
    stopLine->myRulesManager = nullptr;
    RecordEvents();
    light->isGreen = false;
    ASSERT_TRUE(Enter());
    EXPECT_TRUE(Failed());
    // One entry fewer than in the order test, because the ruleSees listener is not added here; the
    // notice is therefore at index 3.
    EXPECT_EQ(log.size(), 5u);
    EXPECT_EQ(log[3], "rule:Stop at red light:failed");
}

// Crosses three times: a failure on red, then after the reset a clean pass on green, and a second
// failure on red. The green pass shows that the reset leaves no failure behind, and the last one
// shows that the line is watching again.
TEST_F(StopLineTest, AfterAContinueTheLineWatchesTheNextCrossing) {
    light->isGreen = false;
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(Failed());
    Leave();
    events->ResetToCheckPoint();
    // Both of the line's own flags are cleared within the reset call, before any frame has run.
    EXPECT_FALSE(stopLine->_check);
    EXPECT_FALSE(stopLine->_startChecking);
    Frames(3);  // the violation flag clears one physics step later
    ASSERT_FALSE(Failed());

    light->isGreen = true;
    ASSERT_TRUE(Enter());
    // Leaving clears _check, so the next Enter waits for a new entry and does not see the old one.
    Leave();
    EXPECT_FALSE(Failed());
    light->isGreen = false;
    ASSERT_TRUE(Enter());
    EXPECT_TRUE(Failed());
}

TEST_F(StopLineTest, AnotherViolationEndsTheWatch) {
    light->isGreen = true;
    ASSERT_TRUE(Enter());
    flag->SetHasViolatedARule(true);  // a rule elsewhere was broken
    // Gives the line time to see the flag while the light is still green. If the light turned
    // first, the line would fail the car itself.
    Frames(2);
    light->isGreen = false;
    // Recording starts after the foreign violation, so the log can contain only what the stop line
    // adds.
    RecordEvents();
    Frames(10);
    EXPECT_TRUE(log.empty());
}

// The task state machine.
struct Switch : StateCondition {
    bool holds = true;
    int checks = 0;
    // Counts the call whatever the answer is, so a test can tell a condition that was skipped from
    // one that was false.
    bool ConditionChecker() override {
        ++checks;
        return holds;
    }
};

// Records the calls made by the state machine. The times of the updates are kept, not just their
// number, so the intervals can be checked.
struct CountingState : State {
    std::vector<double> updates;
    int firsts = 0, lasts = 0;
    void FirstCall() override { ++firsts; }
    void UpdateCall() override { updates.push_back(engine::Time::time()); }
    void LastCall() override { ++lasts; }
};

class StateMachineTest : public ::testing::Test, public LevelTestScene {
protected:
    // Sets up one state that has no conditions and is allowed to run. Tests change the settings
    // before their first frame; the log receives the events, while the counters receive the
    // virtual calls.
    StateMachineTest() {
        engine::GameObject* g = world.CreateObject("Barrier");
        state = g->AddComponent<CountingState>();
        state->checkCondition = true;
        state->checkWaitTime = 0.5f;
        state->onFirstCallEvent.AddListener([this] { log.push_back("first"); });
        state->onLastCallEvent.AddListener([this] { log.push_back("last"); });
        evaluator = g->AddComponent<StateEvaluator>();
        evaluator->states = {state};
        // The evaluator has its own switch, apart from the state's checkCondition, and both are
        // needed for the state to start.
        evaluator->stateEvaluator = true;
    }
    CountingState* state = nullptr;
    StateEvaluator* evaluator = nullptr;
};

// An empty list of conditions counts as satisfied. The second frame shows that starting is a
// single event and does not repeat.
TEST_F(StateMachineTest, AStateWithoutConditionsStartsAtOnce) {
    Frames(2);
    EXPECT_TRUE(state->AllConditionSatisfied());
    EXPECT_TRUE(state->IsRunning());
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    EXPECT_EQ(state->firsts, 1);
}

TEST_F(StateMachineTest, UpdatesComeAfterTheFirstDelayThenAtTheirInterval) {
    // The first number is the delay before the first update, and the second is the interval after
    // it.
    state->checkStateCallDurationWaitTime = {1.0f, 1.0f};
    Frames(1);
    ASSERT_TRUE(state->IsRunning());
    const double start = engine::Time::time();
    Seconds(3.5f);
    // With a delay and interval of 1 s, the updates fall at 1, 2 and 3 s; the fourth would come at
    // 4 s, after the 3.5 s have passed.
    ASSERT_EQ(state->updates.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(state->updates[i] - start, 1.0 + static_cast<double>(i), 0.02);
}

TEST_F(StateMachineTest, AStateWhoseConditionsStopHoldingStopsOnceAndCanStartAgain) {
    auto* sw = state->gameObject().AddComponent<Switch>();
    auto* other = state->gameObject().AddComponent<Switch>();
    // Two conditions, of which only the first will change, so the second shows whether checking
    // goes on after a false answer.
    state->condition = {sw, other};
    Frames(2);
    ASSERT_TRUE(state->IsRunning());

    sw->holds = false;
    const int checksBefore = other->checks;
    // Just over the check interval of 0.5 s, so one more check is certain to have happened.
    Seconds(0.6f);
    EXPECT_FALSE(state->IsRunning());
    EXPECT_GT(other->checks, checksBefore);  // every condition is evaluated, also after a false one
    // Several further checks find the condition still false; the last call must not come again.
    Seconds(2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(state->lasts, 1);

    const std::size_t updates = state->updates.size();
    Seconds(2.0f);
    EXPECT_EQ(state->updates.size(), updates);  // a stopped state gets no updates

    // The checks go on while the state is stopped, which is what lets it notice the change and
    // start a second time.
    sw->holds = true;
    Seconds(0.6f);
    EXPECT_TRUE(state->IsRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last", "first"}));
}

TEST_F(StateMachineTest, ConditionsAreCheckedEveryCheckWaitTime) {
    auto* sw = state->gameObject().AddComponent<Switch>();
    state->condition = {sw};
    state->checkWaitTime = 1.0f;
    // The first check happens in this frame; the three that follow fall within the 3.1 s.
    Frames(1);
    Seconds(3.1f);
    EXPECT_EQ(sw->checks, 4);  // at 0, 1, 2 and 3 s
}

// Turns off one switch at a time: first the state's check, then the evaluator.
TEST_F(StateMachineTest, WithoutTheCheckOrTheEvaluatorNothingStarts) {
    state->checkCondition = false;
    Seconds(1.0f);
    EXPECT_FALSE(state->AllConditionSatisfied());
    EXPECT_FALSE(state->IsRunning());
    // The check ended for good: setting the flag later does not bring it back.
    state->checkCondition = true;
    Seconds(1.0f);
    EXPECT_FALSE(state->AllConditionSatisfied());

    LevelTestScene scene;
    auto* idle = scene.world.CreateObject("Idle")->AddComponent<CountingState>();
    idle->checkCondition = true;
    // Its stateEvaluator flag is left at the default. The conditions are still found to be
    // satisfied, but nothing starts the state.
    auto* ev = idle->gameObject().AddComponent<StateEvaluator>();
    ev->states = {idle};
    scene.Seconds(1.0f);
    EXPECT_TRUE(idle->AllConditionSatisfied());
    EXPECT_FALSE(idle->IsRunning());
}

TEST_F(StateMachineTest, AMissingConditionNeverHoldsAndIsReportedOnce) {
    LogLines lines;
    state->condition = {nullptr};
    // Covers several check intervals, so one error means that the later checks stay silent.
    Seconds(2.0f);
    EXPECT_FALSE(state->IsRunning());
    EXPECT_EQ(lines.Errors().size(), 1u);
}

TEST(BarrierAfterBay, TheBarrierOpensOnceItsBayIsFinishedAndStaysOpenAfterAContinue) {
    LevelTestScene scene;
    TestBay bay(scene.world, "Bay", {0, 0, 0}, 1);
    TestCar car(scene.world, {0, 0, -30});
    engine::GameObject* arm = scene.world.CreateObject("BarrierArm");
    engine::GameObject* barrier = scene.world.CreateObject("Barrier");
    auto* condition = barrier->AddComponent<InteractiveBarrierStateCondition>();
    condition->checkCondition = true;
    condition->myParkingPoint = bay.bay;
    auto* state = barrier->AddComponent<BarrierState>();
    state->condition = {condition};
    state->checkCondition = true;
    state->checkWaitTime = 0.5f;
    // An inactive arm object stands for an open barrier, so the assertions below read the arm's
    // active flag.
    state->onFirstCallEvent.AddListener([arm] { arm->SetActive(false); });  // the arm lifts
    state->onLastCallEvent.AddListener([arm] { arm->SetActive(true); });
    auto* evaluator = barrier->AddComponent<StateEvaluator>();
    evaluator->states = {state};
    evaluator->stateEvaluator = true;

    // The bay is not finished, so several checks pass and the barrier has to stay closed.
    scene.Seconds(2.0f);
    EXPECT_TRUE(arm->activeSelf());
    EXPECT_FALSE(state->IsRunning());

    car.MoveTo({0, 0, 0});
    ASSERT_TRUE(scene.StepUntil([&] { return bay.bay->IsParkedFinished(); }, 1.0f));
    // The limit of 0.6 s is the check interval of 0.5 s with a little to spare, since the finished
    // bay is noticed only at the next check.
    EXPECT_TRUE(scene.StepUntil([&] { return !arm->activeSelf(); }, 0.6f))
        << "opens within the check interval";

    // After the reset, two seconds allow several more checks, any of which would close the barrier
    // if the bay no longer counted as finished.
    scene.events->ResetToCheckPoint();
    scene.Seconds(2.0f);
    EXPECT_FALSE(arm->activeSelf());
    EXPECT_TRUE(state->IsRunning());
}

// The checker is called directly, without a state or frames. Even with checkCondition false, a
// missing bay does not count as a condition that holds, and the second call adds no second error.
TEST(BarrierAfterBay, AConditionWithoutItsBayNeverHolds) {
    LevelTestScene scene;
    LogLines lines;
    auto* condition = scene.world.CreateObject("Barrier")->AddComponent<InteractiveBarrierStateCondition>();
    condition->checkCondition = false;
    EXPECT_FALSE(condition->ConditionChecker());
    EXPECT_FALSE(condition->ConditionChecker());
    EXPECT_EQ(lines.Errors().size(), 1u);
}

// Checks wiring only: no frame is run, so the values read back are the authored ones and not the
// result of any cycle or check.
TEST(TrafficLightContent, LightStopLineAndBarrierAreAuthoredFromContent) {
    LevelTestScene scene;
    // Components refer to others by id. The lamp list names the same object three times and must
    // still give three entries.
    const engine::Json objects = engine::Json::parse(R"([
      {"id": "red", "name": "Red", "components": [{"type": "MeshRenderer", "mesh": "box"}]},
      {"id": "icon", "name": "Icon", "components": [{"type": "Image"}]},
      {"id": "light", "name": "Light", "components": [
         {"type": "TrafficLightVisualController", "id": "light.ctl", "trafficLight": ["red", "red", "red"],
          "trafficLightUIPanel": ["icon"], "trafficLightOn": ["r_on"], "trafficLightOf": ["r_off"],
          "darkMaterial": {"color": [0.1, 0, 0, 1], "emissionValue": 0},
          "brightMaterial": {"color": [1, 0, 0, 1], "emissionColor": [1, 0, 0, 1], "emissionValue": 2},
          "isTrafficOn": false, "switchTime": [5, 2, 6]}]},
      {"id": "line", "name": "Line", "components": [
         {"type": "BuildInRuleChecker", "trafficLightVisualController": "light.ctl", "colliderTag": ["Player"],
          "rulesToFollow": "RED_LIGHT"}]},
      {"id": "barrier", "name": "Barrier", "components": [
         {"type": "InteractiveBarrierStateCondition", "id": "barrier.cond", "checkCondition": true},
         {"type": "BarrierState", "id": "barrier.state", "condition": ["barrier.cond"], "checkWaitTime": 0.25,
          "checkStateCallDurationWaitTime": [2, 3], "checkCondition": true,
          "onFirstCallEvent": [{"target": "red", "action": "SetActive", "value": false}]},
         {"type": "StateEvaluator", "states": ["barrier.state"], "stateEvaluator": true}]}])");
    engine::LoadContext ctx("test.json");
    ASSERT_TRUE(engine::Content::BuildObjects(objects, scene.world, scene.world.activeScene(), ctx));
    // Asserted before the lookups, because a reference that was not resolved would make the checks
    // below misleading.
    ASSERT_TRUE(ctx.ok()) << ctx.errors().front();
    auto* light = scene.world.Find("Light")->GetComponent<TrafficLightVisualController>();
    EXPECT_EQ(light->trafficLight.size(), 3u);
    EXPECT_EQ(light->switchTime, (std::vector<float>{5, 2, 6}));
    EXPECT_FALSE(light->isTrafficOn);
    EXPECT_FLOAT_EQ(light->brightMaterial.emissionValue, 2.0f);
    EXPECT_EQ(light->darkMaterial.color, glm::vec4(0.1f, 0, 0, 1));
    EXPECT_EQ(light->trafficLightOn, std::vector<std::string>{"r_on"});
    auto* line = scene.world.Find("Line")->GetComponent<BuildInRuleChecker>();
    // The stop line must point at the very component whose id the JSON names, not at a copy.
    EXPECT_EQ(line->trafficLightVisualController.Get(), light);
    EXPECT_EQ(line->rulesToFollow, "RED_LIGHT");
    auto* state = scene.world.Find("Barrier")->GetComponent<BarrierState>();
    EXPECT_FLOAT_EQ(state->checkWaitTime, 0.25f);
    EXPECT_EQ(state->checkStateCallDurationWaitTime, glm::vec2(2, 3));
    ASSERT_EQ(state->condition.size(), 1u);
    // The SetActive action is kept as a binding and has not been carried out, since the state was
    // never started.
    EXPECT_EQ(state->onFirstCallEvent.bindings().size(), 1u);
    EXPECT_TRUE(scene.world.Find("Barrier")->GetComponent<StateEvaluator>()->stateEvaluator);
}

}  // namespace
