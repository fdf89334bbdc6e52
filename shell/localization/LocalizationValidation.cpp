/*
 * Cross-checks the text tables with each other and with the JSON content, adding one line to
 * problems per finding instead of stopping at the first. Check parses the tables, compares their
 * keys, then has ScanFolder read the documents and Walk pick out used keys and manager objects,
 * which CheckManager examines last. Walk hands back pointers into the documents, so these must
 * stay in place until the end. Without a table folder, or without a single loadable table, the
 * content documents are not read.
 */
#include "shell/localization/LocalizationValidation.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "shell/localization/ELanguage.h"
#include "shell/localization/LanguageScript.h"
#include "shell/localization/TextAsset.h"
#include "engine/core/Content.h"
#include "engine/core/JsonRead.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

struct LoadedTable {
    std::string file;  // "localization/Hindi.txt"
    LanguageScript table;
};

// A text used as a key and where it was found. The field is the JSON member's name, or "LocText"
// for a component's key.
struct UsedKey {
    std::string key;
    std::string file;
    std::string field;
};

// Strips blanks at both ends, as LocText does with its key; a string of blanks only becomes empty,
// which lets Walk fall back to the label's text.
std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n";
    const std::size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

// GetText tells a missing key (null) from an empty text; here both count as having no text.
bool HasText(const LanguageScript& table, const std::string& key) {
    const std::string* text = table.GetText(key);
    return text && !text->empty();
}

// The string member `key` of an object, or "" when it is missing or of another kind.
std::string StringMember(const Json& o, const char* key) {
    const auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Returns the first match in the list, as a pointer into the document, or nullptr.
const Json* ComponentOfType(const Json& components, std::string_view type) {
    for (const Json& c : components)
        if (c.is_object() && StringMember(c, "type") == type) return &c;
    return nullptr;
}

// Collects the texts used as keys, and the LocalizationManager set-ups, anywhere in a document.
// Iterative: a document's depth is bounded by the JSON reader, but a walk needs no call stack.
void Walk(const Json& doc, const std::string& file, std::vector<UsedKey>& keys,
          std::vector<const Json*>& managers) {
    // A starts-with test. It relies on ScanFolder naming files relative to the content root with
    // forward slashes on every platform.
    const bool assetDoc = file.rfind("assets/", 0) == 0;
    const auto& all = LocalizationValidation::kKeyFields;
    const auto& assetOnly = LocalizationValidation::kAssetOnlyKeyFields;
    std::vector<const Json*> pending{&doc};
    while (!pending.empty()) {
        const Json& j = *pending.back();
        pending.pop_back();
        if (j.is_array()) {
            // Pushed back to front, because the last one pushed is visited first: for [A, B], B
            // goes on before A, so A is handled first and problems come out in reading order.
            for (auto it = j.rbegin(); it != j.rend(); ++it) pending.push_back(&*it);
            continue;
        }
        if (!j.is_object()) continue;
        // Components are examined from the object that holds them, since a LocText without a key
        // needs the Text beside it. A key of "  " next to a Text showing "Restart" yields the key
        // "Restart".
        if (auto it = j.find("components"); it != j.end() && it->is_array()) {
            for (const Json& c : *it) {
                if (!c.is_object()) continue;
                const std::string type = StringMember(c, "type");
                if (type == "LocalizationManager") managers.push_back(&c);
                if (type != "LocText") continue;
                std::string key = Trim(StringMember(c, "key"));
                if (key.empty())
                    if (const Json* text = ComponentOfType(*it, "Text")) key = StringMember(*text, "text");
                if (!key.empty()) keys.push_back({key, file, "LocText"});
            }
        }
        std::vector<const Json*> children;
        for (auto it = j.begin(); it != j.end(); ++it) {
            // "ruleName" counts in every document, while "levelName" counts only below assets/.
            const bool keyField = std::find(all.begin(), all.end(), it.key()) != all.end() &&
                                  (assetDoc || std::find(assetOnly.begin(), assetOnly.end(), it.key()) == assetOnly.end());
            // Strings are taken as keys here; objects and arrays are walked later, even under a
            // key field's name.
            if (keyField && it->is_string() && !it->get<std::string>().empty())
                keys.push_back({it->get<std::string>(), file, it.key()});
            else if (it->is_structured())
                children.push_back(&*it);
        }
        for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(*it);
    }
}

// Reads the JSON documents of a content folder, in a stable order.
void ScanFolder(const fs::path& root, const std::string& folder, bool recursive,
                std::vector<std::pair<std::string, Json>>& docs) {
    std::error_code ec;
    const fs::path dir = root / folder;
    // An absent folder simply adds no documents.
    if (!fs::is_directory(dir, ec)) return;
    std::vector<fs::path> files;
    auto add = [&](const fs::directory_entry& e) {
        if (e.is_regular_file(ec) && e.path().extension() == ".json") files.push_back(e.path());
    };
    if (recursive)
        for (const auto& e : fs::recursive_directory_iterator(dir, ec)) add(e);
    else
        for (const auto& e : fs::directory_iterator(dir, ec)) add(e);
    // Directory iteration has no fixed order. Unsorted, the file named for a key used in several
    // places could change from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        Json doc;
        std::string error;
        if (!engine::ReadJsonFile(f.string(), "", doc, error)) continue;  // the content loader reports it
        docs.emplace_back(fs::relative(f, root, ec).generic_string(), std::move(doc));
    }
}

