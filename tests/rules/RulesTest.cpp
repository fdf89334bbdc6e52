// The six rule kinds read the telemetry exactly: a rule is kept when its test agrees with
// conditionToBeCorrect. Also: unknown comparison kinds, and the rule assets of the content.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "rules/BrakeRule.h"
#include "rules/GearRule.h"
#include "rules/OutOfBoundRule.h"
#include "rules/SideLightRule.h"
#include "rules/SpeedRule.h"
#include "rules/WrongPathRule.h"
#include "tests/engine/prefs/TempDir.h"
#include "tests/rules/TelemetryFakes.h"

namespace {

using namespace Script::TrafficRuleSystem;
using namespace rules_test;

// Builds rule objects in memory, plays vehicle states to them through one shared rig, and compares
// the verdict of EvaluateRules with the expected one. The comparison tests are tables: each row
// pairs a rule from a small factory with a Drive, and the fixture writes that Drive into the fakes
// before the rule reads them through the manager. The asset tests skip the rig and load rules
// through the asset database, whose content root is a static setting, so a test sets the root
// before it loads.
template <typename R>
std::shared_ptr<Rules> Make(bool c, std::function<void(R&)> set = nullptr) {
    auto r = std::make_shared<R>();
    r->ruleName = "rule";
    r->conditionToBeCorrect = c;
    // Runs after the common fields are set, so a callback may override them. Rules without
    // settings of their own, such as BrakeRule, pass no callback and skip this step.
    if (set) set(*r);
    return r;
}
// The settings are captured by value, and Make applies them before it returns, so the rule keeps
// nothing that refers to this call.
std::shared_ptr<Rules> Speed(ENumberType t, int speed, bool c) {
    return Make<SpeedRule>(c, [=](SpeedRule& r) {
        r.numberType = t;
        r.speed = speed;
    });
}
// Gears are plain signed numbers here: the tables use -1 for reverse, 0 for neutral and 1 for
// first gear.
std::shared_ptr<Rules> Gear(ENumberType t, int gear, bool c) {
    return Make<GearRule>(c, [=](GearRule& r) {
        r.numberType = t;
        r.gearIndex = gear;
    });
}
// With c false the rule does not simply turn round: the tables expect it to be kept when the
// opposite indicator is on, and broken with the lights off.
std::shared_ptr<Rules> Indicator(ESideLightCheck side, bool c) {
    return Make<SideLightRule>(c, [=](SideLightRule& r) { r.sideLightCheck = side; });
}

// The vehicle's state for one reading.
struct Drive {
    // Speed per hour in the fake car's unit, which stays at its KM default in these tests.
    float kmh = 0;
    // First gear, stopped, brake released and lights off is the state a row gets for whatever it
    // leaves out, so a row names just the input it is about.
    int gear = 1;
    float brake = 0;
    TurnsStates lights = TurnsStates::Off;
    bool hitObstacle = false;
};

struct Case {
    // Printed when the row fails; it is the only thing that tells one row of a table from another.
    const char* what;
    // Shared rather than unique ownership, because filling a vector from a braced list copies its
    // elements.
    std::shared_ptr<Rules> rule;
    Drive drive;
    bool kept;
};

class RulesTest : public ::testing::Test {
protected:
    // Writes all five inputs on each call, including those the row left at their defaults, so no
    // value from an earlier row reaches this one.
    bool Evaluate(const Rules& rule, const Drive& d) {
        // The fake stores metres per second, so the per-hour figure is divided by the unit's
        // factor here and has to be converted back on the reading side.
        rig.controller->SetSpeedPerHour(d.kmh);
        rig.controller->gear = d.gear;
        rig.controller->brake = d.brake;
        rig.lights->state = d.lights;
        rig.outOfBound->hasHit = d.hitObstacle;
        return rule.EvaluateRules(*rig.manager);
    }
    void Check(const std::vector<Case>& cases) {
        // EXPECT rather than ASSERT lets the remaining rows run after a failure.
        for (const Case& c : cases) EXPECT_EQ(Evaluate(*c.rule, c.drive), c.kept) << c.what;
    }

