// A level's time of day: the presets in content, what applying one does to the scene, and what
// `zentaro validate` says about bad ones.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "city/TimeOfDay.h"
#include "city/TimeOfDayPreset.h"
#include "engine/core/Assets.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/RenderSettings.h"

namespace {

// True only when one single message holds both texts: a message with `a` and another with `b` do
// not add up to a match. An empty `b` is found in any string, so then `a` alone decides.
bool Mentions(const std::vector<std::string>& problems, const std::string& a, const std::string& b) {
    for (const auto& p : problems)
        if (p.find(a) != std::string::npos && p.find(b) != std::string::npos) return true;
    return false;
}

// A small scene with just the two things a time of day changes. The cases give the component a
// preset name and nothing else, so a changed `settings` or `sun` shows that it found them in the
// world by itself.
class TimeOfDayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AssetDatabase::SetContentRoot(ZEN_CONTENT_DIR);
        engine::GameObject* env = world.CreateObject("Environment");
        settings = env->AddComponent<engine::RenderSettings>();
        engine::GameObject* s = world.CreateObject("Sun");
        sun = s->AddComponent<engine::DirectionalLight>();
    }
    engine::World world;
    // Both pointers are borrowed: the components belong to objects of `world`, and SetUp fills the
    // pointers in before a case runs.
    engine::RenderSettings* settings = nullptr;
    engine::DirectionalLight* sun = nullptr;
};

// The game's three presets are usable; night lights the lamps, day and dusk do not; applying
// one moves the sun and recolours sky and fog.
TEST_F(TimeOfDayTest, TheGamesPresetsSetTheSkyTheSunAndTheLamps) {
    struct Case {
        const char* name;
        bool lampsLit;
    };
    // The three layouts share one world and earlier ones stay active, so each pass also shows that
    // the newly activated layout replaces the look the previous one left.
    for (const Case c : {Case{"day", false}, Case{"dusk", false}, Case{"night", true}}) {
        std::string problem;
        const city::TimeOfDayPreset* preset = city::TimeOfDay::Find(c.name, problem);
        ASSERT_NE(preset, nullptr) << problem;
        EXPECT_TRUE(preset->Problems().empty()) << c.name;
        engine::GameObject* layout = world.CreateObject(std::string("Layout-") + c.name);
        // The object is switched off before the component is added, so that the name is in place
        // when the activation below applies the look.
        layout->SetActive(false);
        layout->AddComponent<city::TimeOfDay>()->timeOfDay = c.name;
        layout->SetActive(true);  // the level is chosen
        EXPECT_EQ(settings->lampsLit, c.lampsLit) << c.name;
        EXPECT_EQ(settings->skyTopColor, preset->skyTopColor) << c.name;
        EXPECT_EQ(settings->fogColor, preset->fogColor) << c.name;
        EXPECT_FLOAT_EQ(sun->intensity, preset->sunIntensity) << c.name;
        // The sun is compared by direction, the +Z axis turned by the preset's angles, because
        // different Euler angles can stand for the same rotation. The length of the difference is
        // near zero only when both vectors agree.
        const glm::vec3 expected = engine::EulerToQuat(preset->sunAngles) * glm::vec3(0, 0, 1);
        EXPECT_NEAR(glm::length(sun->transform().forward() - expected), 0.0f, 1e-4f) << c.name;
    }
    std::string problem;
    const auto* day = city::TimeOfDay::Find("day", problem);
    const auto* night = city::TimeOfDay::Find("night", problem);
    ASSERT_TRUE(day && night);
    // The bound is relative, so the presets can be retuned: with a day intensity of 1.2, night
    // would have to stay below 0.6.
    EXPECT_LT(night->sunIntensity, day->sunIntensity * 0.5f) << "night is dark";
    EXPECT_GT(night->starBrightness, 0.0f);
    EXPECT_EQ(night->shadowStrength, 0.0f) << "the moon casts no shadow map: no shadow pass at night";
}

// A name that is no preset, or that tries to reach another folder, leaves the scene as it was.
TEST_F(TimeOfDayTest, ABadNameKeepsTheScenesLookAndSaysWhy) {
    // A marker colour: if a bad name applied some preset after all, the comparison at the end of
    // the loop would show it.
    settings->skyTopColor = {0.1f, 0.2f, 0.3f, 1};
    // "Night" checks that the case of a name counts. "night/../day" would lead to an existing
    // preset if it were followed as a path, so it has to be refused as a name.
    for (const char* bad : {"noon", "Night", "../levels/Delhi", "", "night/../day"}) {
        std::string problem;
        EXPECT_EQ(city::TimeOfDay::Find(bad, problem), nullptr) << bad;
        EXPECT_NE(problem.find(std::string("'") + bad + "'"), std::string::npos) << problem;
        engine::GameObject* layout = world.CreateObject("Layout");
        layout->SetActive(false);
        layout->AddComponent<city::TimeOfDay>()->timeOfDay = bad;
        layout->SetActive(true);
        EXPECT_EQ(settings->skyTopColor, glm::vec4(0.1f, 0.2f, 0.3f, 1)) << bad;
    }
}

