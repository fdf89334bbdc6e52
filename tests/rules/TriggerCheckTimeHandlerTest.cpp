// The timed compulsory stop: the countdown notices frame by frame, "GO" and the finish, leaving
// early, the violation flag, re-entry, and reset to checkpoint.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/Reflection.h"
#include "rules/TriggerCheckTimeHandler.h"
#include "tests/rules/RuleLevelScene.h"

namespace {

using namespace Script::TrafficRuleSystem;

// Drives a timed stop zone with a simulated car and checks what the player is told and when the
// stop finishes. The fixture builds one zone with an eight second wait, then records each notice
// the hub raises, with its game time, and counts the finish events. Tests move the car in or away,
// let game time run, and read those records, so the order of steps matters: clearing the records
// drops notices raised by earlier steps. A last test without the fixture loads the same component
// from JSON.
class TriggerCheckTimeHandlerTest : public rule_zone_test::RuleLevelScene {
protected:
    struct Stop {
        std::string text;
        ETrafficRuleState state;
        float seconds;
        double at;  // game time
    };

    // The listeners are attached before a test moves the car, so the first notice on entry is
    // captured. waitTime is the running value and maxWaitTime the value a reset restores, which is
    // why both start at 8.
    TriggerCheckTimeHandlerTest() {
        zone = Volume("StopZone", kZoneAt)->AddComponent<TriggerCheckTimeHandler>();
        zone->playerTag = "Player";
        zone->waitTime = zone->maxWaitTime = 8.0f;
        barrier = world.CreateObject("Barrier");
        zone->objectToChangeState = barrier;
        zone->OnTimeFinish.AddListener([this] { ++finished; });
        hub->OnStop().AddListener([this](const std::string& text, ETrafficRuleState state, float seconds) {
            stops.push_back({text, state, seconds, world.time()});
        });
    }

    // The texts shown, each run of equal consecutive texts once.
    std::vector<std::string> Runs() const {
        // The countdown raises a notice frame after frame, so "5", "5", "4" becomes "5", "4". A
        // text that comes back after a different one is listed again.
        std::vector<std::string> out;
        for (const Stop& s : stops)
            if (out.empty() || out.back() != s.text) out.push_back(s.text);
        return out;
    }
    // The pointer goes into stops, so it is valid only until the next notice is recorded or the
    // list is cleared. It is null when the text was never shown.
    const Stop* FirstWith(const std::string& text) const {
        for (const Stop& s : stops)
            if (s.text == text) return &s;
        return nullptr;
    }

    static constexpr glm::vec3 kZoneAt{0, 0, 0};
    TriggerCheckTimeHandler* zone = nullptr;
    engine::GameObject* barrier = nullptr;
    int finished = 0;
    std::vector<Stop> stops;
};

TEST_F(TriggerCheckTimeHandlerTest, AnEightSecondStopCountsFiveDownToOneThenSaysGo) {
    PlaceCar(kZoneAt);
    ASSERT_FALSE(stops.empty());
    const double entered = stops.front().at;
    // Nine seconds run past the eight second wait, so a notice raised after GO would also be
    // recorded.
    Seconds(9);

    EXPECT_EQ(Runs(),
              (std::vector<std::string>{"Wait Until 5 Second", "Wait Until 4 Second", "Wait Until 3 Second",
                                        "Wait Until 2 Second", "Wait Until 1 Second", "GO"}));
    for (const Stop& s : stops) {
        EXPECT_EQ(s.state, ETrafficRuleState::TrafficRuleSuccess) << s.text;
        // The countdown notices carry the full wait of 8 as their duration, not the time left,
        // while GO carries 1.
        EXPECT_FLOAT_EQ(s.seconds, s.text == "GO" ? 1.0f : 8.0f) << s.text;
    }
    // 4 shows once the remaining time rounds to 4 (below 4.5 s left), 1 from a rounded 1 down to 0.
    const double tolerance = 2.5 / 60;
    // The shown number is capped at 5, so 5 stays up for 8 - 4.5 = 3.5 seconds. The tolerance is
    // two and a half frames at 60 per second, about 0.04 seconds.
    EXPECT_NEAR(FirstWith("Wait Until 4 Second")->at - entered, 3.5, tolerance);
    // 1 appears when 1.5 seconds are left, and 8 - 1.5 = 6.5.
    EXPECT_NEAR(FirstWith("Wait Until 1 Second")->at - entered, 6.5, tolerance);
    EXPECT_NEAR(FirstWith("GO")->at - entered, 8.0, tolerance);
    EXPECT_EQ(stops.back().text, "GO") << "nothing after GO";
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(barrier->activeSelf());
    EXPECT_FLOAT_EQ(zone->waitTime, 0.0f) << "pinned at zero";
}

TEST_F(TriggerCheckTimeHandlerTest, NoWaitSaysGoAtOnce) {
    // maxWaitTime stays at 8, so this shows that the running waitTime alone decides whether there
    // is anything to count.
    zone->waitTime = 0;
    PlaceCar(kZoneAt);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].text, "GO");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(barrier->activeSelf());
}