    engine::World world;
    // Must stay declared after world: members are built in declaration order, and the rig creates
    // its car object in that world.
    Rig rig{world};
};

// A rule is kept when its comparison gives the same answer as its flag. For the limit of 30 with
// flag false, 30 > 30 is false and matches, so the rule is kept; at 31 the comparison is true and
// the rule is broken.
TEST_F(RulesTest, HowTheAuthoredComparisonsReadInPractice) {
    const auto G = ENumberType::GreaterThan, L = ENumberType::LesserThan, E = ENumberType::EqualsTo;
    Check({
        {"speed > 30 must hold: at 31", Speed(G, 30, true), {.kmh = 31}, true},
        {"speed > 30 must hold: at 30", Speed(G, 30, true), {.kmh = 30}, false},
        {"speed limit 30: at 30", Speed(G, 30, false), {.kmh = 30}, true},
        {"speed limit 30: at 31", Speed(G, 30, false), {.kmh = 31}, false},
        {"standing still: at 0.4", Speed(L, 1, true), {.kmh = 0.4f}, true},
        {"standing still: at 1", Speed(L, 1, true), {.kmh = 1}, false},
        {"not in reverse: first gear", Gear(E, -1, false), {.gear = 1}, true},
        {"not in reverse: neutral", Gear(E, -1, false), {.gear = 0}, true},
        {"not in reverse: reverse", Gear(E, -1, false), {.gear = -1}, false},
        {"brake pressed: pressed", Make<BrakeRule>(true), {.brake = 0.3f}, true},
        {"brake pressed: released", Make<BrakeRule>(true), {.brake = 0}, false},
        {"left indicator: left", Indicator(ESideLightCheck::Left, true), {.lights = TurnsStates::Left}, true},
        {"left indicator: right",
         Indicator(ESideLightCheck::Left, true),
         {.lights = TurnsStates::Right},
         false},
        {"left must be false: right on",
         Indicator(ESideLightCheck::Left, false),
         {.lights = TurnsStates::Right},
         true},
        {"left must be false: left on",
         Indicator(ESideLightCheck::Left, false),
         {.lights = TurnsStates::Left},
         false},
        {"left must be false: none on",
         Indicator(ESideLightCheck::Left, false),
         {.lights = TurnsStates::Off},
         false},
    });
}

// Speeds are compared as whole numbers, with halves going to the even neighbour: 30.5 reads 30 and
// keeps the limit, while 31.5 reads 32 and breaks it. Hazard lights count as neither side, so an
// indicator rule is broken under them whichever flag it has. The wrong-path rule is kept or broken
// by its flag alone in these rows.
TEST_F(RulesTest, EdgeCases) {
    const auto G = ENumberType::GreaterThan, L = ENumberType::LesserThan, E = ENumberType::EqualsTo;
    Check({
        {"limit 30 at 30.4 (reads 30)", Speed(G, 30, false), {.kmh = 30.4f}, true},
        {"limit 30 at 30.5 (reads 30, halves to even)", Speed(G, 30, false), {.kmh = 30.5f}, true},
        {"limit 30 at 31.5 (reads 32)", Speed(G, 30, false), {.kmh = 31.5f}, false},
        {"speed = 0 at 0", Speed(E, 0, true), {.kmh = 0}, true},
        {"speed = 0 at 0.5 (reads 0)", Speed(E, 0, true), {.kmh = 0.5f}, true},
        {"speed = 0 at 0.6 (reads 1)", Speed(E, 0, true), {.kmh = 0.6f}, false},
        {"hazards, left, true",
         Indicator(ESideLightCheck::Left, true),
         {.lights = TurnsStates::Alarm},
         false},
        {"hazards, left, false",
         Indicator(ESideLightCheck::Left, false),
         {.lights = TurnsStates::Alarm},
         false},
        {"hazards, right, true",
         Indicator(ESideLightCheck::Right, true),
         {.lights = TurnsStates::Alarm},
         false},
        {"hazards, right, false",
         Indicator(ESideLightCheck::Right, false),
         {.lights = TurnsStates::Alarm},
         false},
        {"right must be false: left on",
         Indicator(ESideLightCheck::Right, false),
         {.lights = TurnsStates::Left},
         true},
        {"right must be true: right on",
         Indicator(ESideLightCheck::Right, true),
         {.lights = TurnsStates::Right},
         true},
        {"gear < 1 in neutral", Gear(L, 1, true), {.gear = 0}, true},
        {"gear < 1 in reverse", Gear(L, 1, true), {.gear = -1}, true},
        {"gear < 1 in first", Gear(L, 1, true), {.gear = 1}, false},
        {"gear > 2 in third", Gear(G, 2, true), {.gear = 3}, true},
        {"no obstacle: clear", Make<OutOfBoundRule>(false), {}, true},
        {"no obstacle: hit", Make<OutOfBoundRule>(false), {.hitObstacle = true}, false},
        {"must hit (c true): hit", Make<OutOfBoundRule>(true), {.hitObstacle = true}, true},
        {"wrong path, c false", Make<WrongPathRule>(false), {}, false},
        {"wrong path, c true", Make<WrongPathRule>(true), {}, true},
    });
}

TEST_F(RulesTest, AnUnknownSideOfAnIndicatorRuleIsBroken) {
    // The cast produces a side that is neither Left (0) nor Right (1). The rule has to answer
    // broken for either light, without raising an error as the number comparisons do.
    auto r = Indicator(static_cast<ESideLightCheck>(5), true);
    EXPECT_FALSE(Evaluate(*r, {.lights = TurnsStates::Left}));
    EXPECT_FALSE(Evaluate(*r, {.lights = TurnsStates::Right}));
}

// Covers both kinds of rule that compare numbers, with one value above the known range and one
// below it.
TEST_F(RulesTest, AnUnknownComparisonRaisesAnErrorNamingTheRule) {
    for (auto rule :
         {Speed(static_cast<ENumberType>(3), 30, false), Gear(static_cast<ENumberType>(-1), 0, true)}) {
        // Replaces the generic name given by Make, so that finding this text in the message shows
        // it came from the rule itself.
        rule->ruleName = "Speed limit 30";
        try {
            Evaluate(*rule, {.kmh = 10});
            // Reached only if the evaluation returns normally; without it, a missing exception
            // would let the test pass.
            ADD_FAILURE() << "no error raised";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("Speed limit 30"), std::string::npos) << e.what();
        }
    }
}