void CheckManager(const Json& manager, const std::string& file, const fs::path& root,
                  std::vector<std::string>& problems) {
    const std::string where = file + ": LocalizationManager: ";
    // The contains test must come first: operator[] on a const JSON object requires the member to
    // exist.
    const Json* list = manager.contains("LanguageProperties") ? &manager["LanguageProperties"] : nullptr;
    if (!list || !list->is_array()) {
        problems.push_back(where + "LanguageProperties lists no languages");
        return;
    }
    // A wrong count does not end the check; the entries that are there are still examined.
    if (list->size() != static_cast<std::size_t>(kLanguageCount))
        problems.push_back(where + "LanguageProperties has " + std::to_string(list->size()) +
                           " entries; it needs " + std::to_string(kLanguageCount) + " (English, Hindi)");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& p = (*list)[i];
        if (!p.is_object()) continue;  // the content loader reports the wrong type
        const auto typeIt = p.find("LanguageType");
        // A missing LanguageType reads as 0, so only entry 0 may leave it out; entry 1 without it
        // is reported as having 0.
        const Json type = typeIt != p.end() ? *typeIt : Json(0);
        // The kind is tested before get, which throws for a string, for example.
        if (!type.is_number_integer() || type.get<long long>() != static_cast<long long>(i))
            problems.push_back(where + "entry " + std::to_string(i) + " has LanguageType " + type.dump() +
                               "; entries must be in language order (0 English, 1 Hindi)");
        std::string error;
        const std::string path = StringMember(p, "LocalizeTextAsset");
        // Loaded from the folder under validation, not from the running AssetDatabase root. Only
        // success matters and the text is dropped; a missing path arrives as "" and is reported as
        // naming no file.
        if (!TextAsset::Load(root.string(), path, error))
            problems.push_back(where + "entry " + std::to_string(i) + ": " + error);
    }
}

}  // namespace

void LocalizationValidation::Check(const std::string& contentRoot, std::vector<std::string>& problems) {
    const fs::path root(contentRoot);
    std::error_code ec;
    const fs::path tableDir = root / "localization";
    if (!fs::is_directory(tableDir, ec)) return;

    // The tables.
    std::vector<LoadedTable> tables;
    std::vector<fs::path> tableFiles;
    for (const auto& e : fs::directory_iterator(tableDir, ec))
        if (e.is_regular_file(ec) && e.path().extension() == ".txt") tableFiles.push_back(e.path());
    std::sort(tableFiles.begin(), tableFiles.end());
    for (const fs::path& f : tableFiles) {
        const std::string rel = "localization/" + f.filename().string();
        std::string error;
        auto asset = TextAsset::Load(contentRoot, rel, error);
        if (!asset) {
            // An unreadable table is reported once and left out of the comparisons, which would
            // otherwise list every key as missing from it.
            problems.push_back(rel + ": " + error);
            continue;
        }
        std::vector<std::string> tableProblems;
        LanguageScript table = LanguageScript::Parse(asset->text, asset->name, tableProblems);
        for (const std::string& p : tableProblems) problems.push_back(rel + ": " + p);
        // A table with format problems still takes part, with whatever entries Parse returned.
        tables.push_back({rel, std::move(table)});
    }
    if (tables.empty()) {
        problems.push_back("localization/: no text tables (*.txt) found");
        return;
    }

    // Every key in every table.
    for (const LoadedTable& from : tables) {
        std::set<std::string> seen;
        for (const KeyValue& kv : from.table.Dict) {
            // A key repeated within one table is compared once. The set is per source table, so a
            // key found in two tables and missing from a third gives two lines, one for each
            // source.
            if (!seen.insert(kv.key).second) continue;
            // The source table is compared with itself too, which reports a key whose own text is
            // empty.
            for (const LoadedTable& to : tables)
                if (!HasText(to.table, kv.key))
                    problems.push_back(to.file + ": key \"" + kv.key + "\" (from " + from.file +
                                       ") has no text");
        }
    }

    // Texts that content uses as keys, and the managers' set-ups.
    std::vector<std::pair<std::string, Json>> docs;
    std::vector<UsedKey> keys;
    ScanFolder(root, "scenes", false, docs);
    ScanFolder(root, "prefabs", true, docs);
    ScanFolder(root, "assets", true, docs);
    // Points into docs, so all folders are scanned before the first Walk: a document added later
    // could move the others and leave these pointers dangling.
    std::vector<std::pair<const Json*, std::string>> managers;
    for (const auto& [file, doc] : docs) {
        std::vector<const Json*> found;
        Walk(doc, file, keys, found);
        for (const Json* m : found) managers.emplace_back(m, file);
    }
    // A key used in three files and missing from both of two tables gives two lines, not six, each
    // naming the first file that uses it.
    std::set<std::pair<std::string, std::string>> reported;  // (key, table file)
    for (const UsedKey& used : keys)
        for (const LoadedTable& t : tables)
            if (!HasText(t.table, used.key) && reported.emplace(used.key, t.file).second)
                problems.push_back(used.file + ": text \"" + used.key + "\" (" + used.field +
                                   ") has no entry in " + t.file);
    for (const auto& [manager, file] : managers) CheckManager(*manager, file, root, problems);
}

namespace {
// Initialising this constant registers Check during static initialisation, so no other code here
// has to call it.
const bool registered = [] {
    engine::Content::AddValidationCheck(&LocalizationValidation::Check);
    return true;
}();
}  // namespace
