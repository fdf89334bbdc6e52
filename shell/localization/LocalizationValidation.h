#pragma once
// LocalizationValidation: the content checks of the interface texts, run by `zentaro validate`.
//
// With text tables under <content>/localization/ (*.txt):
//   - every table reads cleanly (header, quotes, LF line ends, UTF-8, no duplicate keys, no key
//     without text, no unquoted comma in a text);
//   - every key of any table has a non-empty text in every table (texts exist in both
//     languages);
//   - every text that content uses as a key has an entry in every table: the fields listed in
//     kKeyFields wherever they occur in scenes, prefabs and assets, and the key of every LocText
//     (the label's own text when the key is empty);
//   - every LocalizationManager lists one language per ELanguage value, in that order, each with
//     a table that exists.
// A content folder without a localization/ folder has no texts to check.

#include <array>
#include <string>
#include <string_view>
#include <vector>

class LocalizationValidation {
public:
    // Authored fields whose text is shown through the language tables (rule texts and notices,
    // level and state names).
    static constexpr std::array<std::string_view, 7> kKeyFields = {
        "ruleName",        "levelName",
        "stateName",       "notificationMessage",
        "rulesToFollow",   "gameFailedNotification",
        "notificationCall"};
    // Of those, the ones that name a text only in asset records: on screens the same names are
    // references to the labels that show the text (a level card's "levelName" label).
    static constexpr std::array<std::string_view, 2> kAssetOnlyKeyFields = {"levelName", "stateName"};

    static void Check(const std::string& contentRoot, std::vector<std::string>& problems);
};
