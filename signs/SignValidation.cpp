/*
 * Checks signs and pictures and adds a line to the problem list for each fault found. The check is
 * handed to the engine's content validation during static initialization, so linking this code in
 * is what enables it. One run loads the language tables once, then goes through the asset ids and
 * picks the tests by the run-time type of each loaded asset.
 */
#include "signs/SignValidation.h"

#include "shell/localization/LanguageScript.h"
#include "shell/localization/TextAsset.h"
#include "engine/core/Assets.h"
#include "engine/core/Content.h"
#include "signs/SignData.h"

namespace Signs {

// An empty text counts as missing, and so does a table index past the end.
bool SignValidation::Tables::HasText(std::size_t table, const std::string& key) const {
    if (table >= entries.size()) return false;
    for (const auto& [k, v] : entries[table])
        if (k == key && !v.empty()) return true;
    return false;
}

SignValidation::Tables SignValidation::LoadTables(const std::string& root, std::vector<std::string>& problems) {
    Tables t;
    for (const char* file : {"localization/English.txt", "localization/Hindi.txt"}) {
        std::string error;
        auto asset = TextAsset::Load(root, file, error);
        if (!asset) continue;  // the text checks report missing tables
        std::vector<std::string> quiet;
        const LanguageScript table = LanguageScript::Parse(asset->text, asset->name, quiet);
        std::vector<std::pair<std::string, std::string>> entries;
        for (const auto& kv : table.Dict) entries.emplace_back(kv.key, kv.value);
        // files and entries grow together, so one index fits both. A skipped file moves the later
        // ones down: without English, Hindi is table 0.
        t.files.push_back(file);
        t.entries.push_back(std::move(entries));
    }
    (void)problems;
    return t;
}

void SignValidation::Check(const std::string& root, std::vector<std::string>& problems) {
    const Tables tables = LoadTables(root, problems);
    for (const std::string& id : engine::AssetDatabase::AllIds()) {
        engine::LoadContext quiet("assets/" + id + ".json");  // load problems are reported elsewhere
        auto asset = engine::AssetDatabase::Load(id, &quiet);
        const std::string where = "assets/" + id + ".json: ";
        // An asset that failed to load is null, and dynamic_cast of null gives null, so it passes
        // both branches without a report.
        if (auto* sign = dynamic_cast<SignData*>(asset.get())) {
            if (sign->name.empty()) problems.push_back(where + "the sign has no name");
            // A sign with no name gets only the report above, not one more for each table.
            for (std::size_t i = 0; i < tables.files.size(); ++i)
                if (!sign->name.empty() && !tables.HasText(i, sign->name))
                    problems.push_back(where + "the sign name '" + sign->name + "' has no text in " + tables.files[i]);
            sign->signImage.Check(where + "signImage: ", problems);
        } else if (auto* pic = dynamic_cast<Picture*>(asset.get())) {
            pic->picture.Check(where + "picture: ", problems);
        }
    }
}

namespace {
const bool registered = [] {
    engine::Content::AddValidationCheck(&SignValidation::Check);
    return true;
}();
}  // namespace

}  // namespace Signs
