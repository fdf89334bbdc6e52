#pragma once
// PrefsDatabase: opening, checking and setting up the SQLite file behind PrefsStore, and moving a
// file that cannot be used out of the way. It owns the schema; PrefsStore owns the statements.
//
// A file is accepted only when it passes "PRAGMA quick_check" and holds exactly our schema (our
// application id, schema version 1, one table "prefs" created by our own statement). An empty or
// new file gets the schema. Anything else is reported as Unusable, so that the caller can move it
// aside; errors that say nothing about the file itself (busy, out of memory, disk full, I/O) are
// reported as Unavailable and the file is left alone: moving a healthy file that another running
// game holds locked would lose that game's values.

#include <filesystem>
#include <optional>
#include <string>

struct sqlite3;

namespace engine::prefs {

class PrefsDatabase {
public:
    enum class Problem {
        None,         // opened and checked; db is set
        Unusable,     // the file is not a database, has another schema or cannot be opened
        Damaged,      // our store, but pages of it fail the check: some rows may still read
        ReadOnly,     // a healthy file (or folder) that this process may not write
        Unavailable,  // the store could not be opened for a reason outside the file
    };
    struct Opened {
        sqlite3* db = nullptr;  // owned by the caller when set
        Problem problem = Problem::None;
        std::string reason;  // what went wrong, for the log
    };

    // The table every store uses; compared word for word with the schema found in an existing file.
    static constexpr const char* kCreateTableSql =
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
        "kind INTEGER NOT NULL CHECK(kind BETWEEN 0 AND 2), value ANY NOT NULL) STRICT, WITHOUT ROWID";
    // Marks the file as ours ("ZnPr"), so that a foreign SQLite file is never mistaken for a store.
    static constexpr int kApplicationId = 0x5A6E5072;
    static constexpr int kSchemaVersion = 1;

    // Opens the file (creating it when missing) in WAL mode with synchronous=NORMAL, checks it and
    // creates the schema in a new file.
    static Opened OpenFile(const std::filesystem::path& file);
    // An in-memory database with the schema.
    static Opened OpenInMemory();
    // Opens a file that may not be written, checks it as OpenFile does, and copies it into an
    // in-memory database that takes the game's writes (they are lost when it closes).
    static Opened OpenReadOnlyCopy(const std::filesystem::path& file);
    // Reads what rows of a damaged store still read (from both ends of the table, as a damaged page
    // in the middle stops a scan) and writes them into db, which has the schema. Returns how many
    // rows were kept.
    static int CopyReadableRows(const std::filesystem::path& damaged, sqlite3* db, std::string& note);

    // Renames file to "<file>.corrupt-<UTC time>" and its -wal/-shm files alongside. A -wal or -shm
    // that cannot be moved is deleted, because SQLite would replay a stale WAL into the fresh file.
    // Returns the new name of the main file, or nothing (with error set) when there is no file or
    // it could not be moved.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                          std::string& error);
};

}  // namespace engine::prefs
