#pragma once
// GraphicsSave: the player's graphics settings, stored under "GraphicsSaveKey". Every setter
// ends with Save(), which raises onValueChanged (the game's renderer follows it at once); the one
// shared record is Shared().
//
// shadowQuality is the sun's cast shadows: "off", "low" or "high", or empty for the game's
// choice by GPU (low on a software renderer, high on a graphics card); a stored value that is none
// of these reads as that choice too (engine::ShadowQualityFromSetting).

#include <memory>
#include <string>
#include <string_view>

#include "shell/save/JsonRecordFwd.h"
#include "shell/save/SaveKeys.h"
#include "shell/save/Saveable.h"

class GraphicsSave : public Saveable {
public:
    static constexpr std::string_view kSaveKey = SaveKeys::Graphics;

    std::string shadowQuality;

    GraphicsSave();
    static void Describe(RecordFields<GraphicsSave>& f);

    const std::string& SaveKey() const override { return _saveKey; }
    void SaveKey(std::string saveKey) override { _saveKey = std::move(saveKey); }
    std::string ToJsonText() const override;

    void SetShadowQuality(std::string quality);

    // The record of the running game, read from the store on first use.
    static GraphicsSave& Shared();
    // Forgets it, so that the next use reads the store again (tests, a reopened store).
    static void ResetShared();

private:
    std::string _saveKey;
    static std::unique_ptr<GraphicsSave> shared_;
};
