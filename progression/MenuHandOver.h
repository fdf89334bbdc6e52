#pragma once
// MenuHandOver: what a level's result screen leaves for the screens that come after it — the
// main-menu view to open, which level card the level list scrolls to, and the picture the
// loading screen shows. The main menu and the loading screen read these when they open.

#include <string>

namespace Script::LicenseLevel {

struct MenuHandOver {
    MenuHandOver() = delete;

    // Main-menu view to open (-1: the main view; 3: the level list).
    static inline int UIViewToLoad = -1;
    // Level position the level list scrolls to when LaskUnlockedLevel is clear.
    static inline int LeveltoLoad = 0;
    // The level list scrolls to the last level of the unbroken run of unlocked levels.
    static inline bool LaskUnlockedLevel = true;
    // Picture of the level being loaded (an image id).
    static inline std::string imageLoad;

    static constexpr int kLevelSelectionView = 3;

    static void ResetForTests() {
        UIViewToLoad = -1;
        LeveltoLoad = 0;
        LaskUnlockedLevel = true;
        imageLoad.clear();
    }
};

}  // namespace Script::LicenseLevel
