// The JSON text of stored records: field order, value forms, and the default-keeping read.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/save/JsonRecord.h"

namespace {

// The integer behind each name is what gets stored, so Green is written as 1 and renumbering would
// change the meaning of saved text.
enum class Shade : int { Red = 0, Green = 1, Blue = 2 };
// A plain range test is enough because the values run from 0 to 2 without gaps. An integer that
// fails it, such as 7 or -1, leaves the field at its default and is reported as a problem.
constexpr bool IsKnownValue(Shade s) {
    return s >= Shade::Red && s <= Shade::Blue;
}

// An enum without IsKnownValue: every integer of its range is taken.
enum class Code : short { Zero = 0 };

// Its own defaults (Red, 0) differ from those Sample gives to its nested one (Blue, 1), so a test
// can tell which set a read started from.
struct Balance {
    Shade type = Shade::Red;
    float value = 0.f;
    static void Describe(RecordFields<Balance>& f) {
        f("type", &Balance::type);
        f("value", &Balance::value);
    }
};

// Holds one field of each supported form. Most defaults are neither zero nor empty, so a kept
// default can be told from a value that was merely cleared.
struct Sample {
    bool flag = true;
    int count = 3;
    float ratio = 0.35f;
    double precise = 2.5;
    std::string name = "default";
    Shade shade = Shade::Green;
    Code code = Code::Zero;
    std::vector<int> numbers{1, 2};
    std::vector<std::string> words;
    std::vector<Balance> balances;
    Balance single{Shade::Blue, 1.0f};
    // The order of these calls is the order of the members in the written text, and also the order
    // in which problems are reported. The strings are the JSON keys and need not be tied to the
    // C++ names.
    static void Describe(RecordFields<Sample>& f) {
        f("flag", &Sample::flag);
        f("count", &Sample::count);
        f("ratio", &Sample::ratio);
        f("precise", &Sample::precise);
        f("name", &Sample::name);
        f("shade", &Sample::shade);
        f("code", &Sample::code);
        f("numbers", &Sample::numbers);
        f("words", &Sample::words);
        f("balances", &Sample::balances);
        f("single", &Sample::single);
    }
};

// Compared character by character, so a changed default in Sample or a reordered Describe must be
// matched here. Whole floats keep their ".0" and enums appear as integers.
constexpr const char* kDefaultText =
    R"({"flag":true,"count":3,"ratio":0.35,"precise":2.5,"name":"default","shade":1,"code":0,"numbers":[1,2],)"
    R"("words":[],"balances":[],"single":{"type":2,"value":1.0}})";

// An empty result means the text gave no record at all. A record with unusable members is still
// returned, and the paths of those members end up in problems.
std::optional<Sample> Parse(const std::string& text, std::vector<std::string>& problems) {
    return JsonRecord::FromText<Sample>(text, problems);
}

TEST(SaveRecord, WritesPublicFieldsInDeclarationOrderWithTheirPlainForms) {
    EXPECT_EQ(JsonRecord::ToText(Sample{}), kDefaultText);

    Sample s;
    s.flag = false;
    s.count = -7;
    s.ratio = 1.0f;
    s.name = "हिन्दी \"quoted\"";
    s.shade = Shade::Red;
    s.numbers = {};
    s.words = {"a", "b"};
    // 0.1f widened to a double would print as 0.10000000149011612. The expected 0.1 shows that
    // floats are written with float precision, in nested records too.
    s.balances = {{Shade::Green, 1000.f}, {Shade::Blue, 0.1f}};
    EXPECT_EQ(
        JsonRecord::ToText(s),
        R"({"flag":false,"count":-7,"ratio":1.0,"precise":2.5,"name":"हिन्दी \"quoted\"","shade":0,"code":0,)"
        R"("numbers":[],"words":["a","b"],"balances":[{"type":1,"value":1000.0},{"type":2,"value":0.1}],)"
        R"("single":{"type":2,"value":1.0}})");
}

TEST(SaveRecord, FloatsAreWrittenInTheirShortestFormAndReadBackExactly) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{0.35f, "0.35"}, {1.0f, "1.0"},     {0.1f, "0.1"},
                          {0.5f, "0.5"},   {-3.25f, "-3.25"}, {1e-7f, "1e-07"}};
    for (const Case& c : cases) {
        Sample s;
        s.ratio = c.value;
        const std::string text = JsonRecord::ToText(s);
        // The closing comma is part of the search: without it "0.1" would also be found inside
        // 0.10000000149011612. It is there to find because precise follows ratio in the text.
        EXPECT_NE(text.find(std::string("\"ratio\":") + c.text + ","), std::string::npos) << text;
        std::vector<std::string> problems;
        EXPECT_EQ(Parse(text, problems)->ratio, c.value);
    }
    // The "no time yet" value of a level record: 2^31 as a float.
    Sample big;
    big.ratio = 2147483648.0f;
    std::vector<std::string> problems;
    EXPECT_EQ(Parse(JsonRecord::ToText(big), problems)->ratio, 2147483648.0f);
}

