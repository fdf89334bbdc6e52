/*
 * Checks the text helpers and the small mask, time and list helpers, mostly by equality with a
 * result written out in full. The URL and capital-letter cases run from tables, while the list
 * test is a sequence in which each result depends on what the earlier calls left behind. Sample
 * and its to_json give the JSON test a type with a known member order.
 */
#include "shell/util/ObjectExtension.h"
#include "shell/util/StringExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(StringExtension, ColorItWrapsInALowerCaseColourTag) {
    EXPECT_EQ(StringExtension::ColorIt("Stop", ColorType::Red), "<color=red> Stop </color>");
    EXPECT_EQ(StringExtension::ColorIt("Go", ColorType::Lightblue), "<color=lightblue> Go </color>");
    EXPECT_EQ(StringExtension::ColorIt("", ColorType::Aqua), "<color=aqua>  </color>");
    EXPECT_EQ(StringExtension::ColorIt("x", ColorType::Yellow), "<color=yellow> x </color>");
    // A stored number outside the enumeration still gives well-formed markup.
    EXPECT_EQ(StringExtension::ColorIt("x", static_cast<ColorType>(40)), "<color=40> x </color>");
}

TEST(StringExtension, AddUrlParamRepeatsTheField) {
    struct Case {
        const char* url;
        const char* field;
        std::vector<std::string> values;
        const char* expected;
    };
    // The separator is ? for a url without a query and & for one that has a query. Reserved
    // characters in a value are escaped, so a&b=c becomes a%26b%3Dc and cannot start another
    // parameter, while an existing %25 and UTF-8 bytes pass through unchanged. An empty list
    // leaves the url as it was, but an empty value still writes the field and its equals sign.
    const Case cases[] = {
        {"https://a.example/t", "id", {"7"}, "https://a.example/t?id=7"},
        {"https://a.example/t", "id", {"7", "8", "9"}, "https://a.example/t?id=7&id=8&id=9"},
        {"https://a.example/t", "id", {}, "https://a.example/t"},
        {"https://a.example/t?x=1", "id", {"7"}, "https://a.example/t?x=1&id=7"},
        {"https://a.example/t",
         "q",
         {"a&b=c", "d e#f?+"},
         "https://a.example/t?q=a%26b%3Dc&q=d%20e%23f%3F%2B"},
        {"https://a.example/t", "k", {"50%25", "\xE0\xA4\x95"}, "https://a.example/t?k=50%25&k=\xE0\xA4\x95"},
        {"https://a.example/t", "a b", {""}, "https://a.example/t?a%20b="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExtension::AddUrlParam(c.url, c.field, c.values), c.expected) << c.expected;
}

TEST(StringExtension, FirstLetterToUpper) {
    // The last row starts with a three-byte character, and changing its first byte alone would
    // break it, so the text must come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"a", "A"},
        {"hello world", "Hello world"},
        {"Already", "Already"},
        {"1st", "1st"},
        {"\xE0\xA4\x95x", "\xE0\xA4\x95x"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(StringExtension::FirstLetterToUpper(in), out) << in;
}

struct Sample {
    int level = 3;
    std::string name = "Delhi";
    bool done = false;
};
// The JSON library finds this function through the namespace of Sample, so the two must stay
// together. The ordered type keeps insertion order; the default one sorts its keys and would put
// "done" first.
void to_json(nlohmann::ordered_json& j, const Sample& s) {
    j = nlohmann::ordered_json{{"level", s.level}, {"name", s.name}, {"done", s.done}};
}

TEST(StringExtension, StringifyWritesCompactJsonInMemberOrder) {
    EXPECT_EQ(StringExtension::Stringify(Sample{}), R"({"level":3,"name":"Delhi","done":false})");
    EXPECT_EQ(StringExtension::Stringify(std::vector<int>{1, 2}), "[1,2]");
    // Broken UTF-8 in a string is replaced, not thrown.
    EXPECT_EQ(StringExtension::Stringify(std::string("a\xFF")), "\"a\xEF\xBF\xBD\"");
}

TEST(ObjectExtension, LayerMaskContains) {
    // Layer 31 is the sign bit of an int, so it is shifted as unsigned and then cast. The mask is
    // negative as a result, and the lookup must still work.
    const int mask = (1 << 0) | (1 << 5) | static_cast<int>(1u << 31);
    EXPECT_TRUE(ObjectExtension::Contains(mask, 0));
    EXPECT_TRUE(ObjectExtension::Contains(mask, 5));
    EXPECT_TRUE(ObjectExtension::Contains(mask, 31));
    EXPECT_FALSE(ObjectExtension::Contains(mask, 4));
    // All bits of -1 are set, so false can only come from the layer number itself.
    EXPECT_FALSE(ObjectExtension::Contains(-1, 32));  // outside the 32 layers
    EXPECT_FALSE(ObjectExtension::Contains(-1, -1));
}

TEST(ObjectExtension, StripMillisecondsCutsToWholeSeconds) {
    using namespace std::chrono;
    EXPECT_EQ(ObjectExtension::StripMilliseconds(milliseconds{61'999}), milliseconds{61'000});
    // The cut goes towards zero; rounding down would give -2,000 here.
    EXPECT_EQ(ObjectExtension::StripMilliseconds(milliseconds{-1'500}), milliseconds{-1'000});
    EXPECT_EQ(ObjectExtension::StripMilliseconds(duration<double>{2.75}), duration<double>{2.0});
}

TEST(ObjectExtension, AddOnceAndRemoveIfPresent) {
    std::vector<std::string> list;
    // The return value tells whether the list changed: the second add of "a" gives false and
    // leaves one copy, and the second removal finds nothing.
    EXPECT_TRUE(ObjectExtension::AddOnce(list, std::string("a")));
    EXPECT_FALSE(ObjectExtension::AddOnce(list, std::string("a")));
    EXPECT_TRUE(ObjectExtension::AddOnce(list, std::string("b")));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(ObjectExtension::RemoveIfPresent(list, std::string("a")));
    EXPECT_FALSE(ObjectExtension::RemoveIfPresent(list, std::string("a")));
    EXPECT_EQ(list, (std::vector<std::string>{"b"}));
}

}  // namespace
