#include "shell/save/SaveIntAfterQuitModule.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/lifecycle/ApplicationQuitHandler.h"

SaveIntAfterQuitModule::SaveIntAfterQuitModule(std::string saveDataName)
    : saveDataName_(std::move(saveDataName)), value_(engine::PlayerPrefs::GetInt(saveDataName_, 0)) {
    // Make sure the quit notification reaches OnQuitAction at all.
    ApplicationQuitHandler::Quit();
    subscription_ = ApplicationQuitHandler::OnQuitAction().Subscribe([this] { PermanentSave(); });
}

SaveIntAfterQuitModule::~SaveIntAfterQuitModule() { subscription_.Reset(); }

void SaveIntAfterQuitModule::PermanentSave() {
    engine::PlayerPrefs::SetInt(saveDataName_, value_);
    engine::Log::Info("Current Save Index:{}:{}", saveDataName_, value_);
}
