#pragma once
// The licence level currently selected, as level components below the progression layer need
// it. The level unlock manager implements it; components find it in the loaded scenes.

class ICurrentLevelInfo {
public:
    virtual ~ICurrentLevelInfo() = default;
    // Whether the selected level is a tutorial level (false when no level is selected).
    virtual bool IsTutorialLevel() const = 0;
};
