#pragma once
// OnScreenControlsSave: the desktop setting that shows or hides the on-screen driving controls,
// stored under "OnScreenControlsSaveKey". On a desktop the keyboard and a gamepad always drive
// the car, so a player may hide the pedals and the wheel; phones always show them. Every setter
// ends with Save(), which raises onValueChanged; the one shared record is Shared().

#include <memory>
#include <string>

#include <string_view>

#include "shell/JsonRecordFwd.h"
#include "shell/SaveKeys.h"
#include "shell/Saveable.h"

class OnScreenControlsSave : public Saveable {
public:
    static constexpr std::string_view kSaveKey = SaveKeys::OnScreenControls;

    bool showOnScreenControls = true;

    OnScreenControlsSave();
    static void Describe(RecordFields<OnScreenControlsSave>& f);

    const std::string& SaveKey() const override { return _saveKey; }
    void SaveKey(std::string saveKey) override { _saveKey = std::move(saveKey); }
    std::string ToJsonText() const override;

    void SetShowOnScreenControls(bool show);
    void ToggleShowOnScreenControls() { SetShowOnScreenControls(!showOnScreenControls); }

    // The record of the running game, read from the store on first use.
    static OnScreenControlsSave& Shared();
    // Forgets it, so that the next use reads the store again (tests, a reopened store).
    static void ResetShared();

private:
    std::string _saveKey;
    static std::unique_ptr<OnScreenControlsSave> shared_;
};
