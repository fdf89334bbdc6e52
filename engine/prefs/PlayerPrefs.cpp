/*
 * Forwards the static preference calls to one process-wide PrefsStore held by a function-local
 * static. Reads and writes go through Store(), which creates an in-memory store on first use, so
 * callers never see a null store. Open and Close swap the held store, so a reference taken from
 * Store() earlier is dangling afterwards.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/UserDirs.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {
namespace {

std::unique_ptr<prefs::PrefsStore>& Current() {
    static std::unique_ptr<prefs::PrefsStore> store;
    return store;
}

}  // namespace

prefs::PrefsStore& PlayerPrefs::Store() {
    auto& store = Current();
    if (!store) store = prefs::PrefsStore::OpenInMemory();
    return *store;
}

bool PlayerPrefs::Open(const std::filesystem::path& dataDir) {
    Current().reset();  // closes the old file before another one (maybe the same) is opened
    Current() = prefs::PrefsStore::Open(dataDir);
    // A fallback to memory still leaves a usable store here; only the returned flag tells the two
    // apart.
    return Current()->IsPersistent();
}

void PlayerPrefs::Close() {
    Current() = prefs::PrefsStore::OpenInMemory();
}

bool PlayerPrefs::IsPersistent() {
    return Store().IsPersistent();
}

bool PlayerPrefs::ProgressNotSaved() {
    // Looks at Current() and not Store(), so that asking does not create a store; with none yet
    // the answer is false.
    return Current() && Current()->ProgressNotSaved();
}

std::filesystem::path PlayerPrefs::DefaultDataDir() {
    std::filesystem::path dir = UserDirs::Base("XDG_DATA_HOME", ".local/share");
    if (dir.empty()) {
        std::error_code ec;
        // The error_code overload does not throw; on failure dir is empty and the returned path is
        // relative.
        dir = std::filesystem::current_path(ec);
        Log::Warning("Neither XDG_DATA_HOME nor HOME is set; keeping preferences under {}", dir.string());
        return dir / ".local" / "share" / "zentaro";
    }
    return dir;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}

}  // namespace engine
