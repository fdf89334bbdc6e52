// The road signs along the levels: every speed-zone start of every level has the limit sign with
// the zone's own number a few metres before it, on the driver's left, facing the driver; no sign
// stands on a driving line, in a bay or on the road, or has a collider; the game scene shows every
// kind of sign; the same content gives the same signs; a headless run paints no plate. The plan on
// a small made-up road: a give way only at a turn without a light, a sign that moves back past
// what stands in its way, and one left out (with a warning) when there is no room at all.
// ZEN_SIGN_LIST=1 prints every sign of the game scene with what placed it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include "city/CityLayout.h"
#include "city/RoadNetwork.h"
#include "city/Roadside.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "progression/LevelGroupController.h"
#include "rules/ParkingPoints.h"
#include "rules/RulesEnterChecker.h"
#include "rules/RulesManager.h"
#include "rules/SpeedRule.h"
#include "signs/RoadSign.h"
#include "signs/RoadSignPlan.h"
#include "signs/RoadSigns.h"
#include "signs/SignArt.h"
#include "signs/SignVariant.h"
#include "tests/city/LevelDrive.h"
#include "vehicle/DemoRoute.h"

using city::Roadside;
using Signs::RoadSignPlan;

namespace {

// ForEachLevel loads these in order, and a name is all that Load needs.
const char* const kLevels[] = {"Open Ground", "Practice Ground", "Market Road", "Ring Road", "Old City", "Final"};

// Drops the height, so the y of a flat point is the world's z. The plan's sites use the same
// convention.
glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

// Takes the first controller the world reports and gives null when there is none, which
// ForEachLevel turns into a failure.
engine::GameObject* ActiveLayout(engine::World& world) {
    for (auto* g : world.FindObjectsOfType<Script::LicenseLevel::LevelGroupController>()) return &g->gameObject();
    return nullptr;
}

// The points of the demo drive in world space. The result is empty for a layout without a
// DemoRoute, so callers check it before they measure against it.
std::vector<glm::vec2> Route(const engine::GameObject& layout) {
    std::vector<glm::vec2> out;
    if (const auto* r = layout.GetComponent<DemoRoute>())
        for (std::size_t i = 0; i < r->points.size(); ++i) out.push_back(Flat(r->WorldPosition(i)));
    return out;
}

// The walk starts at the parent, so a ParkingPoints on the object itself does not count, but one
// on an ancestor at any height does.
bool UnderABay(const engine::GameObject& g) {
    for (const engine::Transform* t = g.transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Script::TrafficRuleSystem::ParkingPoints>()) return true;
    return false;
}

// The number the sign's plate shows: its picture's number text after its variant.
std::string DrawnNumber(const Signs::RoadSign& sign) {
    // Reads the picture's data and not its pixels, so it also works in a headless run where no
    // plate is painted. An unknown sign id, or a picture without a text shape, gives an empty
    // string.
    const Signs::VectorPicture* base = Signs::SignArt::Find(sign.sign);
    if (!base) return "";
    // The base picture has a number of its own, so the sign's number and arrow must be applied
    // before the text is read.
    const Signs::VectorPicture pic = Signs::SignVariant{sign.number, sign.arrow}.Apply(*base);
    for (const Signs::VectorShape& s : pic.shapes)
        if (s.shape == "text") return s.text;
    return "";
}

// Holds one loaded level at a time. Each Load replaces the drive, so pointers into the world of an
// earlier level must not be used after it.
class LevelSignsTest : public ::testing::Test {
protected:
    void Load(const std::string& level) {
        drive = std::make_unique<city_test::LevelDrive>();
        drive->Load(level);
        // A few frames run first, so that the checks see the level after its components have had
        // time to start.
        for (int i = 0; i < 3; ++i) drive->world->Step(city_test::LevelDrive::kFrame);
    }
    std::vector<Signs::RoadSign*> Signs() const { return drive->world->FindObjectsOfType<Signs::RoadSign>(); }
    // Loads each level in turn and hands `check` its layout and demo route.
    void ForEachLevel(const std::function<void(engine::GameObject& layout, const std::vector<glm::vec2>& route)>& check) {
        for (const char* level : kLevels) {
            SCOPED_TRACE(level);
            Load(level);
            engine::GameObject* layout = ActiveLayout(*drive->world);
            // A failure here ends the whole loop over the levels. An ASSERT_ inside check returns
            // from check only, so the next level is still loaded and tested.
            ASSERT_NE(layout, nullptr);
            check(*layout, Route(*layout));
        }
    }
    std::unique_ptr<city_test::LevelDrive> drive;
};

}  // namespace

