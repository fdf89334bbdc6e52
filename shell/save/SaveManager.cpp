#include "shell/save/SaveManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Log.h"

bool SaveManager::IsSavePresent(std::string_view saveKey) {
    return engine::PlayerPrefs::HasKey(saveKey);
}

void SaveManager::ClearSave(std::string_view saveKey) {
    engine::PlayerPrefs::DeleteKey(saveKey);
}

void SaveManager::DeleteAllSave() {
    engine::PlayerPrefs::DeleteAll();
}

void SaveManager::ReportReadProblems(std::string_view saveKey, bool parsed,
                                     const std::vector<std::string>& problems) {
    if (!parsed) {
        engine::Log::Warning(
            "Stored record '{}' is not a JSON object; it is ignored and the defaults are used", saveKey);
    } else {
        engine::Log::Warning("Stored record '{}': {} of the wrong type, kept at the default: {}", saveKey,
                             problems.size() == 1 ? "member" : "members", fmt::join(problems, ", "));
    }
}
