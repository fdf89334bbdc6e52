/*
 * Keeps typed preferences in an SQLite table through five statements that the constructor prepares
 * and the getters, setters and deletes reuse. Opening chooses between the file itself, an
 * in-memory copy of it, a fresh file after moving a bad one aside, and an empty memory store; the
 * constructor then takes over the connection. A call checks db_, guards its statement with
 * StatementUse, binds, steps, and copies out what it needs before the guard resets the statement.
 * A null db_ is a valid state in which getters return defaults and writes do nothing. Problems met
 * while opening or writing end up in the flags and reason behind ProgressNotSaved().
 */
#include "engine/prefs/PrefsStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsDatabase.h"

namespace engine::prefs {
namespace {

namespace fs = std::filesystem;

// SQLite turns a NaN into NULL, so a NaN float is kept as this text under the Float kind.
constexpr std::string_view kNaNText = "NaN";

// Resets a cached statement and drops its bindings when a call is done with it, so that no
// statement keeps a pointer to the caller's key after the call returns.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
    // Runs when the calling method returns, after its result has been built. Resetting ends the
    // statement's transaction and invalidates column text pointers, so a getter must have copied
    // its value by then. Clearing the bindings is a separate step because a reset alone keeps
    // them.
    ~StatementUse() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* stmt_;
};

// An empty string_view may carry a null pointer, which SQLite would bind as NULL instead of "".
const char* Bytes(std::string_view s) {
    return s.data() != nullptr ? s.data() : "";
}

// SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the text must outlive the
// step; the caller's StatementUse drops the binding afterwards. The explicit length allows views
// without a terminator and keys with embedded zero bytes.
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    return sqlite3_bind_text64(stmt, index, Bytes(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

// Takes ownership of db, which may be null. If a statement cannot be prepared, the connection is
// closed and db_ becomes null, which is how Open() learns of the failure.
PrefsStore::PrefsStore(sqlite3* db, fs::path filePath) : db_(db), filePath_(std::move(filePath)) {
    if (db_ == nullptr) return;
    struct {
        sqlite3_stmt** stmt;
        const char* sql;
    } const prepared[] = {
        {&stmts_.read, "SELECT kind, value FROM prefs WHERE key = ?1"},
        // REPLACE rather than an upsert: the same effect here (the schema has no triggers or foreign
        // keys), and SQLite allocates 2 blocks per write instead of 5.
        {&stmts_.write, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"},
        {&stmts_.has, "SELECT 1 FROM prefs WHERE key = ?1"},
        {&stmts_.remove, "DELETE FROM prefs WHERE key = ?1"},
        {&stmts_.removeAll, "DELETE FROM prefs"},
    };
    for (const auto& p : prepared) {
        const int rc = sqlite3_prepare_v3(db_, p.sql, -1, SQLITE_PREPARE_PERSISTENT, p.stmt, nullptr);
        if (rc != SQLITE_OK) {
            Log::Error("Preference store: could not prepare a statement ({}); preferences are not kept",
                       sqlite3_errmsg(db_));
            // Statements not reached yet are still null, and sqlite3_finalize ignores null, so a
            // half-filled set can be released here.
            CloseDatabase();
            filePath_.clear();
            return;
        }
    }
}

PrefsStore::~PrefsStore() {
    CloseDatabase();
}

// Finalizes the statements before closing, since sqlite3_close_v2 keeps a connection alive while
// statements on it remain. Everything is nulled afterwards, so the destructor may run this again
// after a failed constructor.
void PrefsStore::CloseDatabase() {
    for (sqlite3_stmt* s : {stmts_.read, stmts_.write, stmts_.has, stmts_.remove, stmts_.removeAll})
        sqlite3_finalize(s);
    stmts_ = {};
    // The last connection to close checkpoints the WAL into the main file and deletes it.
    if (db_ != nullptr) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Settles access rights first, then opens, then repairs. Only a file reported as Unusable or
// Damaged is moved; the permission cases return before that step.
std::unique_ptr<PrefsStore> PrefsStore::Open(const fs::path& dataDir) {
    const fs::path file = dataDir / kFileName;
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) return Fallback("the data folder " + dataDir.string() + " could not be created: " + ec.message());
    if (!fs::is_directory(dataDir, ec))
        return Fallback("the data folder " + dataDir.string() + " is not a folder");

    const bool exists = fs::exists(file, ec);
    // Permissions are no damage: a file this process may not read or write stays as it is.
    if (exists && ::access(file.c_str(), R_OK) != 0)
        return Fallback("the preference store " + file.string() + " may not be read");
    // Unwritable for this process, or marked read-only by its owner (which even root respects here).
    auto unwritable = [](const fs::path& p) {
        std::error_code e;
        const fs::perms perms = fs::status(p, e).permissions();
        // When the status query fails its permission bits mean nothing, so access() alone decides.
        return ::access(p.c_str(), W_OK) != 0 || (!e && (perms & fs::perms::owner_write) == fs::perms::none);
    };
    // The folder counts even when the file is writable, because WAL mode creates the -wal and -shm
    // files beside the database.
    const bool readOnly = exists ? unwritable(file) || unwritable(dataDir) : unwritable(dataDir);
    PrefsDatabase::Opened opened;
    if (readOnly && !exists) return Fallback("the data folder " + dataDir.string() + " may not be written");
    if (!readOnly) opened = PrefsDatabase::OpenFile(file);
    // OpenFile can find the file read-only although the checks above passed; both routes end in
    // the memory copy.
    if (readOnly || opened.problem == PrefsDatabase::Problem::ReadOnly) {
        PrefsDatabase::Opened copy = PrefsDatabase::OpenReadOnlyCopy(file);
        if (copy.db == nullptr)
            return Fallback("the preference store " + file.string() + " may not be written and could not be read (" +
                            copy.reason + ")");
        // The empty path makes IsPersistent() false. Writes to this copy can still succeed, so
        // readOnly_ is what reports that they are not saved.
        std::unique_ptr<PrefsStore> store(new PrefsStore(copy.db, {}));
        if (store->db_ == nullptr) return Fallback("its statements could not be prepared");
        store->readOnly_ = true;
        store->notSavedReason_ = "the preference store " + file.string() + " may not be written";
        Log::Error("{}: the game plays from a copy in memory, and progress made now is not saved",
                   store->notSavedReason_);
        return store;
    }
    if (opened.problem == PrefsDatabase::Problem::Unusable || opened.problem == PrefsDatabase::Problem::Damaged) {
        const bool damaged = opened.problem == PrefsDatabase::Problem::Damaged;
        // Copied now because opened is overwritten by the second OpenFile, while the log line
        // below still needs the first reason.
        const std::string why = opened.reason;
        std::string moveError;
        if (auto moved = PrefsDatabase::MoveAside(file, moveError)) {
            opened = PrefsDatabase::OpenFile(file);
            std::string kept;
            // Rows are salvaged only from a damaged store and only when the fresh one opened; an
            // unusable file contributes none.
            if (damaged && opened.db != nullptr) PrefsDatabase::CopyReadableRows(*moved, opened.db, kept);
            Log::Error("Preference store {} could not be used ({}); moved it to {} and started a fresh store{}",
                       file.string(), why,
                       moved->string(), kept.empty() ? "" : "; " + kept);
        } else {
            opened.reason += "; moving it aside failed: " + moveError;
        }
    }
    // Covers a first open that failed without a move as well as a fresh store that could not be
    // created after one.
    if (opened.db == nullptr) return Fallback(opened.reason);
    std::unique_ptr<PrefsStore> store(new PrefsStore(opened.db, file));
    if (store->db_ == nullptr) return Fallback("its statements could not be prepared");
    return store;
}

// Logs the reason and keeps it for NotSavedReason(), then returns an empty memory store. Values in
// the unusable file are not visible through it.
std::unique_ptr<PrefsStore> PrefsStore::Fallback(std::string reason) {
    Log::Error("Could not open the preference store ({}); preferences are kept in memory only and are lost "
               "when the game closes",
               reason);
    std::unique_ptr<PrefsStore> store = OpenInMemory();
    store->fallback_ = true;
    store->notSavedReason_ = std::move(reason);
    return store;
}

// Returns a store even when SQLite cannot supply a memory database; its db_ is then null and it
// answers with defaults.
std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() {
    PrefsDatabase::Opened opened = PrefsDatabase::OpenInMemory();
    if (opened.db == nullptr)
        Log::Error("Could not create an in-memory preference store ({}); preferences are not kept",
                   opened.reason);
    return std::unique_ptr<PrefsStore>(new PrefsStore(opened.db, {}));
}

void PrefsStore::LimitPagesForTesting(int pages) {
    if (db_ == nullptr) return;
    const std::string sql = "PRAGMA max_page_count = " + std::to_string(pages);
    sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
}

// sqlite3_errmsg describes the connection's latest failure, so this must run before another SQLite
// call, including the reset in StatementUse.
void PrefsStore::ReportFailure(const char* what, std::string_view key, int rc) {
    Log::Error("Preference store: {} '{}' failed: {} ({})", what, key, sqlite3_errmsg(db_),
               sqlite3_errstr(rc));
}

bool PrefsStore::BindKey(sqlite3_stmt* stmt, std::string_view key, const char* what) {
    const int rc = BindText(stmt, 1, key);
    if (rc != SQLITE_OK) ReportFailure(what, key, rc);
    return rc == SQLITE_OK;
}

bool PrefsStore::StepWrite(sqlite3_stmt* stmt, std::string_view key, const char* what) {
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) return true;
    ReportFailure(what, key, rc);
    // Only the first failed write sets the reason; later ones are just logged. In a read-only copy
    // or a fallback it replaces the reason given at opening.
    if (!writeFailed_) {
        writeFailed_ = true;
        notSavedReason_ = std::string("writing to the preference store failed: ") + sqlite3_errstr(rc);
    }
    return false;
}

// On true the read statement stays on the row, so the caller can read column 1 until its
// StatementUse ends. A missing key and a different kind both give false without a log entry; only
// an SQLite error is reported.
bool PrefsStore::FindRow(std::string_view key, PrefKind kind) {
    if (!BindKey(stmts_.read, key, "reading")) return false;
    const int rc = sqlite3_step(stmts_.read);
    if (rc == SQLITE_ROW) return sqlite3_column_int(stmts_.read, 0) == static_cast<int>(kind);
    if (rc != SQLITE_DONE) ReportFailure("reading", key, rc);
    return false;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) {
    if (db_ == nullptr) return defaultValue;
    StatementUse use(stmts_.read);
    // The stored type is checked besides the kind, because SQLite would otherwise convert other
    // content, turning the text "abc" into 0.
    if (!FindRow(key, PrefKind::Int) || sqlite3_column_type(stmts_.read, 1) != SQLITE_INTEGER)
        return defaultValue;
    const sqlite3_int64 v = sqlite3_column_int64(stmts_.read, 1);
    // Without this check 3000000000 would narrow to -1294967296.
    if (v < INT_MIN || v > INT_MAX) {
        Log::Warning("Preference '{}' holds {}, which is not a 32-bit integer; using the default", key, v);
        return defaultValue;
    }
    return static_cast<int>(v);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) {
    if (db_ == nullptr) return defaultValue;
    StatementUse use(stmts_.read);
    if (!FindRow(key, PrefKind::Float)) return defaultValue;
    switch (sqlite3_column_type(stmts_.read, 1)) {
        case SQLITE_FLOAT:
        // Under numeric affinity SQLite stores 2.0 as the integer 2, so both types count as a
        // float.
        case SQLITE_INTEGER:
            return static_cast<float>(sqlite3_column_double(stmts_.read, 1));
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmts_.read, 1));
            if (text != nullptr && kNaNText == text) return std::nanf("");
            break;
        }
        default:
            break;
    }
    Log::Warning("Preference '{}' holds no readable float; using the default", key);
    return defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    if (db_ == nullptr) return std::string(defaultValue);
    StatementUse use(stmts_.read);
    if (!FindRow(key, PrefKind::String) || sqlite3_column_type(stmts_.read, 1) != SQLITE_TEXT)
        return std::string(defaultValue);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmts_.read, 1));
    // The size is asked for after the text, as the text call may convert the value and change its
    // byte count. Using it keeps embedded zero bytes.
    const int size = sqlite3_column_bytes(stmts_.read, 1);
    return text != nullptr ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

