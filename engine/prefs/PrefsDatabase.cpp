/*
 * Opens SQLite connections for the preference store and hands one back only after its settings,
 * integrity and schema have been dealt with. Each opening path runs Configure, then the checks it
 * needs, and ends in an Opened that holds either a live connection or a Problem with a reason. The
 * Fail helpers close the connection they are given, so a handle must not be used after it was
 * passed to them. A read-only file is copied into a memory database, and a damaged one can have
 * its rows salvaged into another store. MoveAside works on file names alone and needs no
 * connection.
 */
#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>
#include <time.h>

#include <chrono>
#include <ctime>
#include <string_view>
#include <system_error>
#include <vector>

#include <fmt/format.h>

namespace engine::prefs {
namespace {

namespace fs = std::filesystem;
using Problem = PrefsDatabase::Problem;
using Opened = PrefsDatabase::Opened;

// How long a write waits for a lock held by another connection before giving up.
constexpr int kBusyTimeoutMs = 1000;
// SQLite finds these files by appending the suffix to the database's full name, so they have to be
// renamed together with it.
constexpr std::string_view kSidecars[] = {"-wal", "-shm"};

// Errors that say something is wrong with the file itself; the rest (busy, locked, out of memory,
// disk full, I/O) may be passing and never justify moving a file away.
Problem Classify(int rc) {
    // The low byte is the primary code. Configure turns on extended codes, so 1032 (a read-only
    // variant) arrives here and 1032 & 0xff = 8, which is SQLITE_READONLY.
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
            return Problem::Damaged;
        case SQLITE_READONLY:
            return Problem::ReadOnly;
        case SQLITE_NOTADB:
        case SQLITE_CANTOPEN:
        case SQLITE_FORMAT:
            return Problem::Unusable;
        default:
            return Problem::Unavailable;
    }
}

std::string ErrorText(sqlite3* db, int rc) {
    // The connection's message is more specific, but it describes the latest call on db; it is
    // used only while that call's code is still rc, otherwise the generic text for rc is returned.
    if (db != nullptr && sqlite3_errcode(db) == rc) return sqlite3_errmsg(db);
    return sqlite3_errstr(rc);
}

// Takes ownership of db and closes it, so the caller must have copied any message out of the
// connection first.
Opened Fail(sqlite3* db, Problem problem, std::string reason) {
    if (db != nullptr) sqlite3_close_v2(db);
    return Opened{nullptr, problem, std::move(reason)};
}

Opened FailRc(sqlite3* db, int rc, std::string_view doing) {
    // The text has to be built before Fail closes the connection it is read from.
    std::string reason = fmt::format("{}: {}", doing, ErrorText(db, rc));
    return Fail(db, Classify(rc), std::move(reason));
}

// Runs sql and hands every result row to onRow; returns the final SQLite code (SQLITE_OK when done).
template <typename OnRow>
int Query(sqlite3* db, const char* sql, OnRow&& onRow) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    // A failed prepare leaves stmt null, so there is nothing to finalize on this path.
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) onRow(stmt);
    // The result of finalize is dropped because rc already holds the code that ended the loop.
    // Rows passed to onRow before an error stay with the caller, which CopyReadableRows relies on.
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string ColumnText(sqlite3_stmt* stmt, int col) {
    // Asking for the text first makes the byte count below that of the UTF-8 form. Using the count
    // keeps embedded zero bytes, and an SQL NULL becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)))
                           : "";
}

// Connection settings that do not touch the file: extended error codes, lock wait, and the
// hardening switches that keep a crafted file from running its own SQL through triggers or views.
int Configure(sqlite3* db) {
    // Set first, so that failures of the later calls already carry their extended codes.
    sqlite3_extended_result_codes(db, 1);
    int rc = sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (rc == SQLITE_OK) rc = sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    return rc;
}

