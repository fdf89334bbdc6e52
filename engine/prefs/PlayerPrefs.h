#pragma once
// PlayerPrefs: the game's one process-wide preference store, behind static functions.
//
// Until Open() succeeds (and again after Close()) the values live in a fresh in-memory store, so
// code and tests that never open a file still work; nothing they write is kept. Open() replaces the
// current store by the file-backed store of a data folder (see PrefsStore for how a damaged file is
// handled). Everything here runs on the main thread.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

namespace prefs {
class PrefsStore;
}

class PlayerPrefs {
public:
    // Opens "<dataDir>/prefs.sqlite3" as the store. Returns true when the values are kept in that
    // file, false when the file could not be used and the store fell back to memory (logged).
    static bool Open(const std::filesystem::path& dataDir);
    // Closes the file (its last writes are already durable) and goes back to a fresh in-memory store.
    static void Close();
    // True while the current store keeps its values in a file.
    static bool IsPersistent();
    // True when progress made now will not be kept: the store opened read-only or fell back to
    // memory, or a write failed (a full disk). The game shows a notice while this holds. The
    // in-memory store in use before Open() does not count: nothing was asked to be saved yet.
    static bool ProgressNotSaved();
    // "$XDG_DATA_HOME/zentaro", or "$HOME/.local/share/zentaro" when XDG_DATA_HOME is unset, empty or
    // relative (relative values are invalid by the XDG rules).
    static std::filesystem::path DefaultDataDir();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // The current store, for code that needs more than the functions above.
    static prefs::PrefsStore& Store();
};

}  // namespace engine