// Replaces the whole row, kind included: after SetInt on a key that held a string, GetString
// returns its default.
void PrefsStore::SetInt(std::string_view key, int value) {
    if (db_ == nullptr) return;
    StatementUse use(stmts_.write);
    if (!BindKey(stmts_.write, key, "writing")) return;
    sqlite3_bind_int(stmts_.write, 2, static_cast<int>(PrefKind::Int));
    sqlite3_bind_int(stmts_.write, 3, value);
    StepWrite(stmts_.write, key, "writing");
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    if (db_ == nullptr) return;
    StatementUse use(stmts_.write);
    if (!BindKey(stmts_.write, key, "writing")) return;
    sqlite3_bind_int(stmts_.write, 2, static_cast<int>(PrefKind::Float));
    if (std::isnan(value))
        BindText(stmts_.write, 3, kNaNText);
    else
        sqlite3_bind_double(stmts_.write, 3, static_cast<double>(value));
    StepWrite(stmts_.write, key, "writing");
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    if (db_ == nullptr) return;
    StatementUse use(stmts_.write);
    if (!BindKey(stmts_.write, key, "writing")) return;
    sqlite3_bind_int(stmts_.write, 2, static_cast<int>(PrefKind::String));
    // An empty value is bound as "" and not NULL, so GetString finds text and returns it instead
    // of the default.
    BindText(stmts_.write, 3, value);
    StepWrite(stmts_.write, key, "writing");
}

// Ignores the kind, so it can be true for a key on which GetInt returns its default. An SQLite
// error is logged and counts as absent.
bool PrefsStore::HasKey(std::string_view key) {
    if (db_ == nullptr) return false;
    StatementUse use(stmts_.has);
    if (!BindKey(stmts_.has, key, "looking up")) return false;
    const int rc = sqlite3_step(stmts_.has);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReportFailure("looking up", key, rc);
    return rc == SQLITE_ROW;
}

void PrefsStore::DeleteKey(std::string_view key) {
    if (db_ == nullptr) return;
    StatementUse use(stmts_.remove);
    // Deleting a missing key also ends in SQLITE_DONE and is a success.
    if (BindKey(stmts_.remove, key, "deleting")) StepWrite(stmts_.remove, key, "deleting");
}

void PrefsStore::DeleteAll() {
    if (db_ == nullptr) return;
    StatementUse use(stmts_.removeAll);
    // The statement has no parameters; "(all keys)" only fills the key's place in a failure
    // message.
    StepWrite(stmts_.removeAll, "(all keys)", "deleting");
}

}  // namespace engine::prefs
