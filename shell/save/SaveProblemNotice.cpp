#include "shell/save/SaveProblemNotice.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/prefs/PlayerPrefs.h"

void SaveProblemNotice::Start() {
    shown_ = !engine::PlayerPrefs::ProgressNotSaved();  // forces the first Show to apply
    Show(!shown_);
}

void SaveProblemNotice::Update() {
    const bool notSaved = engine::PlayerPrefs::ProgressNotSaved();
    if (notSaved != shown_) Show(notSaved);
}

void SaveProblemNotice::Show(bool show) {
    shown_ = show;
    if (banner) banner->SetActive(show);
}

void SaveProblemNotice::Describe(engine::Fields<SaveProblemNotice>& f) {
    f("banner", &SaveProblemNotice::banner);
}

ZEN_COMPONENT(SaveProblemNotice);