TEST(SaveRecord, RoundTripKeepsEveryField) {
    Sample s;
    s.flag = false;
    // The largest int, the last value that still fits; the out-of-range case further down uses
    // 3000000000.
    s.count = 2147483647;
    // One third has no finite decimal form, so the exact comparison at the end holds only if
    // enough digits are written.
    s.precise = 1.0 / 3.0;
    s.name = "";
    s.shade = Shade::Blue;
    // -5 has no name in Code but survives, since that enum has no IsKnownValue to refuse it.
    s.code = static_cast<Code>(-5);
    s.numbers = {-1, 0, 1};
    s.words = {"x", ""};
    s.balances = {{Shade::Green, 12.5f}};
    s.single = {Shade::Red, 0.f};
    std::vector<std::string> problems;
    const auto back = Parse(JsonRecord::ToText(s), problems);
    ASSERT_TRUE(back);
    EXPECT_TRUE(problems.empty());
    // Sample has no equality operator, so comparing the two texts covers all described fields at
    // once. A loss that happens while writing would look the same in both texts, which is why
    // precise and code are also compared directly.
    EXPECT_EQ(JsonRecord::ToText(*back), JsonRecord::ToText(s));
    EXPECT_EQ(back->precise, s.precise);
    EXPECT_EQ(back->code, s.code);
}

TEST(SaveRecord, ReadKeepsDefaultsForMissingAndUnusableMembers) {
    // The problems list is matched exactly, order included, so an empty one also proves that the
    // read reported nothing.
    struct Case {
        const char* name;
        const char* text;
        std::function<void(const Sample&)> check;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"empty object: all defaults",
         "{}",
         [](const Sample& s) { EXPECT_EQ(JsonRecord::ToText(s), kDefaultText); },
         {}},
        {"older text lacking newer fields",
         R"({"flag":false,"count":9})",
         [](const Sample& s) {
             EXPECT_FALSE(s.flag);
             EXPECT_EQ(s.count, 9);
             EXPECT_EQ(s.ratio, 0.35f);
             // Blue comes from Sample's initializer for the nested record, not from Balance's own
             // default of Red.
             EXPECT_EQ(s.single.type, Shade::Blue);
         },
         {}},
        {"unknown members are ignored",
         R"({"somethingNew":[1,{"a":2}],"count":4,"flag ":false})",
         [](const Sample& s) {
             EXPECT_EQ(s.count, 4);
             // The key in the text is "flag" followed by a space. Names must match exactly, so the
             // member counts as unknown and flag stays true.
             EXPECT_TRUE(s.flag);
         },
         {}},
        {"an integer written as a whole float",
         R"({"count":12.0,"shade":2.0})",
         [](const Sample& s) {
             // 12.0 and 2.0 have no fractional part, so they are accepted as the integers 12 and
             // 2.
             EXPECT_EQ(s.count, 12);
             EXPECT_EQ(s.shade, Shade::Blue);
         },
         {}},
        {"integers are fine for floats",
         R"({"ratio":2,"precise":-1})",
         [](const Sample& s) {
             EXPECT_EQ(s.ratio, 2.f);
             EXPECT_EQ(s.precise, -1.0);
         },
         {}},
        {"wrong types keep their defaults, other fields are still read",
         R"({"flag":1,"count":"5","ratio":"x","precise":null,"name":7,"shade":"Red","numbers":{},"words":"a",)"
         R"("balances":{},"single":[],"code":1})",
         [](const Sample& s) {
             Sample d;
             // code is the last member of the text and the only usable one. Its arrival shows that
             // ten refused members before it do not stop the read.
             d.code = static_cast<Code>(1);
             EXPECT_EQ(JsonRecord::ToText(s), JsonRecord::ToText(d));
         },
         {"flag", "count", "ratio", "precise", "name", "shade", "numbers", "words", "balances", "single"}},
        {"out of range numbers keep their defaults",
         R"({"count":3000000000,"code":70000,"ratio":1e300})",
         [](const Sample& s) {
             // Each number is beyond its type: an int ends at 2147483647, a short at 32767 and a
             // float near 3.4e38. The text has code before ratio, yet ratio is reported first,
             // because problems follow the order of Describe.
             EXPECT_EQ(s.count, 3);
             EXPECT_EQ(s.code, Code::Zero);
             EXPECT_EQ(s.ratio, 0.35f);
         },
         {"count", "ratio", "code"}},
        {"a fraction is not an integer",
         R"({"count":1.5})",
         [](const Sample& s) { EXPECT_EQ(s.count, 3); },
         {"count"}},
        {"an enum value the enum does not know",
         R"({"shade":7,"single":{"type":-1}})",
         [](const Sample& s) {
             EXPECT_EQ(s.shade, Shade::Green);
             // The nested failure is reported with its path, "single.type", and the field keeps
             // the Blue it had before the read.
             EXPECT_EQ(s.single.type, Shade::Blue);
         },
         {"shade", "single.type"}},
        {"one bad element keeps the whole list's default",
         R"({"numbers":[5,"six",7],"words":["a",null]})",
         [](const Sample& s) {
             // The valid 5 and 7 are dropped along with the bad element; a list is replaced whole
             // or not at all.
             EXPECT_EQ(s.numbers, (std::vector<int>{1, 2}));
             EXPECT_TRUE(s.words.empty());
         },
         {"numbers", "words"}},
        {"elements of a record list start from their own defaults",
         R"({"balances":[{"value":5},{"type":1,"value":"bad"}]})",
         [](const Sample& s) {
             // The first element names no type and gets Balance's Red. The second keeps its good
             // type and only its value falls back to 0, so a bad member inside a record does not
             // discard the list. The index in the reported path counts from zero.
             ASSERT_EQ(s.balances.size(), 2u);
             EXPECT_EQ(s.balances[0].type, Shade::Red);
             EXPECT_EQ(s.balances[0].value, 5.f);
             EXPECT_EQ(s.balances[1].type, Shade::Green);
             EXPECT_EQ(s.balances[1].value, 0.f);
         },
         {"balances[1].value"}},
        {"a nested record keeps the members it does not mention",
         R"({"single":{"value":3.5}})",
         [](const Sample& s) {
             // The read is laid over the existing nested value, so the type that is not mentioned
             // stays Blue.
             EXPECT_EQ(s.single.type, Shade::Blue);
             EXPECT_EQ(s.single.value, 3.5f);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> problems;
        const auto s = Parse(c.text, problems);
        ASSERT_TRUE(s);
        c.check(*s);
        EXPECT_EQ(problems, c.problems);
    }
}

// Covers cut-off text, a trailing comma, a second object after the first, bytes that are not
// UTF-8, and valid JSON whose top level is not an object.
TEST(SaveRecord, TextThatIsNotAJsonObjectGivesNoRecord) {
    for (const char* text : {"", " ", "{", "{\"count\":", "not json", "[1,2]", "42", "null", "\"text\"",
                             "{}{}", "{\"count\":1,}", "\xff\xfe"}) {
        std::vector<std::string> problems;
        EXPECT_FALSE(Parse(text, problems)) << text;
    }
}

TEST(SaveRecord, DeeplyNestedTextIsReadWithoutCrashing) {
    // Nesting beyond the JSON reader's limit is refused while parsing: the text reads as no record
    // (as any text that cannot be parsed), and no deep value is ever built.
    const std::string deep = "{\"single\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    std::vector<std::string> problems;
    EXPECT_FALSE(Parse(deep, problems));
    // Nesting within the limit still reads, with the unusable member reported.
    const std::string nested = "{\"single\":" + std::string(50, '[') + std::string(50, ']') + "}";
    const auto s = Parse(nested, problems);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->single.type, Shade::Blue);
    // The unusable member is reported once by its own name, with no entry for the levels inside
    // it.
    EXPECT_EQ(problems, std::vector<std::string>{"single"});
}

