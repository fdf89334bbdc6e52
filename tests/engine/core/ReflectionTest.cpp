// The field tables: what content sets through them and what they write back, including base
// types that sit at an offset inside the object (a second base) and a derived field that
// shadows a base field of the same name.

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"

namespace {

using namespace engine;

// The short underneath sets the accepted range: 40000 is above 32767, which the out-of-range case
// below depends on.
enum class Shade : short { Light = 1, Dark = 2 };

// One signed and one unsigned member let the tests show that -4 is accepted for x while -1 is
// refused for y.
struct Point {
    int x = 0;
    unsigned y = 0;
    static void Describe(Fields<Point>& f) {
        f("x", &Point::x);
        f("y", &Point::y);
    }
};

// Padding first, so that Tagged sits at a non-zero offset inside Sample.
struct Padding {
    // Values other than zero make a write that lands at the wrong offset visible, as the test
    // compares pad[0] with 1.
    double pad[3] = {1, 2, 3};
    virtual ~Padding() = default;
};
struct Tagged {
    std::string tag = "plain";
    float weight = 1;
    static void Describe(Fields<Tagged>& f) {
        f("tag", &Tagged::tag);
        f("weight", &Tagged::weight);
    }
};
// The order of the bases matters: with Padding first, a pointer to Tagged differs from a pointer
// to the whole object, so the field table has to adjust it.
struct Sample : Padding, Tagged {
    double weight = 5;  // shadows Tagged::weight: content's "weight" sets this one
    bool on = false;
    Shade shade = Shade::Light;
    glm::vec3 at{0};
    glm::quat turn{1, 0, 0, 0};
    Point origin;
    std::vector<Point> path;
    static void Describe(Fields<Sample>& f) {
        // This brings in Tagged's "tag" and "weight". The entry after it uses the name "weight"
        // again, and the tests expect that one to win for both reading and writing.
        f.Inherit<Tagged>();
        f("weight", &Sample::weight);
        f("on", &Sample::on);
        f("shade", &Sample::shade);
        f("at", &Sample::at);
        f("turn", &Sample::turn);
        f("origin", &Sample::origin);
        f("path", &Sample::path);
    }
};

// Each element of "path" names only one member, so the other keeps its default of 0. "turn" gives
// three numbers for a quaternion of four components.
const Json kAuthored = Json::parse(R"({"tag": "red", "weight": 7.5, "on": true, "shade": 2, "at": [1, 2, 3],
    "turn": [0, 90, 0], "origin": {"x": -4, "y": 9}, "path": [{"x": 1}, {"y": 2}]})");

TEST(Reflection, SetsOwnInheritedAndNestedFieldsAndWritesThemBack) {
    Sample s;
    LoadContext ctx("sample.json");
    // The last argument turns on strict reading, where an unknown member is an error. The message
    // checks for an empty list first, because a failure without errors would otherwise index past
    // its end.
    ASSERT_TRUE(Fields<Sample>::Apply(s, kAuthored, ctx, true)) << (ctx.errors().empty() ? "" : ctx.errors()[0]);
    EXPECT_EQ(s.tag, "red");
    EXPECT_DOUBLE_EQ(s.weight, 7.5);
    EXPECT_FLOAT_EQ(s.Tagged::weight, 1.f) << "the derived field shadows the base one";
    EXPECT_EQ(s.pad[0], 1.0) << "the first base is untouched";
    EXPECT_TRUE(s.on);
    EXPECT_EQ(s.shade, Shade::Dark);
    EXPECT_EQ(s.at, glm::vec3(1, 2, 3));
    EXPECT_EQ(s.origin.x, -4);
    EXPECT_EQ(s.origin.y, 9u);
    ASSERT_EQ(s.path.size(), 2u);
    EXPECT_EQ(s.path[0].x, 1);
    EXPECT_EQ(s.path[1].y, 2u);

    Json written;
    Fields<Sample>::Write(s, written);
    EXPECT_EQ(written["tag"], "red");
    EXPECT_EQ(written["weight"], 7.5) << "one member per name: the derived field's";
    EXPECT_EQ(written["shade"], 2);
    EXPECT_EQ(written["origin"], Json({{"x", -4}, {"y", 9}}));
    // The JSON library compares signed and unsigned integers by value, so the comparison above
    // would pass for either. This checks the stored kind as well.
    EXPECT_TRUE(written["origin"]["y"].is_number_unsigned());
    EXPECT_EQ(written["path"].size(), 2u);

    Sample back;
    LoadContext again("written.json");
    ASSERT_TRUE(Fields<Sample>::Apply(back, written, again, true)) << (again.errors().empty() ? "" : again.errors()[0]);
    EXPECT_EQ(back.tag, s.tag);
    EXPECT_EQ(back.shade, s.shade);
    // For unit quaternions a dot product of 1 means the same rotation. The tolerance leaves room
    // for float rounding on the way through JSON.
    EXPECT_NEAR(glm::dot(back.turn, s.turn), 1.f, 1e-5f);
    Json rewritten;
    Fields<Sample>::Write(back, rewritten);
    // Comparing the text shows that a second round trip changes nothing more, even though the
    // rotation itself was compared only approximately.
    EXPECT_EQ(rewritten.dump(), written.dump());
}

