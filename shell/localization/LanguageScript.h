#pragma once
// LanguageScript: one loaded text table.
//
// Table text (UTF-8, one file per language):
//   - lines are separated by LF only; a CR before the LF stays part of the line;
//   - line 1 is a header of exactly two comma-separated cells, the second being the font-size
//     percent as an integer (an empty second cell gives the table an empty name);
//   - every further line is split at the commas outside double quotes (a comma separates when
//     an even number of double quotes follows it on the line). Cell 0 is the key, each further
//     cell a value for it. Every cell loses all its leading and trailing double quotes, and each
//     remaining pair of double quotes becomes one, so a value holding a comma is quoted:
//         Stop here,"Wait, then go"          ->  "Stop here" = "Wait, then go"
//         Say,"Say ""hi"" twice"             ->  "Say" = "Say "hi" twice"
//     (so no key or text can begin or end with a double quote: those are always removed);
//   - all values go into Dict in file order (duplicates kept); in WordMap a later value of a key
//     replaces an earlier one. A line with no value cell adds nothing.
// Hindi text is plain Unicode Devanagari; the UI's text renderer shapes it.
//
// Reading never fails: whatever cannot be used is skipped and described in `problems` (header
// faults, unbalanced quotes, CR line ends, invalid UTF-8, keys without text, duplicate keys).

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "shell/localization/KeyValue.h"

class LanguageScript {
public:
    std::string font;             // UI font family ("" = none: labels keep their own font)
    float FontMultiplier = 1.0f;  // fraction: percent / 100
    int index = 0;                // position among the loaded tables
    std::string Language;         // the table's name
    std::vector<KeyValue> Dict;
    std::unordered_map<std::string, std::string> WordMap;

    // The value of `key`, or nullptr when the table has none.
    const std::string* GetText(const std::string& key) const;

    // Reads a table from its text; `name` is the name of the file it came from.
    static LanguageScript Parse(std::string_view text, const std::string& name,
                                std::vector<std::string>& problems);

    // The cells of one line, split and unquoted as described above.
    static std::vector<std::string> SplitLine(std::string_view line);
};
