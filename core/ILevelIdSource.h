#pragma once
// The level layout the game scene built: the level setter implements it with its received
// level id; the star clock finds it in the loaded scenes to pick that layout's thresholds.

class ILevelIdSource {
public:
    virtual ~ILevelIdSource() = default;
    virtual int GetReceivedLevelID() const = 0;
};