TEST(Reflection, ReportsEachBadMemberAndKeepsTheDefault) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each text holds exactly one fault, because the loop expects exactly one error. The first row
    // shows that 1.0 is refused for an enumeration although its value is whole, and the "z" row
    // shows that list positions count from 0.
    const Case cases[] = {
        {R"({"shade": 1.0})", "expected an enumeration value (integer), found a number"},
        {R"({"shade": 40000})", "integer out of range for this field"},
        {R"({"origin": {"x": 1.5}})", "expected an integer, found a number with a fraction"},
        {R"({"origin": {"y": -1}})", "integer out of range for this field"},
        {R"({"weight": "heavy"})", "expected a number, found a string"},
        {R"({"path": {"x": 1}})", "expected a list, found an object"},
        {R"({"path": [{"x": 1}, {"z": 2}]})", "sample.json > path[1].z: unknown field"},
        {R"({"at": [1, 2]})", "expected a list of 3 numbers, found a list of 2"},
        {R"({"colour": 3})", "sample.json > colour: unknown field"},
    };
    for (const Case& c : cases) {
        // A fresh object for each case means the checks below see the defaults and not something
        // an earlier case left behind.
        Sample s;
        LoadContext ctx("sample.json");
        EXPECT_FALSE(Fields<Sample>::Apply(s, Json::parse(c.json), ctx, true)) << c.json;
        ASSERT_EQ(ctx.errors().size(), 1u) << c.json;
        EXPECT_NE(ctx.errors()[0].find(c.message), std::string::npos) << c.json << " gave " << ctx.errors()[0];
        EXPECT_EQ(s.shade, Shade::Light) << c.json;
        EXPECT_EQ(s.origin.x, 0) << c.json;
        EXPECT_DOUBLE_EQ(s.weight, 5) << c.json;
    }
    Sample lenient;
    LoadContext ctx("sample.json");
    EXPECT_TRUE(Fields<Sample>::Apply(lenient, Json::parse(R"({"colour": 3, "on": true})"), ctx, false));
    EXPECT_TRUE(lenient.on) << "unknown members are skipped when not strict";
}

struct Gauge : Component {
    float level = 0;
    static void Describe(Fields<Gauge>& f) { f("level", &Gauge::level); }
};
// The registered name is separate from the type's name, and it is the string the lookup below has
// to use.
ZEN_COMPONENT_NAMED(Gauge, "ReflectionTestGauge");

TEST(Reflection, RegisteredComponentsReadAndWriteTheirFields) {
    const ComponentRegistry::Entry* entry = ComponentRegistry::Find("ReflectionTestGauge");
    ASSERT_NE(entry, nullptr);
    auto made = entry->create();
    LoadContext ctx("gauge.json");
    ASSERT_TRUE(entry->apply(*made, Json{{"type", "ReflectionTestGauge"}, {"id", "g"}, {"level", 0.25}}, ctx))
        << "the loader's keys are not fields";
    // The registry hands back a plain Component. The cast is valid because the entry was found
    // under the name Gauge was registered with.
    EXPECT_FLOAT_EQ(static_cast<Gauge&>(*made).level, 0.25f);
    Json out;
    entry->write(*made, out);
    // Only the described field is written, without "type" or "id". 0.25 has an exact float value,
    // so comparing it with a double is reliable.
    EXPECT_EQ(out, Json({{"level", 0.25}}));
}

}  // namespace