// The return code says whether the check could run; result says what it found and is empty for a
// sound file. Callers have to test both.
int QuickCheck(sqlite3* db, std::string& result) {
    std::vector<std::string> lines;
    int rc = Query(db, "PRAGMA quick_check", [&](sqlite3_stmt* s) { lines.push_back(ColumnText(s, 0)); });
    if (rc != SQLITE_OK) return rc;
    // A sound database gives exactly one row, "ok". With three problem rows the result is the
    // first one followed by " (and 2 more problems)".
    if (lines.size() == 1 && lines[0] == "ok") {
        result.clear();
    } else {
        result = lines.empty() ? std::string("no result") : lines.front();
        if (lines.size() > 1) result += fmt::format(" (and {} more problems)", lines.size() - 1);
    }
    return SQLITE_OK;
}

enum class Layout { Fresh, Ours, Foreign };

// Reads what the file holds: nothing yet, exactly our schema, or something else (why in detail).
int ReadLayout(sqlite3* db, Layout& layout, std::string& detail) {
    long long appId = 0, version = 0;
    int rc = Query(db, "PRAGMA application_id", [&](sqlite3_stmt* s) { appId = sqlite3_column_int64(s, 0); });
    if (rc == SQLITE_OK)
        rc = Query(db, "PRAGMA user_version", [&](sqlite3_stmt* s) { version = sqlite3_column_int64(s, 0); });
    struct Entry {
        std::string type, name, sql;
    };
    std::vector<Entry> entries;
    if (rc == SQLITE_OK)
        rc = Query(db, "SELECT type, name, sql FROM sqlite_schema", [&](sqlite3_stmt* s) {
            entries.push_back({ColumnText(s, 0), ColumnText(s, 1), ColumnText(s, 2)});
        });
    // On an error layout and detail are left as the caller set them, so they mean something only
    // when SQLITE_OK is returned.
    if (rc != SQLITE_OK) return rc;

    // All three must be blank. A file with id 0 that already has a table belongs to some other
    // program and falls through to Foreign, so it never gets our schema.
    if (entries.empty() && appId == 0 && version == 0) {
        layout = Layout::Fresh;
    } else if (appId != PrefsDatabase::kApplicationId) {
        // The id is tested before the version, because a version number means nothing in a file of
        // another application.
        layout = Layout::Foreign;
        detail = fmt::format("it is not a preference store (application id {})", appId);
    } else if (version != PrefsDatabase::kSchemaVersion) {
        layout = Layout::Foreign;
        detail = fmt::format("it has schema version {}, this game reads version {}", version,
                             PrefsDatabase::kSchemaVersion);
    } else if (entries.size() != 1 || entries[0].type != "table" || entries[0].name != "prefs" ||
               entries[0].sql != PrefsDatabase::kCreateTableSql) {
        // One entry is enough for the whole schema: a WITHOUT ROWID table is its own primary key
        // index, so no separate index is listed. An extra index, trigger or view makes the file
        // Foreign.
        layout = Layout::Foreign;
        detail = "its tables are not the ones a preference store has";
    } else {
        layout = Layout::Ours;
    }
    return SQLITE_OK;
}

int CreateSchema(sqlite3* db) {
    const std::string sql = fmt::format("{}; PRAGMA application_id = {}; PRAGMA user_version = {};",
                                        PrefsDatabase::kCreateTableSql, PrefsDatabase::kApplicationId,
                                        PrefsDatabase::kSchemaVersion);
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

// Creates the schema in a fresh file inside a write transaction, looking again at the layout once
// the lock is held: another game starting at the same moment may have created it already.
Opened SetUpFresh(sqlite3* db) {
    // IMMEDIATE takes the write lock now, not at the first write, so the layout read below cannot
    // change before the commit.
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return FailRc(db, rc, "starting the set-up transaction");
    Layout layout = Layout::Fresh;
    std::string detail;
    rc = ReadLayout(db, layout, detail);
    if (rc == SQLITE_OK && layout == Layout::Foreign) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return Fail(db, Problem::Unusable, std::move(detail));
    }
    // If another process has created the schema in the meantime the layout is Ours, this step is
    // skipped and the COMMIT ends a transaction that wrote nothing.
    if (rc == SQLITE_OK && layout == Layout::Fresh) rc = CreateSchema(db);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // Read the message before the ROLLBACK, which would replace the connection's last error.
        std::string reason = "creating the table: " + ErrorText(db, rc);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return Fail(db, Classify(rc), std::move(reason));
    }
    return Opened{db, Problem::None, {}};
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as existing and its name is
    // not reused. A path whose status cannot be read counts as absent.
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
    // Appends to the whole name and leaves the extension alone: "prefs.sqlite3" with "-wal" gives
    // "prefs.sqlite3-wal", the name SQLite uses.
    return fs::path(p.native() + std::string(suffix));
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    // The stamp takes 16 characters and a terminator. It has a resolution of one second, so
    // MoveAside must still handle equal names.
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

}  // namespace