TEST_F(TriggerCheckTimeHandlerTest, LeavingEarlyHidesTheNoticeButTheCountdownGoesOn) {
    PlaceCar(kZoneAt);
    Seconds(2);
    // Remembering the count limits the search below to notices raised from the exit onwards.
    const std::size_t before = stops.size();
    ParkCarAway();
    // The exit hides the notice; the running countdown shows it again the next frame.
    bool hiddenThenShown = false;
    // A hide is an empty text with zero duration. The loop compares neighbours, so it stops one
    // short of the end; writing i + 1 < size also avoids unsigned underflow on an empty list.
    for (std::size_t i = before; i + 1 < stops.size(); ++i)
        if (stops[i].text.empty() && stops[i].seconds == 0.0f && !stops[i + 1].text.empty())
            hiddenThenShown = true;
    EXPECT_TRUE(hiddenThenShown);
    // 2 + 6.2 = 8.2 seconds, just past the eight second wait.
    Seconds(6.2);
    EXPECT_EQ(finished, 1) << "the countdown carried on outside the zone";
}

TEST_F(TriggerCheckTimeHandlerTest, AfterAViolationTheCountdownEndsSilently) {
    PlaceCar(kZoneAt);
    Seconds(1);
    flag->SetHasViolatedARule(true);
    const std::size_t before = stops.size();
    // With the second already spent this makes ten seconds, so GO and the finish would have come
    // if the violation flag had not suppressed them.
    Seconds(9);
    EXPECT_EQ(stops.size(), before);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(barrier->activeSelf());
}

TEST_F(TriggerCheckTimeHandlerTest, TheCountdownRunsOncePerLevelAndOtherTagsDoNotStartIt) {
    engine::GameObject* truck = world.CreateObject("Truck");
    truck->SetTag("Traffic");
    // Kinematic keeps physics forces from moving the truck. It has a collider and body like a
    // vehicle, so the tag is what must keep the countdown from starting.
    truck->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    truck->AddComponent<engine::BoxCollider>();
    Frames(2);
    EXPECT_TRUE(stops.empty());

    PlaceCar(kZoneAt);
    Seconds(8.5);
    ASSERT_EQ(finished, 1);
    ParkCarAway();
    // Cleared after the car has left, so a hide notice from the exit is not mistaken for a
    // restarted countdown.
    stops.clear();
    PlaceCar(kZoneAt);
    Seconds(1);
    EXPECT_TRUE(stops.empty()) << "re-entry after the finish starts nothing";
    EXPECT_EQ(finished, 1);
}

