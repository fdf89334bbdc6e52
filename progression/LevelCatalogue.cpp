/*
 * Loads the state records found among the content's assets and looks states and levels up by name.
 * FindState and StateNames both go through States(), which scans every asset id and sorts the
 * result again on each call, so a caller needing several answers should keep the list. FindLevel
 * and LevelNames work on a state the caller already holds.
 */
#include "progression/LevelCatalogue.h"

#include <algorithm>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace Script::LicenseLevel {

namespace {
std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The last name is joined with " and ", earlier ones with a comma: of two names, i = 1 is
        // already the last, so no comma appears.
        if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
        out += "'" + names[i] + "'";
    }
    return out.empty() ? "none" : out;
}
std::string FileName(const std::string& assetId) {
    const auto slash = assetId.rfind('/');
    return slash == std::string::npos ? assetId : assetId.substr(slash + 1);
}
}  // namespace

std::vector<std::shared_ptr<LevelStateData>> LevelCatalogue::States() {
    std::vector<std::shared_ptr<LevelStateData>> states;
    for (const std::string& id : engine::AssetDatabase::AllIds()) {
        engine::LoadContext quiet("assets/" + id + ".json");  // other assets' problems are validate's
        if (auto state = engine::AssetDatabase::Load<LevelStateData>(id, &quiet)) {
            // A state's own problems (a level file that is cut short or broken) would make levels
            // vanish from the game without a word: they are logged, once each.
            static std::set<std::string> told;
            // The set outlives the call, so a later States() does not log the same message again.
            for (const std::string& e : quiet.errors())
                if (told.insert(e).second)
                    engine::Log::Error("{} (the state '{}' is shown without what failed; run `zentaro validate`)", e,
                                       state->stateName);
            states.push_back(std::move(state));
        }
    }
    // States sharing an id are both kept, and the asset id decides between them, so the order does
    // not depend on how AllIds() lists the assets.
    std::stable_sort(states.begin(), states.end(), [](const auto& a, const auto& b) {
        return a->id != b->id ? a->id < b->id : a->assetId() < b->assetId();
    });
    return states;
}

std::shared_ptr<LevelStateData> LevelCatalogue::FindState(const std::string& stateName) {
    // When two states share a name, the first in list order wins.
    for (auto& state : States())
        if (state->stateName == stateName) return state;
    return nullptr;
}

LevelStateData::LevelRef LevelCatalogue::FindLevel(const LevelStateData& state,
                                                   const std::string& levelName) {
    // Level names are tried over the whole list before any file name, so a later level's levelName
    // beats an earlier level's matching file name. Empty references are skipped.
    for (const auto& level : state.levelInfos)
        if (level && level->levelName == levelName) return level;
    for (const auto& level : state.levelInfos)
        if (level && FileName(level.id()) == levelName) return level;
    return {};
}

std::string LevelCatalogue::StateNames() {
    std::vector<std::string> names;
    for (const auto& state : States()) names.push_back(state->stateName);
    return Join(names);
}

std::string LevelCatalogue::LevelNames(const LevelStateData& state) {
    std::vector<std::string> names;
    for (const auto& level : state.levelInfos)
        if (level) names.push_back(level->levelName);
    return Join(names);
}

}  // namespace Script::LicenseLevel
