// The level clock and the stars: thresholds and their boundaries, the allowance of the built
// layout, the clock stopping inside the course-complete call before the success events read the
// result, and what failure, reset and disabling leave alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "core/GlobalVariable.h"
#include "core/ILevelIdSource.h"
#include "engine/core/World.h"
#include "progression/StarSystemHandler.h"
#include "progression/StarSystemInformationGiver.h"
#include "tests/engine/prefs/LogLines.h"

namespace {

using Script::LicenseLevel::StarSystemHandler;
using Script::LicenseLevel::StarSystemInformationGiver;

// A fixed step makes times a matter of counting frames: 60 frames are one second.
constexpr float kFrame = 1.0f / 60;

// Tells the clock which layout was built; changing the number before the completion selects other
// limits.
struct FakeLevelSetter : engine::Component, ILevelIdSource {
    int receivedLevelID = 0;
    int GetReceivedLevelID() const override { return receivedLevelID; }
};

class StarSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* services = world.CreateObject("LevelServices");
        outcome = services->AddComponent<GlobalTrafficRuleEventHandler>();
        events = services->AddComponent<GameEvent>();
        flags = services->AddComponent<GlobalVariable>();
        levelSetter = services->AddComponent<FakeLevelSetter>();
        stars = world.CreateObject("StarSystem")->AddComponent<StarSystemHandler>();
        // Layout 0: allowance 0.5 x 2 + 0.25 = 1.25 s; layout 1: 0.5 x 0 + 10 = 10 s.
        layout0 = AddLayout(0, 2, 0.25f, {60, 40, 20});
        layout1 = AddLayout(1, 0, 10.0f, {30, 20, 10});
    }

    StarSystemInformationGiver* AddLayout(int id, int parking, float outer, glm::vec3 frame) {
        auto* g =
            world.CreateObject("Level" + std::to_string(id))->AddComponent<StarSystemInformationGiver>();
        g->id = id;
        g->numberOfParking = parking;
        g->outerOffset = outer;
        g->timerFrame = frame;
        // The handler searches this list by id, so a layout that is not added here does not exist
        // for the clock.
        stars->starSystemInformation.emplace_back(g);
        return g;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // What the course-complete road does: the calculation, then the success events.
    void CompleteCourse(int levelId) {
        events->OnLevelCompleteCall(levelId);
        outcome->OnLevelSuccessCall();
    }

    engine::World world;
    GlobalTrafficRuleEventHandler* outcome = nullptr;
    GameEvent* events = nullptr;
    GlobalVariable* flags = nullptr;
    FakeLevelSetter* levelSetter = nullptr;
    StarSystemHandler* stars = nullptr;
    StarSystemInformationGiver* layout0 = nullptr;
    StarSystemInformationGiver* layout1 = nullptr;
};

// The limits are inclusive upper bounds. With 60, 40 and 20, a time of 60.01 earns nothing, 60
// earns one star, 40 two and 20 three. A negative time, possible once the allowance is subtracted,
// also earns three.
TEST_F(StarSystemTest, StarsFollowTheLimitsAndEachLimitItselfStillEarnsItsStar) {
    struct Case {
        float t;
        int stars;
    };
    const std::vector<Case> cases = {{60.5f, 0},  {60.01f, 0}, {60.0f, 1}, {40.01f, 1}, {40.0f, 2},
                                     {20.01f, 2}, {20.0f, 3},  {0.0f, 3},  {-3.0f, 3}};
    for (const Case& c : cases) {
        stars->currentTime = c.t;
        // Called directly, so no allowance is taken off and currentTime is compared as it stands.
        stars->CalculateStar(*layout0);
        EXPECT_EQ(outcome->gamePlayData.NumberOfStars, c.stars) << c.t;
        EXPECT_EQ(stars->receivedStars, c.stars) << c.t;
    }
}

TEST_F(StarSystemTest, AnyViolationGivesNoStarsWhateverTheTime) {
    flags->SetHasViolatedARule(true);
    // One second would earn three stars on this layout, so the zero can only come from the flag.
    stars->currentTime = 1.0f;
    stars->CalculateStar(*layout0);
    EXPECT_EQ(outcome->gamePlayData.NumberOfStars, 0);
}

