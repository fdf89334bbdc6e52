#pragma once
// MainMenuCommunicator: what a scene leaves for the main menu it loads — the view to open, and
// which level card the level list scrolls to. These are the very statics of MenuHandOver (the
// progression layer writes them from the result screens without knowing the menu), so there is
// one source of truth whichever name a caller uses.

#include "menu/EUIName.h"
#include "progression/MenuHandOver.h"

class MainMenuCommunicator : public Script::LicenseLevel::MenuHandOver {
public:
    MainMenuCommunicator() = delete;

    // UIViewToLoad: -1 opens the main view; otherwise an EUIName position.
    static void SetPanelToLoad(int view) { UIViewToLoad() = view; }
    static void SetPanelToLoad(EUIName view) { UIViewToLoad() = static_cast<int>(view); }
};
