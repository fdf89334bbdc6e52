#pragma once
// MenuHandOver: what one scene leaves for the screens that come after it — the main-menu view to
// open, which level card the level list scrolls to, and, for the loading screens, the picture
// of the level being loaded and the scene the transition scene goes on to. The main menu
// (MainMenuCommunicator, which is this same set of statics), the level cards and the loading
// screens read and write these; the result screens write them here without knowing the menu.
// The level to play is not among them: it travels with the game scene's load (LevelSelection).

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
    // Picture of the level being loaded (an image id); the loading screens show it.
    static inline std::string imageLoad;
    // Build index the transition scene loads once its bar is full (-1: none chosen).
    static inline int scenetLoad = -1;

    static constexpr int kLevelSelectionView = 3;

    static void ResetForTests() {
        UIViewToLoad = -1;
        LeveltoLoad = 0;
        LaskUnlockedLevel = true;
        imageLoad.clear();
        scenetLoad = -1;
    }
};

}  // namespace Script::LicenseLevel
