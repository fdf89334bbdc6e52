#pragma once
// ConstantKeys: the stored keys of the age gate (see SaveKeys for every stored key).

namespace GamePackages::Ads {

struct ConstantKeys {
    static constexpr const char* KEY_CURRENT_PLAYER_AGE = "KEY_CURRENT_PLAYER_AGE";
    static constexpr const char* KEY_AGE_VERIFICATION = "AGE_VERIFICATION";
    static constexpr const char* KEY_GAME_OPEN_COUNT = "GAME_OPEN";
};

}  // namespace GamePackages::Ads
