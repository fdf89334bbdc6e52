// Text tables as files: the reader, the size suffix, content paths and the content checks.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/localization/LanguageScript.h"
#include "shell/localization/LocalizationValidation.h"
#include "shell/localization/TextAsset.h"
#include "shell/localization/TextSizeMarkup.h"
#include "tests/engine/prefs/TempDir.h"

namespace {

namespace fs = std::filesystem;

// True when a single problem contains both parts; parts spread over two problems do not count. The
// default for b is found in every string, so leaving it out tests a alone.
bool Mentions(const std::vector<std::string>& problems, const std::string& a, const std::string& b = "") {
    for (const std::string& p : problems)
        if (p.find(a) != std::string::npos && p.find(b) != std::string::npos) return true;
    return false;
}

// A literal's bytes, embedded NULs included.
template <std::size_t N>
std::string Bytes(const char (&s)[N]) {
    // N counts the terminating NUL of the literal, hence N - 1. Passing the length is what keeps
    // embedded NULs, since building a string from a bare pointer stops at the first one.
    return std::string(s, N - 1);
}

// Puts one problem on each line for failure messages, so a failed expectation shows what was
// reported instead.
std::string Joined(const std::vector<std::string>& problems) {
    std::string out;
    for (const std::string& p : problems) out += p + "\n";
    return out;
}

// ---- reading a table ------------------------------------------------------------------------

TEST(LanguageScriptTest, QuotedTextKeepsItsCommaAndHalvesDoubledQuotes) {
    std::vector<std::string> problems;
    const LanguageScript t = LanguageScript::Parse(
        "Hindi,100\n"
        "Wait,\"Wait, then \"\"go\"\" now\"\n"
        "\"Say \"\"hi\"\" twice\",नमस्ते\n"
        "Edge,\"\"\"quoted\"\"\"\n",
        "Hindi", problems);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
    // GetText returns null for an unknown key, so the test has to stop here before the pointer is
    // followed.
    ASSERT_NE(t.GetText("Wait"), nullptr);
    EXPECT_EQ(*t.GetText("Wait"), "Wait, then \"go\" now");
    ASSERT_NE(t.GetText("Say \"hi\" twice"), nullptr);
    EXPECT_EQ(*t.GetText("Say \"hi\" twice"), "नमस्ते");
    EXPECT_EQ(*t.GetText("Edge"), "quoted") << "quotes at either end always go, doubled or not";
}

TEST(LanguageScriptTest, SplitsOnlyAtCommasOutsideQuotes) {
    // "a," has to give two cells, the second empty, while "a" gives one; the reader needs that
    // difference to tell an empty text from a missing one.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"a,b", {"a", "b"}}, {"a,\"b,c\",d", {"a", "b,c", "d"}},          {"a,", {"a", ""}},
        {"a", {"a"}},        {"k,\"x \"\"y\"\" z\"", {"k", "x \"y\" z"}},
    };
    for (const auto& [line, cells] : cases) EXPECT_EQ(LanguageScript::SplitLine(line), cells) << line;
}

TEST(LanguageScriptTest, EveryValueIsKeptInOrderAndTheLastOneIsLookedUp) {
    std::vector<std::string> problems;
    const LanguageScript t =
        LanguageScript::Parse("T,100\nGO,one,two\nGO,three\nalone\n\nStop,रुकें", "T", problems);
    // "GO,one,two" adds two entries under the same key and "GO,three" a third; "alone" and the
    // blank line add none, and "Stop" makes four. The last line has no newline at its end and must
    // still be read.
    ASSERT_EQ(t.Dict.size(), 4u);
    EXPECT_EQ(t.Dict[0].value, "one");
    EXPECT_EQ(t.Dict[1].value, "two");
    EXPECT_EQ(t.Dict[2].value, "three");
    EXPECT_EQ(t.Dict[3].key, "Stop");
    EXPECT_EQ(*t.GetText("GO"), "three");
    EXPECT_EQ(t.GetText("alone"), nullptr) << "a line without a text adds nothing";
    // Each of these is an authoring slip the content check points at.
    EXPECT_TRUE(Mentions(problems, "line 2", "2 texts"));
    EXPECT_TRUE(Mentions(problems, "line 3", "also on line 2"));
    EXPECT_TRUE(Mentions(problems, "line 4", "\"alone\" has no text"));
}

