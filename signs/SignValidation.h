#pragma once
// SignValidation: the content checks of the road signs and pictures, run by `zentaro validate`:
// every SignData has a name with a text in every language table and a picture that draws (known
// frame and shapes, colours that parse, enough points); every Picture likewise.

#include <string>
#include <vector>

namespace Signs {

class SignValidation {
public:
    static void Check(const std::string& contentRoot, std::vector<std::string>& problems);
    // The language tables of a content folder (English first), for checks of other modules that
    // need texts in every language: file name -> key -> text. Unreadable tables are reported.
    struct Tables {
        std::vector<std::string> files;
        std::vector<std::vector<std::pair<std::string, std::string>>> entries;
        bool HasText(std::size_t table, const std::string& key) const;
    };
    static Tables LoadTables(const std::string& contentRoot, std::vector<std::string>& problems);
};

}  // namespace Signs
