#pragma once
// GameSetting: the one shared SettingSave and the one shared ControlSave of the running game.
//
// Each is built on first use with its defaults and replaced by what the store holds (nothing is
// written until a setter runs), then kept for the whole process. Every reader of settings goes
// through here, so all share one object and one onValueChanged each; a component that shows or
// applies a setting subscribes to that notifier and unsubscribes when it is destroyed.

#include <memory>

#include "shell/settings/ControlSave.h"
#include "shell/settings/SettingSave.h"

class GameSetting {
public:
    static SettingSave& SettingsSave();
    static ControlSave& ControlsSave();

    // Forgets both records, so that the next use reads the store again: for tests and for a store
    // reopened on another data folder before anything subscribed. References and subscriptions
    // to the old records become invalid.
    static void Reset();

private:
    static std::unique_ptr<SettingSave> _settingSave;
    static std::unique_ptr<ControlSave> _controlSave;
};
