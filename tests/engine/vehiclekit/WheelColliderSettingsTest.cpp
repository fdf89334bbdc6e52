// The wheel's authored settings: content sets them under the wheel's own keys, and values out of
// their ranges are brought back in (with a message naming the field) when the wheel is enabled.
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehiclekit/WheelCollider.h"
#include "tests/engine/prefs/LogLines.h"

using namespace engine;

namespace {

// A front wheel of the Santro prefab, as content gives it.
const Json kSantroWheel = Json::parse(R"({"type": "WheelCollider", "radius": 0.3, "mass": 15,
    "wheelDampingRate": 0.12, "suspensionDistance": 0.22, "forceAppPointDistance": 0.1, "center": [0, 0.1, 0],
    "suspensionSpring": {"spring": 40000, "damper": 3400, "targetPosition": 0.5},
    "forwardFriction": {"extremumSlip": 0.2, "extremumValue": 1.0, "asymptoteSlip": 0.6,
                        "asymptoteValue": 0.75, "stiffness": 1.0},
    "sidewaysFriction": {"extremumSlip": 0.2, "extremumValue": 1.0, "asymptoteSlip": 0.5,
                         "asymptoteValue": 0.8, "stiffness": 1.0}})");

// Takes the registry entry both ways: apply() reads the JSON into a wheel and write() turns the
// wheel back into JSON. The wheel is made by the entry alone, with no World or GameObject, so what
// is checked is the plain reading of the keys, before any enabling.
TEST(WheelColliderSettings, ContentSetsThemUnderTheWheelsOwnKeysAndWritesThemBackSo) {
    const ComponentRegistry::Entry* entry = ComponentRegistry::Find("WheelCollider");
    ASSERT_NE(entry, nullptr);
    auto made = entry->create();
    LoadContext ctx("Santro.json");
    ASSERT_TRUE(entry->apply(*made, kSantroWheel, ctx)) << (ctx.errors().empty() ? "" : ctx.errors()[0]);
    const WheelColliderSettings& s = static_cast<WheelCollider&>(*made).settings();
    EXPECT_FLOAT_EQ(s.mass, 15.0f);
    EXPECT_FLOAT_EQ(s.radius, 0.3f);
    EXPECT_FLOAT_EQ(s.wheelDampingRate, 0.12f);
    EXPECT_FLOAT_EQ(s.suspensionDistance, 0.22f);
    EXPECT_FLOAT_EQ(s.forceAppPointDistance, 0.1f);
    EXPECT_EQ(s.center, glm::vec3(0, 0.1f, 0));
    EXPECT_FLOAT_EQ(s.suspensionSpring.spring, 40000.0f);
    EXPECT_FLOAT_EQ(s.forwardFriction.asymptoteValue, 0.75f);
    EXPECT_FLOAT_EQ(s.sidewaysFriction.asymptoteSlip, 0.5f);
    EXPECT_EQ(s.groundMask, WheelColliderSettings{}.groundMask) << "a missing key keeps the default";

    Json written;
    entry->write(*made, written);
    Json expected = kSantroWheel;
    // The type key names which component to make and is no setting of the wheel, so write() is not
    // asked for it.
    expected.erase("type");
    // Compares the top-level keys and not their values; a nested key such as damper is not looked
    // for.
    for (const auto& [key, value] : expected.items()) EXPECT_TRUE(written.contains(key)) << key;
    EXPECT_FALSE(written.contains("settings")) << "the keys stay flat";
    // This key was absent from the input, so write() cannot be just echoing the keys that were
    // read.
    EXPECT_TRUE(written.contains("groundMask"));
}