TEST_F(StarSystemTest, TheAllowanceIsComputedOnTheFirstFrame) {
    // Nothing is computed when the fields are set; a reader that comes before the first frame gets
    // zero.
    EXPECT_EQ(layout0->Offset(), 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(layout0->Offset(), 1.25f);
    EXPECT_FLOAT_EQ(layout1->Offset(), 10.0f);
}

TEST_F(StarSystemTest, CompletionStopsTheClockAndWritesTheResultBeforeTheSuccessEvents) {
    std::vector<std::string> order;
    events->onLevelCompleteEvent.Add([&](int id) {
        // The star count is read inside the listener, which proves it is already written when the
        // complete event fires and not merely by the time the test looks.
        order.push_back("complete " + std::to_string(id) + " stars " +
                        std::to_string(outcome->gamePlayData.NumberOfStars));
    });
    outcome->onLevelSuccessEvent.Add([&] { order.push_back("success"); });

    Frames(120);  // 2 s
    EXPECT_TRUE(stars->timer);
    EXPECT_NEAR(stars->currentTime, 2.0f, 1e-4f);
    CompleteCourse(0);

    EXPECT_EQ(order, (std::vector<std::string>{"complete 0 stars 3", "success"}));
    // 2 s played less the 1.25 s allowance of layout 0. The clock's own time is replaced by the
    // reduced value too.
    EXPECT_NEAR(outcome->gamePlayData.TimeTakenToFinish, 0.75f, 1e-4f);
    EXPECT_NEAR(stars->currentTime, 0.75f, 1e-4f);
    EXPECT_FALSE(stars->timer);
    EXPECT_FALSE(stars->_cTimerRoutine);
    // Another second of frames must not move a stopped clock.
    Frames(60);
    EXPECT_NEAR(stars->currentTime, 0.75f, 1e-4f);
}

TEST_F(StarSystemTest, TheBuiltLayoutDecidesAllowanceAndLimits) {
    levelSetter->receivedLevelID = 1;
    // 15 s lies between layout 1's limits of 10 and 20, hence two stars.
    Frames(60 * 25);    // 25 s, less the 10 s allowance of layout 1: 15 s -> 2 stars there (3 on layout 0)
    CompleteCourse(5);  // the id handed to the calculation is not what picks the layout
    EXPECT_EQ(stars->receivedLevelID, 1);
    EXPECT_NEAR(outcome->gamePlayData.TimeTakenToFinish, 15.0f, 1e-2f);
    EXPECT_EQ(outcome->gamePlayData.NumberOfStars, 2);
}

TEST_F(StarSystemTest, WithoutAMatchingLayoutTheResultIsLeftAsItWasButTheChainGoesOn) {
    levelSetter->receivedLevelID = 7;
    // Marker values that no calculation here would produce by chance, so a write to either field
    // would show.
    outcome->gamePlayData.TimeTakenToFinish = 99.0f;
    outcome->gamePlayData.NumberOfStars = 2;
    int completed = 0;
    events->onLevelCompleteEvent.Add([&](int) { ++completed; });
    Frames(30);
    CompleteCourse(7);
    // A missing layout must not block the complete event, or the level could not end.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(outcome->gamePlayData.TimeTakenToFinish, 99.0f);
    EXPECT_EQ(outcome->gamePlayData.NumberOfStars, 2);
    EXPECT_FALSE(stars->timer);
}

TEST_F(StarSystemTest, FailureAndResetToCheckpointLeaveTheClockRunning) {
    Frames(60);
    outcome->OnLevelFailedCall("You hit an obstacle");
    flags->SetHasViolatedARule(true);
    events->ResetToCheckPoint();
    // The second half brings the clock to 2 s in total. If the failure or the reset had stopped or
    // zeroed it, the time would be shorter.
    Frames(60);
    EXPECT_TRUE(stars->timer);
    EXPECT_NEAR(stars->currentTime, 2.0f, 1e-4f);
    // The flag was cleared one physics step after the reset, so the completion earns stars again.
    CompleteCourse(0);
    EXPECT_EQ(outcome->gamePlayData.NumberOfStars, 3);
}

TEST_F(StarSystemTest, ADisabledClockIsNoLongerTheCalculator) {
    int completed = 0;
    events->onLevelCompleteEvent.Add([&](int) { ++completed; });
    Frames(1);
    // Disabling takes the handler off the calculation event. Without a calculator the completion
    // call does not raise the complete event, as the zero below shows.
    stars->SetEnabled(false);
    CompleteCourse(0);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(events->calculateLevelComplete.HasListeners());
}

TEST_F(StarSystemTest, ResetZeroesTheClock) {
    Frames(30);
    stars->Reset();
    EXPECT_EQ(stars->currentTime, 0.0f);
    // Half a second and not a full one: the reset zeroes the time but leaves the clock running.
    Frames(30);
    EXPECT_NEAR(stars->currentTime, 0.5f, 1e-4f);
}

TEST(StarSystemSetUp, MisorderedLimitsAreReported) {
    engine::World world;
    LogLines log;
    auto* g = world.CreateObject("Level")->AddComponent<StarSystemInformationGiver>();
    // The limits must fall from x to z, since x is the slowest time that still earns a star. The
    // wrong order is reported on the first step, not when the field is set.
    g->timerFrame = {20, 40, 60};
    world.Step(kFrame);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("x > y > z"), std::string::npos);
}

}  // namespace