TEST(LanguageScriptTest, HeaderGivesTheSizeAndItsFaultsAreReported) {
    std::vector<std::string> problems;
    LanguageScript t = LanguageScript::Parse("Hindi,120\nA,B", "Hindi", problems);
    EXPECT_TRUE(problems.empty());
    // The header holds a percentage and the table a factor: 120 / 100 = 1.2.
    EXPECT_FLOAT_EQ(t.FontMultiplier, 1.2f);
    EXPECT_EQ(t.Language, "Hindi");

    problems.clear();
    t = LanguageScript::Parse("Hindi,big\nA,B", "Hindi", problems);
    EXPECT_TRUE(Mentions(problems, "error parsing string big"));
    // A size that can't be read falls back to a factor of 1, so texts keep their authored size.
    EXPECT_FLOAT_EQ(t.FontMultiplier, 1.0f);
    EXPECT_EQ(*t.GetText("A"), "B") << "the entries still load";

    problems.clear();
    // The name passed to Parse does not fill the gap: Language is empty although "Hindi" is given
    // both as argument and in the first cell.
    t = LanguageScript::Parse("Hindi,\nA,B", "Hindi", problems);
    EXPECT_EQ(t.Language, "") << "an empty size cell leaves the table without a name";

    problems.clear();
    t = LanguageScript::Parse("Hindi,100,extra\nA,B", "Hindi", problems);
    EXPECT_TRUE(Mentions(problems, "line 1", "exactly two cells"));
}

TEST(LanguageScriptTest, ACarriageReturnStaysInTheTextAndIsReported) {
    std::vector<std::string> problems;
    const LanguageScript t = LanguageScript::Parse("T,100\r\nGO,चलें\r\n", "T", problems);
    // Lines end at the newline alone, so with Windows line ends the carriage return becomes the
    // last character of the text. It is kept and reported, not stripped.
    EXPECT_EQ(*t.GetText("GO"), "चलें\r");
    EXPECT_TRUE(Mentions(problems, "CR"));
}

TEST(LanguageScriptTest, DamagedTextNeverCrashesTheReader) {
    // Each input has to come back with at least one problem, the empty one included, so a damaged
    // table can't pass as a good one. Bytes is needed where an input holds a NUL, which would
    // otherwise cut it short.
    const std::vector<std::string> inputs = {
        "",
        "\n\n\n",
        "\"\"\"\n\"\n,,,\n",
        Bytes("T,100\n\xff\xfe\x00\x01,\x80\x80"),
        "T,100\nA,\"unbalanced\n",
        std::string(10000, '"'),
        std::string(10000, ','),
    };
    for (const std::string& in : inputs) {
        std::vector<std::string> problems;
        LanguageScript::Parse(in, "Bad", problems);
        EXPECT_FALSE(problems.empty()) << "input of " << in.size() << " bytes";
    }
    std::vector<std::string> problems;
    // The header and the key are well formed here, so the report has to come from the encoding of
    // the text.
    LanguageScript::Parse(Bytes("T,100\nA,\xc3("), "Bad", problems);
    EXPECT_TRUE(Mentions(problems, "UTF-8"));
}

// ---- size suffix ----------------------------------------------------------------------------

TEST(TextSizeMarkupTest, SuffixGivesAnAbsoluteOrRelativeSize) {
    struct Case {
        const char* in;
        TextSizeMarkup::Kind kind;
        const char* text;
        // Expected size for an authored size of 20 and a language factor of 1.5. Without a usable
        // suffix it is 20 * 1.5 = 30. "~40" replaces that outright, and "~150m" takes 150 % of the
        // 20, also 30, and ignores the factor, which would have made it 45. "~50m" shows this more
        // plainly with 10.
        int sizeOnDefault20AtMultiplier15;
    };
    // The malformed rows still lose their suffix, so a player sees "Stop" and not "Stop~big".
    // Zero, negative and too large numbers count as malformed, not as sizes to clamp.
    const Case cases[] = {
        {"Stop~40", TextSizeMarkup::Kind::Absolute, "Stop", 40},
        {"Stop~150m", TextSizeMarkup::Kind::Percent, "Stop", 30},
        {"Stop", TextSizeMarkup::Kind::None, "Stop", 30},
        {"Stop~big", TextSizeMarkup::Kind::Malformed, "Stop", 30},
        {"Stop~", TextSizeMarkup::Kind::Malformed, "Stop", 30},
        {"Stop~0", TextSizeMarkup::Kind::Malformed, "Stop", 30},
        {"Stop~-5", TextSizeMarkup::Kind::Malformed, "Stop", 30},
        {"Stop~99999999999", TextSizeMarkup::Kind::Malformed, "Stop", 30},
        {"a~b~12", TextSizeMarkup::Kind::Absolute, "a~b", 12},  // the last "~" counts
        {"रुकें~50m", TextSizeMarkup::Kind::Percent, "रुकें", 10},
    };
    for (const Case& c : cases) {
        const TextSizeMarkup m = TextSizeMarkup::Parse(c.in);
        EXPECT_EQ(m.kind, c.kind) << c.in;
        EXPECT_EQ(m.text, c.text) << c.in;
        EXPECT_EQ(m.SizeFor(20, 1.5f), c.sizeOnDefault20AtMultiplier15) << c.in;
    }
    // 1.15 has no exact float form and is stored slightly low, so the exact product lies just
    // under 23 and cutting off its fraction would give 22.
    EXPECT_EQ(TextSizeMarkup::Scale(20, 1.15f), 23) << "float noise must not lose a point";
    // 1 * 0.1 would come to 0, a size at which nothing could be seen.
    EXPECT_EQ(TextSizeMarkup::Scale(1, 0.1f), 1) << "never below 1";
}