TEST_F(LevelSignsTest, EverySpeedZoneStartHasItsLimitSignOnTheApproachSide) {
    int zones = 0;
    ForEachLevel([&](engine::GameObject& layout, const std::vector<glm::vec2>& route) {
        for (const auto* stretch : layout.GetComponentsInChildren<Script::TrafficRuleSystem::RulesManager>()) {
            const int limit = Script::TrafficRuleSystem::SpeedRule::LimitOf(stretch->setOfRulesToFollow);
            // A limit of 0 means that the stretch has no speed limit to show, so it needs no sign
            // and is not counted.
            if (limit == 0) continue;
            for (const auto* enter : stretch->gameObject().GetComponentsInChildren<Script::TrafficRuleSystem::RulesEnterChecker>()) {
                SCOPED_TRACE(enter->name());
                ++zones;
                ASSERT_GE(route.size(), 2u) << "a level with a speed zone has a demo drive through it";
                const glm::vec2 at = Flat(enter->transform().position());
                // Projects the zone's start onto the demo route. The nearest point and the heading
                // there are the reference for the position checks below, and the 4 m bound makes
                // sure that the route really passes this start and the heading is not that of some
                // other street.
                const RoadSignPlan::RouteHit hit = RoadSignPlan::NearestOnRoute(route, at);
                ASSERT_LT(hit.distance, 4.0f);
                const glm::vec2 heading = hit.heading;
                // The best sign: the limit sign with this zone's number nearest the zone.
                const Signs::RoadSign* best = nullptr;
                float bestDistance = 1e9f;
                for (const Signs::RoadSign* s : Signs()) {
                    // One picture id serves all the limits and the number tells them apart: a zone
                    // of 30 looks for SpeedLimit50 with the number 30.
                    if (s->number != limit || s->sign != "signs/regulatory/SpeedLimit50") continue;
                    const float d = glm::distance(Flat(s->transform().position()), hit.point);
                    if (d < bestDistance) best = s, bestDistance = d;
                }
                ASSERT_NE(best, nullptr) << "no " << limit << " sign in the level";
                EXPECT_LT(bestDistance, 9.0f) << "a few metres from the zone: along the approach and across to the kerb";
                // The offset is split into a part along the heading and a part across it. With
                // heading (0, 1) and offset (-3, -1), the part along is -1, inside -6 to 0.5, and
                // the part to the left is 3, above 2.5, because left of +z is -x.
                const glm::vec2 offset = Flat(best->transform().position()) - hit.point;
                EXPECT_LT(glm::dot(offset, heading), 0.5f) << "before the start, where the driver comes from";
                EXPECT_GT(glm::dot(offset, heading), -6.0f);
                EXPECT_GT(glm::dot(offset, Roadside::LeftOf(heading)), 2.5f) << "on the driver's left";
                // The sign's forward must run against the heading; 0.95 allows about 18 degrees
                // between them.
                EXPECT_GT(glm::dot(Flat(best->transform().forward()), -heading), 0.95f) << "the plate faces the driver";
                EXPECT_EQ(DrawnNumber(*best), std::to_string(limit)) << "the plate shows the zone's own limit";
            }
        }
    });
    // Without this count the test would pass with nothing checked if the search found no zones.
    EXPECT_GE(zones, 6) << "the levels have speed zones to check";
}

