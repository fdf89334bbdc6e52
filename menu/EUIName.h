#pragma once
// EUIName: the main menu's views, as positions in MainMenuFlow's view list.

enum class EUIName {
    StreetSign = 0,
    WrittenTest = 1,
    StateSelection = 2,
    LevelSelection = 3,
    MainMenu = 4,
    Garage = 5,
};