TEST(RuleAssets, EveryRuleOfTheContentLoadsAsItsKind) {
    engine::AssetDatabase::SetContentRoot(ZEN_CONTENT_DIR);
    int rules = 0;
    for (const std::string& id : engine::AssetDatabase::AllIds()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test that keeps just the ids under rules/.
        if (id.rfind("rules/", 0) != 0) continue;
        engine::LoadContext ctx(id);
        auto rule = engine::AssetDatabase::Load<Rules>(id, &ctx);
        // Stops the test at the first rule that does not load, because the checks below
        // dereference it.
        ASSERT_NE(rule, nullptr) << id;
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty error list.
        EXPECT_TRUE(ctx.ok()) << ctx.errors().front();
        EXPECT_FALSE(rule->ruleName.empty()) << id;
        ++rules;
    }
    // Without a lower bound, an empty or wrongly placed content directory would pass, since the
    // loop would check nothing.
    EXPECT_GE(rules, 6);
    auto limit = engine::AssetDatabase::Load<SpeedRule>("rules/SpeedLimit30");
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(limit->speed, 30);
    EXPECT_EQ(limit->numberType, ENumberType::GreaterThan);
    // Together with GreaterThan and 30, a false flag makes this a limit: the rule is broken from a
    // reading of 31 upwards.
    EXPECT_FALSE(limit->conditionToBeCorrect);
}

TEST(RuleAssets, UnknownEnumerationValuesAndFieldsAreReportedWhereTheyStand) {
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "assets" / "rules");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything loads it. It holds two mistakes: a comparison value out of range, and a
    // field that belongs to another kind of rule.
    std::ofstream(dir.Path() / "assets/rules/Bad.json")
        << R"({"type": "SpeedRule", "ruleName": "x", "numberType": 7, "sideLightCheck": 0})";
    std::ofstream(dir.Path() / "assets/rules/BadSide.json")
        << R"({"type": "SideLightRule", "ruleName": "y", "sideLightCheck": 2})";
    engine::AssetDatabase::SetContentRoot(dir.Path().string());

    engine::LoadContext ctx("Bad");
    auto bad = engine::AssetDatabase::Load<SpeedRule>("rules/Bad", &ctx);
    // The rule is still returned despite its two errors; loading reports them through the context.
    ASSERT_NE(bad, nullptr);
    // Asserted, because the lines below index both entries and rely on their order.
    ASSERT_EQ(ctx.errors().size(), 2u);
    EXPECT_NE(ctx.errors()[0].find("numberType"), std::string::npos) << ctx.errors()[0];
    EXPECT_NE(ctx.errors()[0].find("7 is not a known value"), std::string::npos) << ctx.errors()[0];
    EXPECT_NE(ctx.errors()[1].find("sideLightCheck"), std::string::npos) << ctx.errors()[1];
    // The authored value stands, so the zone meets the error where the rule is evaluated.
    EXPECT_EQ(static_cast<int>(bad->numberType), 7);

    engine::LoadContext sideCtx("BadSide");
    engine::AssetDatabase::Load<SideLightRule>("rules/BadSide", &sideCtx);
    ASSERT_EQ(sideCtx.errors().size(), 1u);
    // The message has to list the accepted values, so an author can correct the asset from the
    // error alone.
    EXPECT_NE(sideCtx.errors()[0].find("Left 0, Right 1"), std::string::npos) << sideCtx.errors()[0];
    // The root outlives this test, so it is pointed back at the real content for whatever loads
    // next.
    engine::AssetDatabase::SetContentRoot(ZEN_CONTENT_DIR);
}

}  // namespace