Opened PrefsDatabase::OpenFile(const fs::path& file) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands out a handle even when opening fails; FailRc reads the error from it
    // and closes it.
    if (rc != SQLITE_OK) return FailRc(db, rc, "opening the file");
    // Until the file has passed its checks, closing must not delete or truncate its WAL: a file that
    // is moved aside keeps everything it had.
    int persistWal = 1;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);
    rc = Configure(db);
    if (rc != SQLITE_OK) return FailRc(db, rc, "configuring the connection");
    // For a write-protected file SQLite quietly falls back to a read-only connection, so a
    // successful open does not prove that the file can be written.
    if (sqlite3_db_readonly(db, "main") == 1)
        return Fail(db, Problem::ReadOnly, "the file cannot be written");

    std::string damage;
    // Opening reads little or nothing of the file, so content that is not a database shows up here
    // at the earliest. The check and the layout test come before the WAL switch, which would alter
    // a file that is then rejected.
    rc = QuickCheck(db, damage);
    if (rc != SQLITE_OK) return FailRc(db, rc, "checking the file");
    if (!damage.empty()) return Fail(db, Problem::Damaged, "the file is damaged: " + damage);

    Layout layout = Layout::Fresh;
    std::string detail;
    rc = ReadLayout(db, layout, detail);
    if (rc != SQLITE_OK) return FailRc(db, rc, "reading the schema");
    if (layout == Layout::Foreign) return Fail(db, Problem::Unusable, detail);

    std::string mode;
    rc = Query(db, "PRAGMA journal_mode = WAL", [&](sqlite3_stmt* s) { mode = ColumnText(s, 0); });
    if (rc != SQLITE_OK) return FailRc(db, rc, "switching to WAL mode");
    if (mode != "wal")
        return Fail(db, Problem::Unavailable, "WAL mode is not available (journal mode " + mode + ")");
    // Unlike WAL mode, this setting is not stored in the file and must be made on every
    // connection.
    rc = sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return FailRc(db, rc, "setting synchronous mode");

    // SetUpFresh closes db when it fails, so from here on only opened.db may be used.
    Opened opened = layout == Layout::Fresh ? SetUpFresh(db) : Opened{db, Problem::None, {}};
    if (opened.db != nullptr) {
        persistWal = 0;  // a healthy store deletes its WAL when it closes, as usual
        sqlite3_file_control(opened.db, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);
    }
    return opened;
}

Opened PrefsDatabase::OpenInMemory() {
    // Each ":memory:" connection has its own private database, so SetUpFresh finds it empty and
    // creates the schema.
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return FailRc(db, rc, "opening an in-memory database");
    rc = Configure(db);
    if (rc != SQLITE_OK) return FailRc(db, rc, "configuring the connection");
    return SetUpFresh(db);
}

// "file:" URI of a path, with the characters a URI gives a meaning to percent-encoded.
static std::string FileUri(const fs::path& file, const char* query) {
    std::string uri = "file:";
    for (const unsigned char c : file.native()) {
        // The unsigned type makes bytes of UTF-8 names compare as 0x80 and above and print as two
        // digits. A name "a#b" becomes "a%23b"; left alone, the part after # would be cut off as a
        // fragment.
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f)
            uri += fmt::format("%{:02X}", c);
        else
            uri += static_cast<char>(c);
    }
    return uri + query;
}

