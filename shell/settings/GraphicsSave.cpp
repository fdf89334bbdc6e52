/*
 * Keeps the graphics settings and their shared record: Shared() builds and loads it on first use,
 * and SetShadowQuality changes it and saves.
 */
#include "shell/settings/GraphicsSave.h"

#include "engine/core/Reflection.h"
#include "shell/save/JsonRecord.h"

std::unique_ptr<GraphicsSave> GraphicsSave::shared_;

GraphicsSave::GraphicsSave() : _saveKey(kSaveKey) {}

void GraphicsSave::Describe(RecordFields<GraphicsSave>& f) {
    f("shadowQuality", &GraphicsSave::shadowQuality);
}

std::string GraphicsSave::ToJsonText() const { return JsonRecord::ToText(*this); }

void GraphicsSave::SetShadowQuality(std::string quality) {
    // The text is stored unchecked; telling known values from unknown ones is left to the reader.
    shadowQuality = std::move(quality);
    Save();
}

GraphicsSave& GraphicsSave::Shared() {
    if (!shared_) {
        shared_ = std::make_unique<GraphicsSave>();
        *shared_ = shared_->Load<GraphicsSave>();
    }
    return *shared_;
}

void GraphicsSave::ResetShared() { shared_.reset(); }
