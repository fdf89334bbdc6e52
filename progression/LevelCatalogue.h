#pragma once
// LevelCatalogue: every state record among the content's assets, in list order (state id, then
// asset id), and lookups by name, for tools that pick a level without a menu (`zentaro sim`).
// A level is named by its levelName, or by its asset's file name ("MarketRoad" for
// levels/Delhi/MarketRoad).

#include <memory>
#include <string>
#include <vector>

#include "progression/LevelStateData.h"

namespace Script::LicenseLevel {

class LevelCatalogue {
public:
    LevelCatalogue() = delete;

    static std::vector<std::shared_ptr<LevelStateData>> States();
    // The state named `stateName`; null when there is none.
    static std::shared_ptr<LevelStateData> FindState(const std::string& stateName);
    // The level of `state` named `levelName`; empty when there is none.
    static LevelStateData::LevelRef FindLevel(const LevelStateData& state, const std::string& levelName);
    // "'A', 'B' and 'C'": the names to offer in a message.
    static std::string StateNames();
    static std::string LevelNames(const LevelStateData& state);
};

}  // namespace Script::LicenseLevel
