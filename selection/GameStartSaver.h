#pragma once
// GameStartSaver: remembers whether the player has been through the first-run tutorial of the
// state screen. The stored "GAME_OPEN " (trailing space included) reads 0 until the tutorial
// is closed once, then holds 1 for good.

#include "shell/singletons/Utils/SingletonBehaviour.h"
#include "engine/core/ReflectionFwd.h"

namespace Script::LicenseLevel {

class GameStartSaver : public Utils::SingletonBehaviour<GameStartSaver> {
public:
    // Mirrors the stored value: true while the tutorial is still due.
    bool requiresTutorial = false;

    // True while the tutorial is due (the stored value is 0 or less; absent reads 0).
    bool GetPlayerHasPlayerFirstTime();
    // Records that the tutorial was passed (stores 1 unless already done).
    void SetPlayerHasPlayedFirstTime();

    static void Describe(engine::Fields<GameStartSaver>& f);
};

}  // namespace Script::LicenseLevel
