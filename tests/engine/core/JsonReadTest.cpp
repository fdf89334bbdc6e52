// The one JSON reader: every failure is a message (never an exception), depth and size are
// limited while parsing, and duplicate keys are reported with their path.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/core/JsonRead.h"

using engine::JsonLimits;
using engine::ParseJson;

namespace {

// The rows go through one loop, so a new kind of bad text needs only a row with its input and the
// words its message must contain.
TEST(JsonRead, EveryKindOfBadTextIsAMessageNamingTheFile) {
    const struct {
        std::string text;
        std::string words;
    } cases[] = {
        {"{ not json", "not valid JSON"},
        {"[1e999]", "not valid JSON"},                     // a number too large (out_of_range.406)
        {"\"\xff\xfe\"", "not valid JSON"},                 // bad UTF-8
        {"", "not valid JSON"},
        {std::string(100000, '[') + std::string(100000, ']'), "nested more than 128"},
        {"{\"a\":" + std::string(200, '[') + std::string(200, ']') + "}", "nested more than 128"},
    };
    for (const auto& c : cases) {
        // Starting from 1 rather than null makes the is_null check mean something: the failed
        // parse has to reset the caller's value itself.
        nlohmann::json j = 1;
        std::string error;
        // One row is 200,000 characters long, so a failure prints only its first 40.
        EXPECT_FALSE(ParseJson(c.text, "scenes/X.json", j, error)) << c.text.substr(0, 40);
        EXPECT_TRUE(j.is_null());
        // rfind with position 0 can match only at the very start, so this tests for a prefix and
        // not merely that the name occurs somewhere.
        EXPECT_EQ(error.rfind("scenes/X.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.words), std::string::npos) << error;
    }
}

TEST(JsonRead, LimitsAreKeptExactly) {
    nlohmann::json j;
    std::string error;
    // 128 opening brackets sit exactly on the depth limit; the extra pair put around them below
    // makes level 129, which is refused.
    const std::string deepest = std::string(128, '[') + std::string(128, ']');
    EXPECT_TRUE(ParseJson(deepest, "f", j, error)) << error;
    EXPECT_FALSE(ParseJson("[" + deepest + "]", "f", j, error));
    // The text is 9 characters long, one more than the 8 allowed here, while its depth of 1 is far
    // below 128. So only the size limit can refuse it.
    EXPECT_FALSE(ParseJson("[1, 2, 3]", "f", j, error, nullptr, JsonLimits{8, 128}));
    EXPECT_NE(error.find("more than the 8"), std::string::npos) << error;
}

TEST(JsonRead, DuplicateKeysAreWarningsWithTheirPathAndTheLastOneWins) {
    nlohmann::json j;
    std::string error;
    std::vector<std::string> warnings;
    ASSERT_TRUE(ParseJson(R"({"objects": [{"id": "a"}, {"id": "b", "components": [{"type": "T", "x": 1, "x": 2}]}],
                             "name": 1, "name": 2})",
                          "scenes/S.json", j, error, &warnings));
    EXPECT_EQ(j["name"], 2);
    EXPECT_EQ(j["objects"][1]["components"][0]["x"], 2);
    ASSERT_EQ(warnings.size(), 2u);
    // The inner "x" comes first because its object closes before the second "name" is read. A key
    // of the outermost object has no path between the file name and the message.
    EXPECT_EQ(warnings[0], "scenes/S.json: objects[1].components[0]: key \"x\" appears twice in one object; the last one is used");
    EXPECT_EQ(warnings[1], "scenes/S.json: key \"name\" appears twice in one object; the last one is used");
}

TEST(JsonRead, FilesThatCannotBeReadAreMessages) {
    nlohmann::json j;
    std::string error;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zen-jsonread-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    EXPECT_FALSE(engine::ReadJsonFile((dir / "missing.json").string(), "missing.json", j, error));
    EXPECT_NE(error.find("file not found"), std::string::npos) << error;
    // A folder does exist, so it must get past the "file not found" case and fail with the other
    // message.
    EXPECT_FALSE(engine::ReadJsonFile(dir.string(), "a folder", j, error));
    EXPECT_NE(error.find("cannot read the file"), std::string::npos) << error;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the next line reads it.
    std::ofstream(dir / "ok.json") << R"({"a": [1, 2]})";
    EXPECT_TRUE(engine::ReadJsonFile((dir / "ok.json").string(), "ok.json", j, error)) << error;
    EXPECT_EQ(j["a"][1], 2);
    std::filesystem::remove_all(dir);
}

}  // namespace
