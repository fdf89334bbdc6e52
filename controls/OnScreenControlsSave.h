#pragma once
// OnScreenControlsSave: the desktop setting that shows or hides the on-screen driving controls,
// stored under "OnScreenControlsSaveKey". On a desktop the keyboard and a gamepad always drive
// the car, so the pedals and the wheel start hidden there and come up on the first touch ever
// seen (touchSeen), or when the player shows them (H, the show button, the settings); phones
// always show them. Every setter ends with Save(), which raises onValueChanged; the one shared
// record is Shared().

#include <memory>
#include <string>

#include <string_view>

#include "shell/save/JsonRecordFwd.h"
#include "shell/save/SaveKeys.h"
#include "shell/save/Saveable.h"

class OnScreenControlsSave : public Saveable {
public:
    static constexpr std::string_view kSaveKey = SaveKeys::OnScreenControls;

    bool showOnScreenControls = false;
    bool touchSeen = false;  // a finger has touched the screen at least once

    OnScreenControlsSave();
    static void Describe(RecordFields<OnScreenControlsSave>& f);

    const std::string& SaveKey() const override { return _saveKey; }
    void SaveKey(std::string saveKey) override { _saveKey = std::move(saveKey); }
    std::string ToJsonText() const override;

    void SetShowOnScreenControls(bool show);
    void ToggleShowOnScreenControls() { SetShowOnScreenControls(!showOnScreenControls); }
    // A finger touched the screen: the first touch ever shows the controls (and is stored, so a
    // touch-screen desktop starts with them next time); later touches change nothing, so a
    // player who hid them keeps them hidden.
    void NoteTouch();

    // The record of the running game, read from the store on first use.
    static OnScreenControlsSave& Shared();
    // Forgets it, so that the next use reads the store again (tests, a reopened store).
    static void ResetShared();

private:
    std::string _saveKey;
    static std::unique_ptr<OnScreenControlsSave> shared_;
};
