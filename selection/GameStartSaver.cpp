/*
 * Keeps the tutorial flag in PlayerPrefs and copies it to requiresTutorial on each query.
 */
#include "selection/GameStartSaver.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/save/SaveKeys.h"

namespace Script::LicenseLevel {

bool GameStartSaver::GetPlayerHasPlayerFirstTime() {
    // Until this has run once, requiresTutorial holds its initial false whatever is stored.
    requiresTutorial = engine::PlayerPrefs::GetInt(SaveKeys::GameOpen, 0) <= 0;
    return requiresTutorial;
}

void GameStartSaver::SetPlayerHasPlayedFirstTime() {
    if (engine::PlayerPrefs::GetInt(SaveKeys::GameOpen, 0) <= 0) engine::PlayerPrefs::SetInt(SaveKeys::GameOpen, 1);
    // Reads the value back to refresh requiresTutorial.
    GetPlayerHasPlayerFirstTime();
}

void GameStartSaver::Describe(engine::Fields<GameStartSaver>&) {}

ZEN_COMPONENT(GameStartSaver);

}  // namespace Script::LicenseLevel
