/*
 * Holds the two shared settings records, each built and loaded on first use and kept until
 * Reset().
 */
#include "shell/settings/GameSetting.h"

std::unique_ptr<SettingSave> GameSetting::_settingSave;
std::unique_ptr<ControlSave> GameSetting::_controlSave;

namespace {
template <class M>
M& BuildOnce(std::unique_ptr<M>& kept) {
    if (!kept) {
        // The loaded values are assigned into this same object, so its address does not change.
        kept = std::make_unique<M>();
        *kept = kept->template Load<M>();
    }
    return *kept;
}
}  // namespace

SettingSave& GameSetting::SettingsSave() {
    return BuildOnce(_settingSave);
}

ControlSave& GameSetting::ControlsSave() {
    return BuildOnce(_controlSave);
}

void GameSetting::Reset() {
    _settingSave.reset();
    _controlSave.reset();
}
