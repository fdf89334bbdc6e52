#pragma once
// PrefsStore: the key-value preference store, one SQLite database file.
//
// Every key holds exactly one value, an int, a float or a string, together with its kind. A getter
// of another kind than the stored one returns the caller's default, as does a missing key, so
// callers never have to tell "absent" from "of another kind".
//
// Durability: the database runs in WAL mode with synchronous=NORMAL and every write is its own
// transaction. A killed process therefore loses nothing it has written (the WAL is in the OS page
// cache), and a value is either the old or the new one, never a mix. A power cut may lose the last
// writes, but never damages the file.
//
// Keys are arbitrary byte strings (spaces, quotes, any Unicode). They only ever reach SQLite as bound
// parameters, never as SQL text. The statements are prepared once; a steady-state write binds the
// caller's bytes without copying them and allocates nothing on our side.
//
// Opening never fails towards the caller: a file that is not a database, cannot be opened or holds
// another schema is moved aside (renamed to "<file>.corrupt-<UTC time>", together with its -wal
// and -shm files) and a fresh store is created in its place. A damaged store is moved aside the
// same way, and every row that still reads is copied into the fresh one. A healthy store that may
// not be written (a read-only file or folder) is never moved: it is copied into memory and played
// from there. When no file can be used the store lives in memory only. All of these are logged.
//
// ProgressNotSaved() tells the game (and through it the player) that what is written now will not
// be there next time: the store is a read-only copy, a fallback in memory, or a write has failed
// (a full disk, an I/O error).
//
// A store is used from one thread (the main thread); it is not synchronised.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::prefs {

// The kind of value a key holds; also the number stored in the database's "kind" column.
enum class PrefKind : int { Int = 0, Float = 1, String = 2 };

class PrefsStore {
public:
    // The database file's name inside the data folder.
    static constexpr std::string_view kFileName = "prefs.sqlite3";

    // Opens (or creates) "<dataDir>/prefs.sqlite3", creating dataDir when missing. Never returns null;
    // see the top of this file for what happens when the file cannot be used.
    static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& dataDir);
    // A store that lives in memory only and is gone when it is destroyed.
    static std::unique_ptr<PrefsStore> OpenInMemory();

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // True when the values are kept in a file (false for the in-memory store and the fallback).
    bool IsPersistent() const { return !filePath_.empty(); }
    // The database file, empty for an in-memory store.
    const std::filesystem::path& FilePath() const { return filePath_; }
    // True when the game's writes are not being kept (see the top of this file).
    bool ProgressNotSaved() const { return readOnly_ || fallback_ || writeFailed_; }
    // Why, for the log and the notice ("" when progress is saved).
    const std::string& NotSavedReason() const { return notSavedReason_; }

    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.f);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key);
    // Tests: caps the database at this many pages, so that writes fail as on a full disk.
    void LimitPagesForTesting(int pages);
    void DeleteKey(std::string_view key);
    void DeleteAll();

private:
    PrefsStore(sqlite3* db, std::filesystem::path filePath);

    // The cached statements, prepared once when the store is opened.
    struct Statements {
        sqlite3_stmt* read = nullptr;
        sqlite3_stmt* write = nullptr;
        sqlite3_stmt* has = nullptr;
        sqlite3_stmt* remove = nullptr;
        sqlite3_stmt* removeAll = nullptr;
    };

    // Binds the key as parameter 1 of a cached statement (the bytes are not copied).
    bool BindKey(sqlite3_stmt* stmt, std::string_view key, const char* what);
    // Runs a write statement to completion; logs and returns false on failure.
    bool StepWrite(sqlite3_stmt* stmt, std::string_view key, const char* what);
    // Positions the read statement on the row of key; false when absent or on error.
    bool FindRow(std::string_view key, PrefKind kind);
    void ReportFailure(const char* what, std::string_view key, int rc);
    void CloseDatabase();

    // A memory store standing in for a file that could not be used.
    static std::unique_ptr<PrefsStore> Fallback(std::string reason);

    sqlite3* db_ = nullptr;
    std::filesystem::path filePath_;
    bool readOnly_ = false;     // played from an in-memory copy of a read-only file
    bool fallback_ = false;     // the file could not be used at all
    bool writeFailed_ = false;  // a write to the file failed (kept until the store closes)
    std::string notSavedReason_;
    Statements stmts_;
};

}  // namespace engine::prefs