// Each row spoils one field of otherwise default settings and expects one message, the corrected
// value, and a second Clamp() with nothing left to say.
TEST(WheelColliderSettings, ClampBringsEachFieldIntoItsRangeAndNamesIt) {
    EXPECT_TRUE(WheelColliderSettings{}.Clamp().empty()) << "the defaults are in range";
    // NaN compares false with every number, so a plain "value < minimum" test would let it
    // through; the radius row checks that it ends at kMinRadius.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* field;
        void (*set)(WheelColliderSettings&, float);
        float (*get)(const WheelColliderSettings&);
        float bad, used;
    };
    // The targetPosition row is the one that tests an upper limit, 1.5 coming down to 1; the
    // others start below their minimum or at NaN.
    const Case cases[] = {
        {"mass", [](WheelColliderSettings& s, float v) { s.mass = v; },
         [](const WheelColliderSettings& s) { return s.mass; }, 0.0f, WheelColliderSettings::kMinMass},
        {"radius", [](WheelColliderSettings& s, float v) { s.radius = v; },
         [](const WheelColliderSettings& s) { return s.radius; }, nan, WheelColliderSettings::kMinRadius},
        {"wheelDampingRate", [](WheelColliderSettings& s, float v) { s.wheelDampingRate = v; },
         [](const WheelColliderSettings& s) { return s.wheelDampingRate; }, -1.0f, 0.0f},
        {"suspensionDistance", [](WheelColliderSettings& s, float v) { s.suspensionDistance = v; },
         [](const WheelColliderSettings& s) { return s.suspensionDistance; }, -0.2f, 0.0f},
        {"forceAppPointDistance", [](WheelColliderSettings& s, float v) { s.forceAppPointDistance = v; },
         [](const WheelColliderSettings& s) { return s.forceAppPointDistance; }, -0.1f, 0.0f},
        {"suspensionSpring.damper", [](WheelColliderSettings& s, float v) { s.suspensionSpring.damper = v; },
         [](const WheelColliderSettings& s) { return s.suspensionSpring.damper; }, -5.0f, 0.0f},
        {"suspensionSpring.targetPosition",
         [](WheelColliderSettings& s, float v) { s.suspensionSpring.targetPosition = v; },
         [](const WheelColliderSettings& s) { return s.suspensionSpring.targetPosition; }, 1.5f, 1.0f},
        {"forwardFriction.stiffness",
         [](WheelColliderSettings& s, float v) { s.forwardFriction.stiffness = v; },
         [](const WheelColliderSettings& s) { return s.forwardFriction.stiffness; }, -2.0f, 0.0f},
        {"sidewaysFriction.extremumSlip",
         [](WheelColliderSettings& s, float v) { s.sidewaysFriction.extremumSlip = v; },
         [](const WheelColliderSettings& s) { return s.sidewaysFriction.extremumSlip; }, -0.2f, 0.0f},
    };
    for (const Case& c : cases) {
        WheelColliderSettings s;
        c.set(s, c.bad);
        const std::vector<std::string> problems = s.Clamp();
        ASSERT_EQ(problems.size(), 1u) << c.field;
        // rfind with position 0 can match at the very start or nowhere, so this is a starts-with
        // test; a message that named the field later on would give npos.
        EXPECT_EQ(problems[0].rfind(c.field, 0), 0u) << "names the field: " << problems[0];
        EXPECT_EQ(c.get(s), c.used) << c.field;
        EXPECT_TRUE(s.Clamp().empty()) << c.field << ": in range now";
    }
}

// The bad values are applied between BeginBatch and EndBatch, so they are in place before the
// wheel is enabled, which is when they are checked: mass -3 becomes kMinMass and targetPosition
// -0.5 becomes 0.
TEST(WheelColliderSettings, AWheelEnabledWithValuesOutOfRangeLogsAndUsesTheRange) {
    // Declared before the World so that it is there from the first message on and outlives the
    // world.
    const LogLines log;
    World w;
    w.BeginBatch();
    GameObject* car = w.CreateObject("Car");
    car->AddComponent<Rigidbody>();
    auto* wheel = car->AddComponent<WheelCollider>();
    Json authored = kSantroWheel;
    authored["mass"] = -3;
    authored["suspensionSpring"]["targetPosition"] = -0.5;
    LoadContext ctx("Santro.json");
    ASSERT_TRUE(ComponentRegistry::Find("WheelCollider")->apply(*wheel, authored, ctx));
    w.EndBatch();
    EXPECT_EQ(wheel->mass(), WheelColliderSettings::kMinMass);
    EXPECT_EQ(wheel->settings().suspensionSpring.targetPosition, 0.0f);
    EXPECT_FLOAT_EQ(wheel->radius(), 0.3f) << "values in range are kept";
    const std::vector<std::string> errors = log.Errors();
    // Two errors for two bad fields, in a fixed order: mass comes before targetPosition, so
    // swapping those checks would break the two lookups below.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("WheelCollider on 'Car': mass must be at least"), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find("suspensionSpring.targetPosition must be in 0..1"), std::string::npos)
        << errors[1];

    // The setters keep the same ranges.
    wheel->SetForceAppPointDistance(-1.0f);
    // The wheel is already enabled here, so it is the setter that brings -1 up to 0.
    EXPECT_EQ(wheel->forceAppPointDistance(), 0.0f);
}

}  // namespace
