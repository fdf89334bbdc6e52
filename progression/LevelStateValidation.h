#pragma once
// LevelStateValidation: the content checks of states and their levels, run by `zentaro validate`.
// A level's stored progress is keyed by its name and its state's name, so names must be unique
// where they meet in a key, and every level must belong to exactly one state.
//
// Problems found: a state without a name or with fewer than two levels; two states of one name;
// a level without a name, or two levels of one state with the same name (they would share one
// stored record); a default-unlocked level that is not among the state's levels; a level listed
// by two states.

#include <string>
#include <vector>

namespace Script::LicenseLevel {

class LevelStateValidation {
public:
    // Appends the problems of the state assets found under contentRoot (the asset database reads
    // from that root while content is validated).
    static void Check(const std::string& contentRoot, std::vector<std::string>& problems);
};

}  // namespace Script::LicenseLevel