TEST(TimeOfDayPresetTest, OutOfRangeValuesAreNamed) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        // A plain function pointer is enough, since the lambdas below capture nothing. Each one
        // spoils a single field of an otherwise good preset.
        void (*spoil)(city::TimeOfDayPreset&);
        const char* field;
    };
    // The first case sets the fog's end equal to its start, so equality already counts as an
    // error. The others go above a limit, below zero or to infinity.
    const Case cases[] = {
        {[](city::TimeOfDayPreset& p) { p.fogEnd = p.fogStart; }, "fogEnd"},
        {[](city::TimeOfDayPreset& p) { p.cloudCover = 1.5f; }, "cloudCover"},
        {[](city::TimeOfDayPreset& p) { p.sunIntensity = -1.0f; }, "sunIntensity"},
        {[](city::TimeOfDayPreset& p) { p.shadowStrength = 2.0f; }, "shadowStrength"},
        {[](city::TimeOfDayPreset& p) { p.skyTopColor.g = -0.5f; }, "skyTopColor"},
        {[](city::TimeOfDayPreset& p) { p.starBrightness = std::numeric_limits<float>::infinity(); }, "starBrightness"},
    };
    for (const Case& c : cases) {
        // A new preset for each case keeps the faults from adding up. The defaults must pass
        // first, or the count of one below would prove nothing.
        city::TimeOfDayPreset p;
        ASSERT_TRUE(p.Problems().empty());
        c.spoil(p);
        const auto problems = p.Problems();
        // Exactly one message: a bad field must not make the checks of its neighbours complain
        // too.
        ASSERT_EQ(problems.size(), 1u) << c.field;
        EXPECT_NE(problems.front().find(c.field), std::string::npos) << problems.front();
    }
    city::TimeOfDayPreset p;
    // NaN compares false with any number, so a check written as "below the minimum or above the
    // maximum" would let it through.
    p.fogColor.r = nan;
    EXPECT_FALSE(p.Problems().empty());
}

// `zentaro validate` names the object whose time of day is unknown and the preset whose values
// are out of range; a good one passes.
TEST(TimeOfDayValidationTest, ValidateReportsUnknownTimesAndBadPresets) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(::testing::TempDir()) / "zentaro-timeofday-validate";
    // The folder has a fixed name, so files left by an earlier run are removed before they can add
    // problems of their own.
    fs::remove_all(root);
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "assets" / "timeofday");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete on disk before Validate reads them.
    std::ofstream(root / "build.json") << R"({"scenes": ["Street"]})";
    // One name has a preset, one is well formed but has no file, and one is a path. The last two
    // must give different messages.
    std::ofstream(root / "scenes" / "Street.json") << R"({"name": "Street", "objects": [
      {"name": "GoodLayout", "components": [{"type": "TimeOfDay", "timeOfDay": "night"}]},
      {"name": "NoonLayout", "components": [{"type": "TimeOfDay", "timeOfDay": "noon"}]},
      {"name": "SneakyLayout", "components": [{"type": "TimeOfDay", "timeOfDay": "../../x"}]}
    ]})";
    std::ofstream(root / "assets" / "timeofday" / "night.json") << R"({"type": "TimeOfDayPreset", "lampsLit": true})";
    // Two faults in one file, a fog that ends at 50 but starts at 100 and a cloud cover of 3. Both
    // are expected below, so checking must not stop at the first.
    std::ofstream(root / "assets" / "timeofday" / "murky.json")
        << R"({"type": "TimeOfDayPreset", "fogStart": 100, "fogEnd": 50, "cloudCover": 3})";
    // Drops what earlier tests loaded, so that the game's own presets cannot stand in for the
    // temporary files.
    engine::AssetDatabase::Clear();
    const auto problems = engine::Content::Validate(root.string());
    EXPECT_TRUE(Mentions(problems, "'NoonLayout'", "timeOfDay 'noon' has no preset")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(Mentions(problems, "'SneakyLayout'", "not a preset name"));
    EXPECT_TRUE(Mentions(problems, "murky.json", "fogEnd"));
    EXPECT_TRUE(Mentions(problems, "murky.json", "cloudCover"));
    EXPECT_FALSE(Mentions(problems, "GoodLayout", ""));
    EXPECT_FALSE(Mentions(problems, "night.json", ""));
    // The content root and the loaded assets are shared by the whole process, so both are put back
    // for the tests that run next.
    engine::AssetDatabase::SetContentRoot(ZEN_CONTENT_DIR);
    engine::AssetDatabase::Clear();
}

}  // namespace