TEST_F(LevelSignsTest, NoSignStandsOnADrivingLineInABayOrOnTheRoadAndEveryKindIsThere) {
    std::set<std::string> kinds;
    ForEachLevel([&](engine::GameObject& layout, const std::vector<glm::vec2>& route) {
        const city::CityLayout* city = drive->world->FindObjectOfType<city::RoadNetwork>()->layout();
        ASSERT_NE(city, nullptr);
        const Roadside roadside(*city);
        std::vector<const engine::BoxCollider*> bays;
        for (const auto* bay : layout.GetComponentsInChildren<Script::TrafficRuleSystem::ParkingPoints>())
            bays.push_back(bay->GetComponent<engine::BoxCollider>());
        for (const Signs::RoadSign* s : Signs()) {
            // A sign that belongs to a bay is held to the road and junction checks alone. It skips
            // the route, bay and plate checks below, and its kind is not added to the set.
            if (UnderABay(s->gameObject())) {
                // A bay's own sign at its far corner: on the kerb beside a bay at the roadside.
                const glm::vec2 at = Flat(s->transform().position());
                // Both lookups give a negative number when the point lies on no road or junction.
                EXPECT_LT(roadside.RoadAt(at), 0) << "a bay's sign is not in the road";
                EXPECT_LT(roadside.JunctionAt(at), 0);
                continue;
            }
            SCOPED_TRACE(s->sign + " at " + std::to_string(s->transform().position().x) + ", " +
                         std::to_string(s->transform().position().z));
            kinds.insert(s->sign);
            const glm::vec2 at = Flat(s->transform().position());
            EXPECT_TRUE(s->textured());
            EXPECT_TRUE(s->gameObject().GetComponentsInChildren<engine::Collider>(true).empty()) << "nothing to run into";
            // A level without a demo route has no driving line to keep clear of.
            if (!route.empty()) {
                EXPECT_GE(RoadSignPlan::NearestOnRoute(route, at).distance, 2.4f) << "off the driving line";
            }
            EXPECT_LT(roadside.RoadAt(at), 0) << "not on a road";
            EXPECT_LT(roadside.JunctionAt(at), 0) << "not in a junction";
            for (const engine::BoxCollider* bay : bays) {
                // In the bay's own axes a turned bay becomes a plain box test. The box is widened
                // by 0.5 on each side, so for a bay 3 wide a local x of 1.9 is still too close,
                // since 1.9 < 2.0. A sign fails only when it is inside on both axes.
                const glm::vec3 local = bay->transform().InverseTransformPoint(s->transform().position());
                EXPECT_FALSE(std::abs(local.x) < bay->size().x / 2 + 0.5f && std::abs(local.z) < bay->size().z / 2 + 0.5f)
                    << "not in a parking bay";
            }
            // Readable from the lane: a plate the size of a real one, above head height.
            const auto* plate = s->transform().Find("Plate");
            ASSERT_NE(plate, nullptr);
            EXPECT_GE(s->plateSize, 0.75f);
            EXPECT_GE(plate->position().y, 2.0f);
        }
    });
    // The set was filled across all the levels, so a kind has to stand in just one of them.
    for (const char* kind : {"signs/regulatory/SpeedLimit50", "signs/regulatory/Stop", "signs/regulatory/GiveWay",
                             "signs/regulatory/NoEntry", "signs/warning/School", "signs/information/Hospital",
                             "signs/information/Parking", "signs/information/Direction"})
        EXPECT_TRUE(kinds.count(kind)) << kind << " stands nowhere";
}

TEST_F(LevelSignsTest, TheSameContentGivesTheSameSignsAndAHeadlessRunPaintsNoPlate) {
    Load("Final");
    const auto* first = drive->world->FindObjectOfType<Signs::RoadSigns>();
    ASSERT_NE(first, nullptr);
    // This must be a copy: the second Load replaces the drive, and the component that owns the
    // list goes with it. More than ten sites are required, so that the comparison at the end has
    // something to compare.
    const std::vector<Signs::SignSite> before = first->sites();
    ASSERT_GT(before.size(), 10u);
    if (std::getenv("ZEN_SIGN_LIST"))  // for looking at the placements: every sign and why it stands there
        for (const Signs::SignSite& s : before)
            std::printf("%-32s %3d %-6s (%7.2f, %7.2f) yaw %6.1f  %s\n", s.sign.c_str(), s.number, s.arrow.c_str(),
                        s.position.x, s.position.y, s.yaw, s.why.c_str());
    // The extra frames give a plate every chance to be painted; its texture must exist and still
    // be pending after them.
    for (int i = 0; i < 120; ++i) drive->world->Step(city_test::LevelDrive::kFrame);
    int plates = 0;
    for (const Signs::RoadSign* s : Signs()) {
        const auto* plate = s->transform().Find("Plate");
        ASSERT_NE(plate, nullptr);
        const auto& texture = plate->gameObject().GetComponent<engine::MeshRenderer>()->material().mainTexture();
        ASSERT_NE(texture, nullptr);
        EXPECT_TRUE(texture->pending()) << s->sign << ": painted although nothing was drawn";
        ++plates;
    }
    EXPECT_GT(plates, 10);

    Load("Final");
    const std::vector<Signs::SignSite> again = drive->world->FindObjectOfType<Signs::RoadSigns>()->sites();
    // The loop indexes the old list by the size of the new one, so equal sizes are asserted first.
    // Order matters too, and positions are compared exactly, without a tolerance.
    ASSERT_EQ(again.size(), before.size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].sign, before[i].sign);
        EXPECT_EQ(again[i].number, before[i].number);
        EXPECT_EQ(again[i].arrow, before[i].arrow);
        EXPECT_EQ(again[i].position, before[i].position);
    }
}