// ---- files below the content folder ---------------------------------------------------------

TEST(TextAssetTest, ReadsFilesInsideTheContentFolderOnly) {
    TempDir root;
    fs::create_directories(root.Path() / "localization");
    std::ofstream(root.Path() / "localization" / "Hindi.txt") << "Hindi,100\nGO,चलें\n";
    // This file really exists, so the refusals below that point at it come from the form of the
    // path, not from a missing file. "localization/../secret.txt" even ends up inside the root and
    // is refused all the same.
    std::ofstream(root.Path() / "secret.txt") << "x";
    std::string error;
    auto asset = TextAsset::Load(root.Path().string(), "localization/Hindi.txt", error);
    ASSERT_TRUE(asset) << error;
    EXPECT_EQ(asset->name, "Hindi");
    EXPECT_EQ(asset->text, "Hindi,100\nGO,चलें\n");

    // Each path is paired with a piece of the error it must give, so a refusal for the wrong
    // reason fails too.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"", "no text file"},
        {"localization/Missing.txt", "does not exist"},
        {"localization/../secret.txt", "may not leave"},
        {"../outside.txt", "may not leave"},
        {(root.Path() / "secret.txt").string(), "absolute"},
        {"localization", "does not exist"},  // a folder is not a file
    };
    for (const auto& [path, why] : refused) {
        // Cleared so that the message of the case before can't satisfy this one.
        error.clear();
        EXPECT_FALSE(TextAsset::Load(root.Path().string(), path, error)) << path;
        EXPECT_NE(error.find(why), std::string::npos) << path << ": " << error;
    }
}

// ---- content checks -------------------------------------------------------------------------

class LocalizationValidationTest : public ::testing::Test {
protected:
    // Lays out a small content folder whose two tables hold the same keys, each with a text. It
    // passes the check as it stands, so a test writes only the file it wants to spoil.
    void SetUp() override {
        fs::create_directories(root.Path() / "localization");
        fs::create_directories(root.Path() / "assets" / "rules");
        fs::create_directories(root.Path() / "scenes");
        Write("localization/English.txt", "English,100\nGO,GO\nStop,Stop\n");
        Write("localization/Hindi.txt", "Hindi,100\nGO,चलें\nStop,रुकें\n");
    }
    // Replaces the whole file if it exists. The stream is a temporary that closes at the end of
    // the statement, so the text is on disk before Check reads it. The folder must exist already:
    // a stream that fails to open reports nothing here.
    void Write(const std::string& path, const std::string& text) {
        std::ofstream(root.Path() / path) << text;
    }
    std::vector<std::string> Check() {
        std::vector<std::string> problems;
        LocalizationValidation::Check(root.Path().string(), problems);
        return problems;
    }
    TempDir root;
};

TEST_F(LocalizationValidationTest, CompleteTablesPass) {
    // The message is built only when the expectation fails, so the second Check normally does not
    // run.
    EXPECT_TRUE(Check().empty()) << Joined(Check());
}

TEST_F(LocalizationValidationTest, AKeyMissingOrEmptyInHindiIsNamed) {
    // Drops "Stop" and adds "Extra", which leaves one key missing on each side.
    Write("localization/Hindi.txt", "Hindi,100\nGO,चलें\nExtra,अधिक\n");
    auto problems = Check();
    EXPECT_TRUE(Mentions(problems, "localization/Hindi.txt", "\"Stop\""));
    EXPECT_TRUE(Mentions(problems, "localization/English.txt", "\"Extra\"")) << "checked both ways";

    // A key with an empty text is reported like a key that is not there.
    Write("localization/Hindi.txt", "Hindi,100\nGO,\nStop,रुकें\n");
    problems = Check();
    EXPECT_TRUE(Mentions(problems, "localization/Hindi.txt", "\"GO\"")) << Joined(problems);
}