TEST(SaveRecord, InvalidUtf8InAStringIsReplacedNotThrown) {
    Sample s;
    // The bytes 0xff and 0xfe never occur in valid UTF-8.
    s.name = "ok \xff\xfe end";
    std::string text;
    ASSERT_NO_THROW(text = JsonRecord::ToText(s));
    std::vector<std::string> problems;
    const auto back = Parse(text, problems);
    ASSERT_TRUE(back);
    // Only the intact ends are compared, so the test does not fix what the bad bytes are replaced
    // with.
    EXPECT_EQ(back->name.substr(0, 3), "ok ");
    EXPECT_EQ(back->name.substr(back->name.size() - 4), " end");
}

struct BaseRecord {
    int inherited = 1;
};
struct DerivedRecord : BaseRecord {
    bool own = false;
    // &DerivedRecord::inherited has the type int BaseRecord::*, so the field call must also accept
    // pointers to members of a base class.
    static void Describe(RecordFields<DerivedRecord>& f) {
        f("inherited", &DerivedRecord::inherited);
        f("own", &DerivedRecord::own);
    }
};

TEST(SaveRecord, FieldsOfABaseClassCanBeDescribed) {
    DerivedRecord r;
    r.inherited = 5;
    EXPECT_EQ(JsonRecord::ToText(r), R"({"inherited":5,"own":false})");
    std::vector<std::string> problems;
    EXPECT_EQ(JsonRecord::FromText<DerivedRecord>(R"({"inherited":8})", problems)->inherited, 8);
}

}  // namespace