// A small city of its own: 3 x 3 streets 80 m apart; a route up the street x = 80 that turns left
// at the junction (80, 80).
class SignPlanTest : public ::testing::Test {
protected:
    SignPlanTest() : layout(Plan()) {}
    static city::CityPlan Plan() {
        city::CityPlan p;
        p.columns = 3;
        p.rows = 3;
        p.treeSpacing = 0;
        return p;
    }
    // The route runs up x = 78 heading +z, then x falls from 78 to 70 while z rises from 72 to 82,
    // and it leaves heading -x. That is a left turn, since left of +z is -x.
    static Signs::LevelRoad TurningLeft() {
        Signs::LevelRoad road;
        road.name = "test";
        road.route = {{78, 10}, {78, 72}, {76, 78}, {70, 82}, {10, 82}};
        return road;
    }
    std::vector<Signs::SignSite> Of(const std::vector<Signs::SignSite>& all, const std::string& sign) {
        std::vector<Signs::SignSite> out;
        for (const auto& s : all)
            if (s.sign == sign) out.push_back(s);
        return out;
    }
    city::CityLayout layout;
};

TEST_F(SignPlanTest, AGiveWayOnlyWhereTheRouteTurnsWithoutALightAndTheDirectionPointsTheWay) {
    const RoadSignPlan plan(layout);
    Signs::LevelRoad road = TurningLeft();
    std::vector<std::string> warnings;
    auto sites = plan.LevelSigns(road, {}, &warnings);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    ASSERT_EQ(Of(sites, "signs/regulatory/GiveWay").size(), 1u);
    const auto giveWay = Of(sites, "signs/regulatory/GiveWay")[0];
    // The expected x is 75.05, which puts the sign 2.95 m to the left of the route at x = 78.
    EXPECT_NEAR(giveWay.position.x, 80 - 4 - 0.25f - 0.7f, 1e-3f) << "on the left kerb of the lane heading +z";
    EXPECT_LT(giveWay.position.y, 80 - layout.plan().JunctionHalf()) << "before the junction";
    const auto direction = Of(sites, "signs/information/Direction");
    ASSERT_EQ(direction.size(), 1u);
    EXPECT_EQ(direction[0].arrow, "left");
    // The y of a site is the world's z. The sign belongs kAdvance before the near edge of the
    // junction, and the tolerance leaves 4 m either way.
    EXPECT_NEAR(direction[0].position.y, 80 - layout.plan().JunctionHalf() - RoadSignPlan::kAdvance, 4.0f);

    // Only the light is new here, so it alone must remove the give way; the direction sign has to
    // stay.
    road.lights = {{75.3f, 71.6f}};  // a light at the junction: it says who goes
    sites = plan.LevelSigns(road, {}, &warnings);
    EXPECT_TRUE(Of(sites, "signs/regulatory/GiveWay").empty());
    EXPECT_EQ(Of(sites, "signs/information/Direction").size(), 1u);

    road.route = {{78, 10}, {78, 150}};  // straight on: no give way, the arrow ahead
    // The light is taken away again, so the missing give way can only come from the route going
    // straight on.
    road.lights.clear();
    sites = plan.LevelSigns(road, {}, &warnings);
    EXPECT_TRUE(Of(sites, "signs/regulatory/GiveWay").empty());
    ASSERT_EQ(Of(sites, "signs/information/Direction").size(), 1u);
    EXPECT_EQ(Of(sites, "signs/information/Direction")[0].arrow, "ahead");
}