TEST_F(TriggerCheckTimeHandlerTest, ResetRearmsTheStop) {
    engine::GameObject* toDisable = world.CreateObject("OpenBarrierArm");
    engine::GameObject* toEnable = world.CreateObject("ClosedBarrierArm");
    // Each object starts in the opposite state to the one the reset should give it, so both
    // changes are visible.
    toEnable->SetActive(false);
    zone->OnTimeFinishResetItemToDisable = {toDisable};
    zone->OnTimeFinishResetItemToEnable = {toEnable};
    PlaceCar(kZoneAt);
    Seconds(8.5);
    ASSERT_EQ(finished, 1);
    ParkCarAway();
    stops.clear();

    events->ResetToCheckPoint();
    // The finished countdown left waitTime at 0; the reset refills it from maxWaitTime.
    EXPECT_FLOAT_EQ(zone->waitTime, 8.0f);
    EXPECT_EQ(zone->counterTime, 0);
    EXPECT_FALSE(zone->_isInside);
    EXPECT_FALSE(toDisable->activeSelf());
    EXPECT_TRUE(toEnable->activeSelf());
    // The list was cleared just before the reset, so this single empty notice is the reset hiding
    // the display.
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].text, "");
    EXPECT_EQ(stops[0].state, ETrafficRuleState::TrafficRuleSuccess);

    Seconds(1);
    EXPECT_FLOAT_EQ(zone->waitTime, 8.0f) << "nothing counts down until the car enters again";
    PlaceCar(kZoneAt);
    EXPECT_EQ(stops.back().text, "Wait Until 5 Second");
    Seconds(8.5);
    // The counter is not cleared by the reset, so 2 means one finish before it and one after.
    EXPECT_EQ(finished, 2);
}

TEST_F(TriggerCheckTimeHandlerTest, AResetDuringTheCountdownLeavesOnlyTheNextCountdown) {
    PlaceCar(kZoneAt);
    Seconds(2);
    // The car leaves before the reset, so the later PlaceCar is a fresh entry.
    ParkCarAway();
    events->ResetToCheckPoint();
    stops.clear();
    Seconds(1);
    EXPECT_TRUE(stops.empty()) << "the interrupted countdown shows nothing more";
    PlaceCar(kZoneAt);
    Seconds(8.5);
    // Had the interrupted countdown survived, it could have added a finish of its own or used up
    // part of the new wait.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Runs().front(), "Wait Until 5 Second");
}

// waitTime and maxWaitTime get different values, 3 and 4, so that swapped fields would be noticed.
TEST(TriggerCheckTimeHandlerContent, EveryAuthoredFieldIsReadFromContent) {
    engine::World world;
    const engine::Json objects = engine::Json::parse(R"([
      {"id": "barrier", "name": "Barrier"}, {"id": "a", "name": "A"}, {"id": "b", "name": "B"},
      {"id": "stop", "name": "Stop", "components": [{"type": "TriggerCheckTimeHandler", "playerTag": "Player",
         "waitTime": 3, "maxWaitTime": 4, "objectToChangeState": "barrier",
         "OnTimeFinish": [{"target": "a", "action": "SetActive", "argument": true}],
         "OnTimeFinishResetItemToDisable": ["a"], "OnTimeFinishResetItemToEnable": ["b"],
         "waitTimeMessage": "Ruko", "timeMeasurement": "Sec"}]}])");
    engine::LoadContext ctx("test.json");
    ASSERT_TRUE(engine::Content::BuildObjects(objects, world, world.activeScene(), ctx))
        << (ctx.errors().empty() ? "" : ctx.errors().front());
    auto* z = world.Find("Stop")->GetComponent<TriggerCheckTimeHandler>();
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->playerTag, "Player");
    EXPECT_FLOAT_EQ(z->waitTime, 3);
    EXPECT_FLOAT_EQ(z->maxWaitTime, 4);
    EXPECT_EQ(z->objectToChangeState.Get(), world.Find("Barrier"));
    EXPECT_EQ(z->OnTimeFinish.bindings().size(), 1u);
    EXPECT_EQ(z->OnTimeFinishResetItemToDisable[0].Get(), world.Find("A"));
    EXPECT_EQ(z->OnTimeFinishResetItemToEnable[0].Get(), world.Find("B"));
    // The number is clamped to the range 1 to 5: 9 becomes 5 and 0 becomes 1. The authored message
    // and unit surround it.
    EXPECT_EQ(z->CountdownText(9), "Ruko 5 Sec");
    EXPECT_EQ(z->CountdownText(0), "Ruko 1 Sec");
}

}  // namespace
