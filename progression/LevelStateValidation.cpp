/*
 * Walks every asset id, loads those that are states, and appends a readable problem for each
 * broken rule. Two maps live across the whole walk to catch clashes between states, while the set
 * of level names starts anew for each state. The check registers itself with the content
 * validation when the program starts.
 */
#include "progression/LevelStateValidation.h"

#include <map>
#include <memory>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Content.h"
#include "progression/LevelStateData.h"

namespace Script::LicenseLevel {

void LevelStateValidation::Check(const std::string& /*contentRoot*/, std::vector<std::string>& problems) {
    std::map<std::string, std::string> stateOfName;   // state name -> first asset id
    std::map<std::string, std::string> stateOfLevel;  // level asset id -> state asset id
    for (const std::string& id : engine::AssetDatabase::AllIds()) {
        engine::LoadContext quiet("assets/" + id + ".json");  // load problems are reported elsewhere
        auto state = engine::AssetDatabase::Load<LevelStateData>(id, &quiet);
        // Ids that do not load as a state give null and are passed over.
        if (!state) continue;
        const std::string where = "assets/" + id + ".json: ";
        if (state->stateName.empty()) problems.push_back(where + "stateName is empty");
        // emplace keeps the first entry, so a later state with the same name is reported against
        // the first one's id.
        if (auto [it, fresh] = stateOfName.emplace(state->stateName, id); !fresh)
            problems.push_back(where + "stateName '" + state->stateName + "' is also the name of " +
                               it->second + "; stored progress would be shared");
        if (state->levelInfos.size() < 2)
            problems.push_back(where + "a state needs at least two levels in levelInfos, found " +
                               std::to_string(state->levelInfos.size()));
        // Filled per state, because the storage key also holds the state name: equal level names
        // in two states do not collide.
        std::set<std::string> names;
        for (const auto& level : state->levelInfos) {
            if (!level) continue;
            if (level->levelName.empty())
                problems.push_back(where + "level " + level.id() + " has an empty levelName");
            else if (!names.insert(level->levelName).second)
                problems.push_back(where + "two levels are named '" + level->levelName +
                                   "'; they would share one stored record");
            // Only a different state counts here. A level listed twice by one state is caught by
            // the name check above.
            if (auto [it, fresh] = stateOfLevel.emplace(level.id(), id); !fresh && it->second != id)
                problems.push_back(where + "level " + level.id() + " is also listed by " + it->second +
                                   "; a level belongs to one state");
        }
        for (const auto& level : state->defaultUnlockedLevels) {
            if (level && state->PositionOf(level.Get()) < 0)
                problems.push_back(where + "default-unlocked level " + level.id() + " is not in levelInfos");
        }
    }
}

namespace {
// Initialising this constant runs the lambda, so no other code has to call the registration.
const bool registered = [] {
    engine::Content::AddValidationCheck(&LevelStateValidation::Check);
    return true;
}();
}  // namespace

}  // namespace Script::LicenseLevel