TEST_F(SignPlanTest, ALimitSignMovesBackPastWhatStandsInItsWayOrIsLeftOutWithAWarning) {
    const RoadSignPlan plan(layout);
    Signs::LevelRoad road = TurningLeft();
    // The zone is centred on z = 40 and reaches 1 m each way, so a driver heading +z enters it at
    // z = 39. The second 40 is the limit, and the name is what the warning must quote.
    road.speedStarts.push_back({{80, 40}, {4, 1}, 40, "zone"});
    const float kerb = 80 - 4 - 0.25f - 0.7f;
    struct Case {
        std::vector<Signs::LevelRoad::Prop> props;
        bool placed;
        float minBack, maxBack;  // m before the zone's start (z = 39)
    };
    // In the first row the sign stands at about z = 38.5. The second row's prop covers z = 37.5 to
    // 39.5, so the sign must land between 34.5 and 37.5. The third row's prop covers 33 to 41 and
    // leaves no free spot within reach.
    const Case cases[] = {
        {{}, true, 0.4f, 0.6f},                          // where it belongs, just before the start
        {{{{kerb, 38.5f}, 1.0f}}, true, 1.5f, 4.5f},     // a stall on that spot: further back
        {{{{kerb, 37.0f}, 4.0f}}, false, 0.0f, 0.0f},    // something big all along the reach
    };
    for (const Case& c : cases) {
        road.props = c.props;
        std::vector<std::string> warnings;
        const auto limits = Of(plan.LevelSigns(road, {}, &warnings), "signs/regulatory/SpeedLimit50");
        // Without room there must be no limit sign at all and exactly one warning, naming both the
        // limit and the zone.
        if (!c.placed) {
            EXPECT_TRUE(limits.empty());
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find("speed limit 40 at zone"), std::string::npos) << warnings[0];
            continue;
        }
        ASSERT_EQ(limits.size(), 1u);
        EXPECT_EQ(limits[0].number, 40);
        EXPECT_NEAR(limits[0].position.x, kerb, 1e-3f);
        EXPECT_GE(39.0f - limits[0].position.y, c.minBack);
        EXPECT_LE(39.0f - limits[0].position.y, c.maxBack);
        // Comparing the cosine lets 180 and -180 degrees both pass, as they are the same
        // direction. The tolerance allows less than one degree of error.
        EXPECT_NEAR(std::cos(limits[0].yaw * 3.14159265f / 180.0f), -1.0f, 1e-4f) << "facing -z, towards the traffic heading +z";
    }
}

TEST(SignVariant, ANumberReplacesTheDrawnOneAndAnArrowBendsTheWayAsked) {
    Signs::VectorPicture limit;
    limit.frame = "prohibitory";
    limit.shapes.push_back({});
    limit.shapes[0].shape = "text";
    limit.shapes[0].text = "50";
    limit.shapes[0].fontSize = 40;
    EXPECT_EQ((Signs::SignVariant{30, ""}.Apply(limit).shapes[0].text), "30");
    // The shape is copied because the picture that Apply returns is a temporary and is gone after
    // this statement.
    const Signs::VectorShape hundred = Signs::SignVariant{100, ""}.Apply(limit).shapes[0];
    EXPECT_EQ(hundred.text, "100");
    EXPECT_LT(hundred.fontSize, 40.0f) << "three digits narrower, inside the ring";
    // A variant with nothing set must leave the drawn number alone.
    EXPECT_EQ(Signs::SignVariant{}.Apply(limit).shapes[0].text, "50");

    Signs::VectorPicture direction;
    direction.frame = "direction";
    direction.shapes.push_back({});
    direction.shapes[0].shape = "arrow";
    // A straight shaft whose y falls from 82 to 50, which is upwards in the picture. Left and
    // right must add a third point for the bend, while "ahead" keeps the two.
    direction.shapes[0].points = {{50, 82}, {50, 50}};
    for (const char* way : {"left", "right"}) {
        const std::vector<glm::vec2> points = Signs::SignVariant{0, way}.Apply(direction).shapes[0].points;
        ASSERT_EQ(points.size(), 3u) << way;
        EXPECT_LT(points[1].y, points[0].y) << "up first";
        // Compares two truth values, so one line covers both ways: the last point lies left of the
        // bend exactly when "left" was asked for.
        EXPECT_EQ(points.back().x < points[1].x, std::string(way) == "left") << way;
    }
    EXPECT_EQ((Signs::SignVariant{0, "ahead"}.Apply(direction).shapes[0].points.size()), 2u);
    EXPECT_NE((Signs::SignVariant{30, ""}.Suffix()), Signs::SignVariant{}.Suffix());
}
