/*
 * Keeps one shared record of the on-screen controls setting, loaded on first use and saved by its
 * setters.
 */
#include "controls/OnScreenControlsSave.h"

#include "engine/core/Reflection.h"
#include "shell/save/JsonRecord.h"

std::unique_ptr<OnScreenControlsSave> OnScreenControlsSave::shared_;

OnScreenControlsSave::OnScreenControlsSave() : _saveKey(kSaveKey) {}

void OnScreenControlsSave::Describe(RecordFields<OnScreenControlsSave>& f) {
    f("showOnScreenControls", &OnScreenControlsSave::showOnScreenControls);
    f("touchSeen", &OnScreenControlsSave::touchSeen);
}

std::string OnScreenControlsSave::ToJsonText() const { return JsonRecord::ToText(*this); }

void OnScreenControlsSave::SetShowOnScreenControls(bool show) {
    showOnScreenControls = show;
    Save();
}

void OnScreenControlsSave::NoteTouch() {
    if (touchSeen) return;
    touchSeen = true;
    // Both flags are set before the single Save, so the stored record never holds one without the
    // other.
    showOnScreenControls = true;
    Save();
}

OnScreenControlsSave& OnScreenControlsSave::Shared() {
    if (!shared_) {
        // Load needs an instance to be called on, so a default record is created first and then
        // overwritten in place.
        shared_ = std::make_unique<OnScreenControlsSave>();
        *shared_ = shared_->Load<OnScreenControlsSave>();
    }
    return *shared_;
}

void OnScreenControlsSave::ResetShared() { shared_.reset(); }