Opened PrefsDatabase::OpenReadOnlyCopy(const fs::path& file) {
    sqlite3* src = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &src, SQLITE_OPEN_READONLY, nullptr);
    // A WAL store in a folder that may not be written cannot get its -shm file: read it as an
    // unchanging file instead (no other game can be writing where this one may not).
    if (rc == SQLITE_OK && sqlite3_exec(src, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // The SELECT above forces a first read, since the open alone can succeed on a file that
        // cannot be read. The failed handle is closed before src is reused for the second attempt.
        sqlite3_close_v2(src);
        src = nullptr;
        rc = sqlite3_open_v2(FileUri(file, "?immutable=1").c_str(), &src, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    if (rc != SQLITE_OK) return FailRc(src, rc, "opening the file to read");
    rc = Configure(src);
    if (rc != SQLITE_OK) return FailRc(src, rc, "configuring the connection");
    std::string damage;
    rc = QuickCheck(src, damage);
    if (rc != SQLITE_OK) return FailRc(src, rc, "checking the file");
    if (!damage.empty()) return Fail(src, Problem::Damaged, "the file is damaged: " + damage);
    Layout layout = Layout::Fresh;
    std::string detail;
    rc = ReadLayout(src, layout, detail);
    if (rc != SQLITE_OK) return FailRc(src, rc, "reading the schema");
    if (layout == Layout::Foreign) return Fail(src, Problem::Unusable, detail);

    // From here two connections are open, and every exit has to close src; copy is closed too
    // unless it is returned.
    Opened copy = OpenInMemory();
    if (copy.db == nullptr) return Fail(src, copy.problem, copy.reason);
    // A Fresh source holds nothing to copy, so the empty store from OpenInMemory is returned as it
    // is.
    if (layout == Layout::Ours) {
        // The in-memory database already has the schema; the backup replaces it page for page.
        sqlite3_backup* backup = sqlite3_backup_init(copy.db, "main", src, "main");
        // A step of -1 copies all pages in one call and ends with SQLITE_DONE. When the backup
        // cannot start, its error is recorded on the destination connection, hence copy.db.
        rc = backup != nullptr ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(copy.db);
        // Finish must run even after a failed step, because it releases the backup object.
        const int finish = backup != nullptr ? sqlite3_backup_finish(backup) : rc;
        if (rc != SQLITE_DONE || finish != SQLITE_OK) {
            // The step's own error wins; the code from finish is reported only if the step had
            // completed.
            std::string reason = "copying the file into memory: " + ErrorText(copy.db, rc == SQLITE_DONE ? finish : rc);
            sqlite3_close_v2(copy.db);
            return Fail(src, Classify(rc == SQLITE_DONE ? finish : rc), std::move(reason));
        }
    }
    sqlite3_close_v2(src);
    return copy;
}

int PrefsDatabase::CopyReadableRows(const fs::path& damaged, sqlite3* db, std::string& note) {
    sqlite3* src = nullptr;
    if (sqlite3_open_v2(damaged.c_str(), &src, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK || Configure(src) != SQLITE_OK) {
        note = "the damaged file could not be opened to read: " + std::string(sqlite3_errmsg(src));
        sqlite3_close_v2(src);
        return 0;
    }
    struct Row {
        std::string key;
        int kind;
        int type;
        sqlite3_int64 i;
        double f;
        std::string text;
    };
    // Rows are gathered in memory first and may appear twice. If the page with c is unreadable
    // among a to e, the ascending scan can give a, b and the descending one e, d. In a table that
    // reads fully both scans return everything, and the insert below drops the second copies.
    std::vector<Row> rows;
    std::vector<std::string> failures;
    for (const char* sql : {"SELECT key, kind, value FROM prefs ORDER BY key ASC",
                            "SELECT key, kind, value FROM prefs ORDER BY key DESC"}) {
        const int rc = Query(src, sql, [&](sqlite3_stmt* s) {
            // Damaged pages can yield values the table's rules would forbid, so keys that are not
            // text and kinds outside 0 to 2 are skipped.
            if (sqlite3_column_type(s, 0) != SQLITE_TEXT) return;
            // The order of the fields matters: braces evaluate left to right, so the type is read
            // before ColumnText, which may convert the value and make its type undefined.
            Row r{ColumnText(s, 0), sqlite3_column_int(s, 1), sqlite3_column_type(s, 2),
                  sqlite3_column_int64(s, 2), sqlite3_column_double(s, 2), ColumnText(s, 2)};
            if (r.kind >= 0 && r.kind <= 2) rows.push_back(std::move(r));
        });
        // A scan that breaks off is only noted; the rows it delivered before the error are still
        // used.
        if (rc != SQLITE_OK) failures.push_back(ErrorText(src, rc));
    }
    sqlite3_close_v2(src);

    int kept = 0;
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &insert,
                           nullptr) == SQLITE_OK) {
        for (const Row& r : rows) {
            // SQLITE_STATIC makes SQLite use the string without copying it. That holds because
            // rows is not changed until the statement is finalized.
            sqlite3_bind_text64(insert, 1, r.key.data(), r.key.size(), SQLITE_STATIC, SQLITE_UTF8);
            sqlite3_bind_int(insert, 2, r.kind);
            switch (r.type) {
                case SQLITE_INTEGER: sqlite3_bind_int64(insert, 3, r.i); break;
                case SQLITE_FLOAT: sqlite3_bind_double(insert, 3, r.f); break;
                default: sqlite3_bind_text64(insert, 3, r.text.data(), r.text.size(), SQLITE_STATIC, SQLITE_UTF8); break;
            }
            // An ignored duplicate also ends in SQLITE_DONE but changes no row, so the change
            // count is needed to count each key once.
            if (sqlite3_step(insert) == SQLITE_DONE && sqlite3_changes(db) > 0) ++kept;
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            // Nothing was stored if the commit failed, so the count must not report the rows
            // inserted before it.
            kept = 0;
        }
    } else {
        // Reached when BEGIN or the prepare failed. Finalizing a null statement does nothing, and
        // a ROLLBACK without a transaction only returns an error, which is ignored.
        sqlite3_finalize(insert);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    note = fmt::format("{} stored value(s) could be read back", kept);
    if (!failures.empty()) note += " (reading stopped at: " + failures.front() + ")";
    return kept;
}

std::optional<fs::path> PrefsDatabase::MoveAside(const fs::path& file, std::string& error) {
    if (!Exists(file)) {
        error = "there is no file to move";
        return std::nullopt;
    }
    const std::string base = file.native() + ".corrupt-" + UtcStamp();
    // Names are tried as base, base-2, base-3 and so on. The "-wal" name is tested as well,
    // because a rename would silently replace a log left from an earlier move.
    fs::path target = base;
    for (int n = 2; Exists(target) || Exists(WithSuffix(target, "-wal")); ++n)
        target = base + "-" + std::to_string(n);

    std::error_code ec;
    // The main file goes first: if this fails, its -wal and -shm are still beside it under
    // matching names and nothing has been split.
    fs::rename(file, target, ec);
    if (ec) {
        error = fmt::format("could not rename {} to {}: {}", file.string(), target.string(), ec.message());
        return std::nullopt;
    }
    for (std::string_view suffix : kSidecars) {
        const fs::path side = WithSuffix(file, suffix);
        if (!Exists(side)) continue;
        fs::rename(side, WithSuffix(target, suffix), ec);
        if (!ec) continue;
        // Not movable: it must not stay next to the fresh file either.
        std::error_code removeEc;
        // remove_all also clears a directory of that name with its contents, and a file that has
        // vanished meanwhile is not an error.
        fs::remove_all(side, removeEc);
        if (removeEc) {
            error = fmt::format("could not move or delete {}: {}", side.string(), removeEc.message());
            return std::nullopt;
        }
    }
    return target;
}

}  // namespace engine::prefs
