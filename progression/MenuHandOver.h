#pragma once
// MenuHandOver: what one scene leaves for the screens that come after it — the main-menu view to
// open, which level card the level list scrolls to, and, for the loading screens, the picture
// of the level being loaded and the scene the transition scene goes on to. The main menu
// (MainMenuCommunicator, which is this same set of statics), the level cards and the loading
// screens read and write these; the result screens write them here without knowing the menu.
// The level to play is not among them: it travels with the game scene's load (LevelSelection).

#include <string>

#include "engine/core/Services.h"

namespace Script::LicenseLevel {

struct MenuHandOver {
    MenuHandOver() = delete;

    // Main-menu view to open (-1: the main view; 3: the level list).
    static int& UIViewToLoad() { return Values().UIViewToLoad; }
    // Level position the level list scrolls to when LaskUnlockedLevel is clear.
    static int& LeveltoLoad() { return Values().LeveltoLoad; }
    // The level list scrolls to the last level of the unbroken run of unlocked levels.
    static bool& LaskUnlockedLevel() { return Values().LaskUnlockedLevel; }
    // Picture of the level being loaded (an image id); the loading screens show it.
    static std::string& imageLoad() { return Values().imageLoad; }
    // Build index the transition scene loads once its bar is full (-1: none chosen).
    static int& scenetLoad() { return Values().scenetLoad; }

    static constexpr int kLevelSelectionView = 3;

    // This World's hand-over (a service, see engine/core/Services.h): it outlives the scene loads
    // it hands over across, and a new World starts with the defaults.
    struct Shared {
        int UIViewToLoad = -1;
        int LeveltoLoad = 0;
        bool LaskUnlockedLevel = true;
        std::string imageLoad;
        int scenetLoad = -1;
    };

private:
    static Shared& Values() { return engine::CurrentService<Shared>(); }
};

}  // namespace Script::LicenseLevel
