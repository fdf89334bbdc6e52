#include "engine/prefs/PlayerPrefs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {
namespace {

std::unique_ptr<prefs::PrefsStore>& Current() {
    static std::unique_ptr<prefs::PrefsStore> store;
    return store;
}

std::filesystem::path HomeDir() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    // No HOME (a service or a stripped environment): ask the user database.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd pw{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && *found->pw_dir != '\0')
        return found->pw_dir;
    return {};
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
    return Current()->IsPersistent();
}

void PlayerPrefs::Close() {
    Current() = prefs::PrefsStore::OpenInMemory();
}

bool PlayerPrefs::IsPersistent() {
    return Store().IsPersistent();
}

bool PlayerPrefs::ProgressNotSaved() {
    return Current() && Current()->ProgressNotSaved();
}

std::filesystem::path PlayerPrefs::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "zentaro";
    }
    std::filesystem::path home = HomeDir();
    if (home.empty()) {
        std::error_code ec;
        home = std::filesystem::current_path(ec);
        Log::Warning("Neither XDG_DATA_HOME nor HOME is set; keeping preferences under {}", home.string());
    }
    return home / ".local" / "share" / "zentaro";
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
