// The recording file: what is written reads back the same, and a file that was cut short, edited
// or made by another format version is refused with a message saying what is wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "replay/Recording.h"

namespace {

using replay::Recording;

// A recording with every field filled, using values that a careless writer or reader would change.
Recording Sample() {
    Recording r;
    r.game = "1.2.3";
    r.state = "Delhi";
    r.level = "Market Road";
    r.levelKey = "levels/market-road";
    r.vehicle = "Hatchback";
    // Larger than 2147483647, so a seed that passes through a signed 32-bit number would not come
    // back the same.
    r.seed = 4000000000u;
    r.seconds = 120;
    // The first value is itself JSON text, so its quotes have to be escaped when written and
    // restored when read.
    r.settings = {{"ControlsSaveKey", "{\"gearType\":1}"}, {"MobileControlsIndex", "2"}};
    // Values that do not survive a short decimal: a recording must give back the very floats.
    r.actions = {{0.0, "NextGear", 1.0},
                 {1.0 / 60.0, "Acceleration", static_cast<double>(0.35f)},
                 {2.1 + 1.0 / 3.0, "Steer", -1.0},
                 {7.5, "Continue", 0.0},
                 {8.0, "MirrorView", 2.0}};
    return r;
}

TEST(Recording, ReadsBackWhatWasWritten) {
    const Recording r = Sample();
    std::string error;
    const auto back = Recording::Parse(r.ToText(), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->game, r.game);
    EXPECT_EQ(back->state, r.state);
    EXPECT_EQ(back->level, r.level);
    EXPECT_EQ(back->levelKey, r.levelKey);
    EXPECT_EQ(back->vehicle, r.vehicle);
    EXPECT_EQ(back->seed, r.seed);
    EXPECT_EQ(back->seconds, r.seconds);
    EXPECT_EQ(back->settings, r.settings);
    ASSERT_EQ(back->actions.size(), r.actions.size());
    for (std::size_t i = 0; i < r.actions.size(); ++i) {
        // Times must match as doubles to the last bit, while values are compared as floats two
        // lines below. A time such as 1.0 / 60.0 therefore has to be written with enough digits.
        EXPECT_EQ(back->actions[i].t, r.actions[i].t) << i;
        EXPECT_EQ(back->actions[i].action, r.actions[i].action) << i;
        EXPECT_EQ(static_cast<float>(back->actions[i].value), static_cast<float>(r.actions[i].value)) << i;
    }
    // The level run's script parser reads mirror ids as whole numbers.
    const auto script = nlohmann::json::parse(back->ActionsJson());
    // Entry 4 is the MirrorView action, whose value is held as 2.0 and must be written as 2.
    EXPECT_TRUE(script[4]["value"].is_number_integer()) << script.dump();
}

TEST(Recording, RefusesDamagedOrEditedFiles) {
    const std::string good = Sample().ToText();
    // The ordered type keeps the members as they were written, where plain json would sort them by
    // key, so an edited copy keeps the layout of a real file.
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(good);
    struct Case {
        const char* what;
        std::string text;
        const char* message;  // part of the refusal
    };
    // Applies one change to a fresh copy, so the cases do not build on each other.
    const auto edited = [&](auto change) {
        nlohmann::ordered_json copy = j;
        change(copy);
        return copy.dump(1);
    };
    // The messages also fix the order of the tests inside Parse. A missing level or a time going
    // back would upset the check value too, yet the refusal must name the field or the action.
    // "Final" is a valid level name, so only the check value can reveal that edit. The seed 1 <<
    // 40 is beyond 32 bits.
    const std::vector<Case> cases = {
        {"cut short", good.substr(0, good.size() / 2), "not readable JSON"},
        {"empty", "", "not readable JSON"},
        {"not a replay", "[1, 2, 3]", "not a replay"},
        {"an action changed", edited([](auto& c) { c["actions"][2]["value"] = 1.0; }), "check does not match"},
        {"an action dropped", edited([](auto& c) { c["actions"].erase(1); }), "check does not match"},
        {"another level", edited([](auto& c) { c["level"] = "Final"; }), "check does not match"},
        {"no check", edited([](auto& c) { c.erase("check"); }), "\"check\""},
        {"another format version", edited([](auto& c) { c["version"] = 99; }), "format version 99"},
        {"time going back", edited([](auto& c) { c["actions"][2]["t"] = 0.0; }), "action 2"},
        {"a value not a number", edited([](auto& c) { c["actions"][0]["value"] = "fast"; }), "action 0"},
        {"a seed too large", edited([](auto& c) { c["seed"] = 1ull << 40; }), "\"seed\""},
        {"no level", edited([](auto& c) { c.erase("level"); }), "\"level\""},
        {"a setting not a text", edited([](auto& c) { c["settings"]["x"] = 3; }), "setting \"x\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Recording::Parse(c.text, error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

// An empty text means that the versions agree; otherwise the message has to name both, the
// recorded one and the running one.
TEST(Recording, AnotherGameVersionIsNamed) {
    const Recording r = Sample();
    EXPECT_EQ(r.VersionMismatch("1.2.3"), "");
    const std::string why = r.VersionMismatch("2.0.0");
    EXPECT_NE(why.find("1.2.3"), std::string::npos) << why;
    EXPECT_NE(why.find("2.0.0"), std::string::npos) << why;
}

TEST(Recorder, StopsAtItsCapAndKeepsWhatCameBefore) {
    replay::Recorder recorder;
    recorder.Add(1.0, "Acceleration", 1.0);
    // One second before the cap is still accepted, and one second after it ends the recording.
    recorder.Add(replay::kMaxMinutes * 60.0 - 1.0, "Steer", 1.0);
    EXPECT_FALSE(recorder.stopped());
    recorder.Add(replay::kMaxMinutes * 60.0 + 1.0, "Steer", 0.0);
    // An action added after the stop must be ignored, so the list keeps its two entries and ends
    // with the earlier Steer.
    recorder.Add(replay::kMaxMinutes * 60.0 + 2.0, "Steer", 1.0);
    EXPECT_TRUE(recorder.stopped());
    ASSERT_EQ(recorder.actions().size(), 2u);
    EXPECT_EQ(recorder.actions()[1].action, "Steer");
    // The buffer is reserved up front: adding within the cap never reallocates.
    const replay::Action* before = recorder.actions().data();
    // The address was taken before this call, so clearing must keep the buffer and not release it.
    recorder.Clear();
    for (int i = 0; i < 1000; ++i) recorder.Add(i * 0.1, "RightTurnSignal", i % 2);
    EXPECT_EQ(recorder.actions().data(), before);
}

}  // namespace