TEST_F(LocalizationValidationTest, TextsThatContentUsesAsKeysMustBeInTheTables) {
    Write("assets/rules/Speed.json", R"({"type": "SpeedRule", "ruleName": "Slow down", "speed": 20})");
    // Object a has no key, so its label text "Play" is looked up. Object b has both, and the key
    // wins, so "ignored" must not be reported. Object c shows that a notification's message counts
    // as a key too.
    Write("scenes/Menu.json", R"({"name": "Menu", "objects": [
        {"id": "a", "components": [{"type": "Text", "text": "Play"}, {"type": "LocText"}]},
        {"id": "b", "components": [{"type": "Text", "text": "ignored"}, {"type": "LocText", "key": " GO "}]},
        {"id": "c", "components": [{"type": "Notification", "notificationMessage": "Stop"}]}]})");
    const auto problems = Check();
    EXPECT_TRUE(Mentions(problems, "assets/rules/Speed.json", "\"Slow down\" (ruleName)"))
        << Joined(problems);
    EXPECT_TRUE(Mentions(problems, "scenes/Menu.json", "\"Play\" (LocText)"))
        << "an empty key uses the label's text";
    EXPECT_FALSE(Mentions(problems, "\"ignored\""));
    EXPECT_FALSE(Mentions(problems, "\"GO\"")) << "keys are trimmed as the label trims them";
    EXPECT_FALSE(Mentions(problems, "\"Stop\""));
}

TEST_F(LocalizationValidationTest, ManagersListEveryLanguageInOrderWithTablesThatExist) {
    // Both entries exist but in swapped order: position 0 says LanguageType 1. Entry 1 has the
    // fitting kind of value but names a table that is not there, so the two faults are reported
    // apart.
    Write("scenes/Menu.json", R"({"name": "Menu", "objects": [{"id": "l", "components": [
        {"type": "LocalizationManager", "LanguageProperties": [
            {"LocalizeTextAsset": "localization/Hindi.txt", "LanguageType": 1},
            {"LocalizeTextAsset": "localization/Nope.txt", "LanguageType": 0}]}]}]})");
    const auto problems = Check();
    EXPECT_TRUE(Mentions(problems, "entry 0 has LanguageType 1")) << Joined(problems);
    EXPECT_TRUE(Mentions(problems, "entry 1", "does not exist"));
}

TEST_F(LocalizationValidationTest, UnreadableTablesAreReportedNotFatal) {
    Write("localization/Hindi.txt", Bytes("\xff\xfe\x00garbage\r\n"));
    const auto problems = Check();
    EXPECT_TRUE(Mentions(problems, "localization/Hindi.txt", "UTF-8"));
    // With nothing usable read from the Hindi table, the English keys count as missing from it, so
    // the encoding fault does not hide the comparison.
    EXPECT_TRUE(Mentions(problems, "localization/Hindi.txt", "\"GO\""));
}

// Runs on the real content folder instead of a temporary one, so a failure here usually calls for
// a change to a table or a scene, not to the code.
TEST(LocalizationContentTest, TheGamesTablesAndContentPassTheChecks) {
    std::vector<std::string> problems;
    LocalizationValidation::Check(ZEN_CONTENT_DIR, problems);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

}  // namespace

// Values of the wrong kind and deep nesting in content are left to the content loader to report;
// the text check walks past them without failing.
TEST_F(LocalizationValidationTest, WrongKindsAndDeepNestingDoNotStopTheCheck) {
    // Puts numbers where strings belong, and a string where LanguageType wants a number. The last
    // LocText has no key and sits beside a label whose text is a number, so the fallback to the
    // label's text meets a wrong kind as well.
    Write("scenes/Odd.json", R"({"name": "Odd", "objects": [
        {"id": "a", "components": [{"type": 5}, {"type": "LocText", "key": 7}, {"type": "Text", "text": 3}, {"type": "LocText"}]},
        {"id": "m", "components": [{"type": "LocalizationManager", "LanguageProperties": [
            {"LanguageType": 0, "LocalizeTextAsset": 12}, {"LanguageType": "x", "LocalizeTextAsset": "localization/Hindi.txt"}]}]}]})");
    // A walk that calls itself for every level would go 200000 calls deep on this file and could
    // use up the stack.
    Write("scenes/Deep.json", "{\"objects\": " + std::string(200000, '[') + std::string(200000, ']') + "}");
    std::vector<std::string> problems;
    // The result is assigned inside the macro to a variable declared outside it, so the checks
    // below can still read it.
    ASSERT_NO_THROW(problems = Check());
    EXPECT_TRUE(Mentions(problems, "scenes/Odd.json", "entry 1 has LanguageType \"x\"")) << Joined(problems);
    EXPECT_TRUE(Mentions(problems, "scenes/Odd.json", "entry 0")) << Joined(problems);
}
