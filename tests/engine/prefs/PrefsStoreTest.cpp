/*
 * Drives a key-value store on real SQLite files in temporary folders, and in memory where no file
 * matters. The usual path is to write through the store, destroy it so that the file is closed,
 * then open the same folder again and compare. Small helpers go around the store, reading or
 * overwriting raw bytes and running SQL on a connection of their own, to prepare broken files and
 * to see what is really on disk. The later tests cover files that are unusable, locked, read-only
 * or out of room, and check three things together: whether the store is persistent, what was moved
 * aside and what was logged.
 */
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PrefsDatabase.h"
#include "tests/engine/prefs/LogLines.h"
#include "tests/engine/prefs/TempDir.h"

namespace {

using engine::prefs::PrefsDatabase;
using engine::prefs::PrefsStore;
namespace fs = std::filesystem;

// A file that can't be opened gives an empty string, the same as an empty file.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole content. The stream is closed on return, so the bytes can be read by the next
// opener.
void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// SQLite names its sidecars by adding to the complete file name, so the suffix is glued on as
// text; the path operator / would make it a child entry instead.
fs::path WithSuffix(const fs::path& p, const char* suffix) {
    return fs::path(p.native() + suffix);
}

// The files a store moved aside, main files only (not their -wal/-shm).
std::vector<fs::path> MovedAside(const fs::path& dir) {
    // The listing has no fixed order and can include directories, so callers check that there is
    // exactly one entry before they use the first.
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            found.push_back(e.path());
    }
    return found;
}

// Runs one statement on the file with a connection of its own and returns the first column of the
// first row as text.
std::string SqlScalar(const fs::path& file, const char* sql) {
    // "<error>" stays in place when opening, preparing or stepping fails, and also when the value
    // is NULL. A statement that ends without a row gives an empty string, so the two outcomes can
    // be told apart.
    sqlite3* db = nullptr;
    std::string result = "<error>";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
            const int rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW && sqlite3_column_text(stmt, 0) != nullptr)
                result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            else if (rc == SQLITE_DONE)
                result.clear();
        }
        // Finalizing comes before closing and does nothing on a null statement, so a failed
        // prepare can pass through here too.
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
    return result;
}

// Takes several statements separated by semicolons and creates the file if it is missing. A failed
// ASSERT leaves only this helper, marking the test as failed while the caller carries on.
void Exec(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close_v2(db);
}

// Stores opened in a test body are locals, so they are closed before dir_ is destroyed and its
// folder deleted.
class PrefsStoreTest : public ::testing::Test {
protected:
    fs::path File() const { return dir_.Path() / PrefsStore::kFileName; }
    std::unique_ptr<PrefsStore> Open() { return PrefsStore::Open(dir_.Path()); }

    TempDir dir_;
};

// The getters are asked with the defaults 7, 7.5 and "dflt", so a wanted value equal to one of
// these means that the key holds no value of that kind. A string "42" must still give 7 from
// GetInt: nothing is converted between kinds.
TEST_F(PrefsStoreTest, EachKeyHoldsOneValueOfOneKindAndOtherGettersGiveTheirDefault) {
    struct Case {
        const char* name;
        std::function<void(PrefsStore&)> set;
        int wantInt;
        float wantFloat;
        std::string wantString;
    };
    const Case cases[] = {
        {"absent", [](PrefsStore&) {}, 7, 7.5f, "dflt"},
        {"int", [](PrefsStore& s) { s.SetInt("k", 42); }, 42, 7.5f, "dflt"},
        {"float", [](PrefsStore& s) { s.SetFloat("k", 2.25f); }, 7, 2.25f, "dflt"},
        {"string", [](PrefsStore& s) { s.SetString("k", "text"); }, 7, 7.5f, "text"},
        {"digits are still a string", [](PrefsStore& s) { s.SetString("k", "42"); }, 7, 7.5f, "42"},
        {"empty string is a value", [](PrefsStore& s) { s.SetString("k", ""); }, 7, 7.5f, ""},
        {"int overwritten by string",
         [](PrefsStore& s) {
             // The second write must replace the first completely. If the old integer stayed
             // beside the text, GetInt would give 1 instead of the default 7.
             s.SetInt("k", 1);
             s.SetString("k", "now text");
         },
         7, 7.5f, "now text"},
        {"string overwritten by float",
         [](PrefsStore& s) {
             s.SetString("k", "text");
             s.SetFloat("k", -3.5f);
         },
         7, -3.5f, "dflt"},
        {"deleted",
         [](PrefsStore& s) {
             s.SetInt("k", 5);
             s.DeleteKey("k");
         },
         7, 7.5f, "dflt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case keeps the shared key "k" from carrying a value over into the
        // next one.
        auto store = PrefsStore::OpenInMemory();
        c.set(*store);
        EXPECT_EQ(store->GetInt("k", 7), c.wantInt);
        EXPECT_EQ(store->GetFloat("k", 7.5f), c.wantFloat);
        EXPECT_EQ(store->GetString("k", "dflt"), c.wantString);
        // The names are wrapped in std::string because comparing two char pointers would compare
        // addresses, not text.
        EXPECT_EQ(store->HasKey("k"), std::string(c.name) != "absent" && std::string(c.name) != "deleted");
    }
    auto store = PrefsStore::OpenInMemory();
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetFloat("missing"), 0.f);
    EXPECT_EQ(store->GetString("missing"), "");
}

// Floats are compared as bytes, since == treats -0.0f and 0.0f as equal and would miss a lost
// sign. The list also holds the denormal 1e-45f, which a store that flushes tiny values would
// return as zero.
TEST_F(PrefsStoreTest, NumbersComeBackBitForBit) {
    auto store = Open();
    for (int v : {0, -1, 1, INT_MIN, INT_MAX}) {
        store->SetInt("int", v);
        EXPECT_EQ(store->GetInt("int"), v);
    }
    const float floats[] = {0.35f,
                            1.0f,
                            -0.0f,
                            1e-38f,
                            1e-45f,
                            FLT_MAX,
                            -FLT_MAX,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (float v : floats) {
        store->SetFloat("float", v);
        // The default 123 is not among the tested values, so a float that was not stored can't
        // pass by accident.
        const float back = store->GetFloat("float", 123.f);
        EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << v << " came back as " << back;
    }
    // NaN is unequal to itself and its bits are not compared, only that it is still NaN. SQLite
    // turns a NaN bound as a double into NULL, so this value needs care in storage; it must also
    // still count as a float, which is why the string getter gives its default.
    store->SetFloat("nan", std::nanf(""));
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.f)));
    EXPECT_EQ(store->GetString("nan", "d"), "d");
}

// Several keys differ by very little: "GAME_OPEN" with and without a trailing space, and "nul"
// against the same three letters followed by a zero byte and more text. The length 10 is passed
// explicitly because a plain literal would end at the zero byte and become a second "nul".
TEST_F(PrefsStoreTest, KeysAreTakenByteForByteNeverAsSql) {
    const std::string keys[] = {
        "",
        " ",
        "GAME_OPEN ",
        "GAME_OPEN",
        "current language",
        "quote ' and \" and `",
        "x'); DROP TABLE prefs; --",
        "\" OR 1=1 --",
        "ключ",
        "हिन्दी कुंजी",
        "emoji 🚗",
        std::string("nul\0inside", 10),
        std::string("nul"),
        std::string(5000, 'k'),
    };
    auto store = Open();
    // Each value carries the index of its key. If two keys were treated as one, the later write
    // would replace the earlier and the lookup of the first would return the wrong number.
    for (std::size_t i = 0; i < std::size(keys); ++i) store->SetString(keys[i], "value " + std::to_string(i));
    // Closed explicitly first: a plain assignment would open the second store while the old one
    // still held the file.
    store.reset();
    store = Open();
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(store->HasKey(keys[i]));
        EXPECT_EQ(store->GetString(keys[i]), "value " + std::to_string(i));
    }
    // Deleting must match as exactly as reading, so the key with the trailing space stays.
    store->DeleteKey("GAME_OPEN");
    EXPECT_FALSE(store->HasKey("GAME_OPEN"));
    EXPECT_TRUE(store->HasKey("GAME_OPEN "));
}

TEST_F(PrefsStoreTest, StringValuesKeepEveryByte) {
    auto store = Open();
    // The explicit length 8 keeps the zero byte and what follows it. The 100000-byte value is far
    // larger than one database page, so it has to come back from many.
    const std::string values[] = {"line\nbreak\ttab", std::string("nul\0byte", 8), "हिन्दी",
                                  std::string(100000, 'v'), "{\"json\":true}"};
    for (const std::string& v : values) {
        store->SetString("s", v);
        EXPECT_EQ(store->GetString("s"), v);
    }
}

TEST_F(PrefsStoreTest, DeleteAllEmptiesTheStoreAndItStaysUsable) {
    auto store = Open();
    store->SetInt("a", 1);
    store->SetFloat("b", 2.f);
    store->SetString("c", "3");
    // The key written afterwards and the reopening show two things: the table is still usable, and
    // the deletion itself reached the file, since "b" stays gone.
    store->DeleteAll();
    for (const char* k : {"a", "b", "c"}) EXPECT_FALSE(store->HasKey(k)) << k;
    store->SetInt("a", 4);
    store.reset();
    store = Open();
    EXPECT_EQ(store->GetInt("a"), 4);
    EXPECT_FALSE(store->HasKey("b"));
}

TEST_F(PrefsStoreTest, ValuesSurviveReopeningAndTheFileRunsInWalMode) {
    auto store = Open();
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->FilePath(), File());
    store->SetInt("GAME_OPEN ", 1);
    store->SetFloat("volume", 0.35f);
    store->SetString("SettingsSaveKey", "{\"musicVolume\":0.35}");
    // WAL mode is recorded in the database file, so a separate connection reports it as well.
    EXPECT_EQ(SqlScalar(File(), "PRAGMA journal_mode"), "wal");
    store.reset();

    LogLines log;
    store = Open();
    EXPECT_EQ(store->GetInt("GAME_OPEN "), 1);
    EXPECT_EQ(store->GetFloat("volume"), 0.35f);
    EXPECT_EQ(store->GetString("SettingsSaveKey"), "{\"musicVolume\":0.35}");
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(MovedAside(dir_.Path()).empty());
}

TEST_F(PrefsStoreTest, MissingDataFolderIsCreated) {
    // Three levels are missing here, so creating only the last folder would not be enough.
    const fs::path nested = dir_.Path() / "a" / "b" / "zentaro";
    auto store = PrefsStore::Open(nested);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_TRUE(fs::is_regular_file(nested / PrefsStore::kFileName));
}

// Every kind of unusable file is moved aside with one error line naming both places, and a fresh,
// working store takes its place.
TEST_F(PrefsStoreTest, UnusableFileIsMovedAsideAndAFreshStoreIsUsed) {
    // make receives the path where the store file belongs, inside a folder that already exists,
    // and leaves something unusable there.
    struct Case {
        const char* name;
        std::function<void(const fs::path& file)> make;
        bool damaged = false;  // our store with bad pages: the rows that still read are kept
    };
    const Case cases[] = {
        {"text file", [](const fs::path& f) { WriteBytes(f, std::string(3000, 'x') + "not a database"); }},
        {"foreign SQLite database",
         [](const fs::path& f) {
             Exec(f, "CREATE TABLE scores(name TEXT, points INT); INSERT INTO scores VALUES('a', 1)");
         }},
        {"store of a newer schema",
         [](const fs::path& f) {
             // The temporary store is destroyed at the end of this statement, so the file is
             // closed before its version number is changed. The table stays as it was; the number
             // 2 alone makes the file unusable.
             PrefsStore::Open(f.parent_path())->SetInt("old key", 1);
             Exec(f, "PRAGMA user_version = 2");
         }},
        {"store with an extra trigger",
         [](const fs::path& f) {
             PrefsStore::Open(f.parent_path())->SetInt("old key", 1);
             // The prefs table itself is unchanged, so comparing only its definition would accept
             // the file. With this trigger each insert would empty the table.
             Exec(f, "CREATE TRIGGER t AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END");
         }},
        {"store with damaged pages",
         [](const fs::path& f) {
             {
                 // The inner block closes the store before the bytes are read. Closing the last
                 // connection moves the WAL into the main file; otherwise many of the rows would
                 // still be in the sidecar and the main file could be too short.
                 auto s = PrefsStore::Open(f.parent_path());
                 for (int i = 0; i < 300; ++i)
                     s->SetString("old key " + std::to_string(i), std::string(300, 'v'));
             }
             std::string bytes = ReadBytes(f);
             ASSERT_GT(bytes.size(), 4096u * 4);
             // Overwrites bytes 8192 to 16383, the third and fourth blocks of 4096. The first
             // block, with the SQLite header and the schema, stays whole, so the file still looks
             // like a store. The size check above keeps the fill inside the buffer.
             std::fill(bytes.begin() + 4096 * 2, bytes.begin() + 4096 * 4, '\xA5');
             WriteBytes(f, bytes);
         },
         true},
        {"directory in its place",
         [](const fs::path& f) {
             // The entry inside makes the directory non-empty, so a plain remove could not clear
             // the way; it has to be renamed.
             fs::create_directory(f);
             WriteBytes(f / "inside", "x");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir.Path() / PrefsStore::kFileName;
        c.make(file);
        // Noted before the store is opened, because opening moves the entry away. A directory has
        // no bytes to compare, so for that case only the move is checked.
        const bool wasFile = fs::is_regular_file(file);
        const std::string original = wasFile ? ReadBytes(file) : "";

        LogLines log;
        auto store = PrefsStore::Open(dir.Path());
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_FALSE(store->ProgressNotSaved());
        EXPECT_FALSE(store->HasKey("old key"));
        // In the damaged case row 0 may have been read back from the old file, so its absence can
        // be asked for only in the other cases.
        if (!c.damaged) {
            EXPECT_FALSE(store->HasKey("old key 0"));
        }

        const auto moved = MovedAside(dir.Path());
        ASSERT_EQ(moved.size(), 1u);
        if (wasFile) {
            EXPECT_EQ(ReadBytes(moved[0]), original);
        }
        const auto errors = log.Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(moved[0].string()), std::string::npos) << errors[0];

        // The second opening must accept the fresh file: the value is there, and the counts of
        // moved files and error lines both stay at one.
        store->SetInt("new key", 2);
        store.reset();
        store = PrefsStore::Open(dir.Path());
        EXPECT_EQ(store->GetInt("new key"), 2);
        EXPECT_EQ(MovedAside(dir.Path()).size(), 1u);
        EXPECT_EQ(log.Errors().size(), 1u);
    }
}

// SQLite finds sidecars by the name of the main file, so a -wal left behind would sit beside the
// fresh store as if it belonged to it. It may also hold the newest writes of the old file, so it
// has to travel under the matching new name.
TEST_F(PrefsStoreTest, SidecarsOfAMovedFileGoWithIt) {
    const std::string wal(5000, 'w');
    WriteBytes(File(), "garbage main file");
    WriteBytes(WithSuffix(File(), "-wal"), wal);
    WriteBytes(WithSuffix(File(), "-shm"), std::string(32768, 's'));

    auto store = Open();
    ASSERT_TRUE(store->IsPersistent());
    const auto moved = MovedAside(dir_.Path());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ReadBytes(moved[0]), "garbage main file");
    // Comparing inside EXPECT_TRUE keeps 5000 bytes of content out of a failure message.
    EXPECT_TRUE(ReadBytes(WithSuffix(moved[0], "-wal")) == wal) << "the WAL is kept as it was";
    EXPECT_TRUE(fs::exists(WithSuffix(moved[0], "-shm")));  // SQLite rebuilds the index in it
    store->SetInt("k", 1);
    EXPECT_EQ(store->GetInt("k"), 1);
}

TEST_F(PrefsStoreTest, AFileLockedByAnotherGameIsNeverMovedAside) {
    Open()->SetInt("kept", 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // In WAL mode BEGIN EXCLUSIVE alone still lets other connections read. The exclusive locking
    // mode, set first, shuts readers out too, so the store can't even look at the file.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK);

    LogLines log;
    auto store = Open();  // waits out the lock timeout, then gives up on the file
    // A locked file says nothing about damage. The store runs in memory with one error line and
    // leaves the file where it is.
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(MovedAside(dir_.Path()).empty());
    EXPECT_EQ(log.Errors().size(), 1u);

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    // The exclusive locking mode holds the file lock beyond COMMIT, so it is the close that lets
    // the last opening read the file again.
    sqlite3_close_v2(other);
    store.reset();
    EXPECT_EQ(Open()->GetInt("kept"), 1);
}

// A path below a regular file can't be created whatever the permissions are, so this failure
// doesn't depend on the user who runs the test.
TEST_F(PrefsStoreTest, UnopenableFolderFallsBackToMemoryWithAnErrorLine) {
    WriteBytes(dir_.Path() / "plain-file", "x");
    const fs::path impossible = dir_.Path() / "plain-file" / "zentaro";
    LogLines log;
    auto store = PrefsStore::Open(impossible);
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(store->FilePath().empty());
    const auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(impossible.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("memory"), std::string::npos) << errors[0];

    store->SetInt("still works", 3);
    EXPECT_EQ(store->GetInt("still works"), 3);
}

TEST_F(PrefsStoreTest, TheSchemaInANewFileIsExactlyTheOneThatIsChecked) {
    Open().reset();
    // SQLite keeps the text of the CREATE TABLE statement in its schema table. The constant must
    // equal that stored form, or a check against it would reject files the store has just made.
    EXPECT_EQ(SqlScalar(File(), "SELECT sql FROM sqlite_schema WHERE name = 'prefs'"),
              PrefsDatabase::kCreateTableSql);
    // One row means the table alone; an index, even one SQLite adds by itself for a key column,
    // would be a second row.
    EXPECT_EQ(SqlScalar(File(), "SELECT count(*) FROM sqlite_schema"), "1");
    EXPECT_EQ(SqlScalar(File(), "PRAGMA application_id"), std::to_string(PrefsDatabase::kApplicationId));
}

// A damaged store is moved aside whole, and every row that still reads is copied into the fresh
// store; the rows on the damaged pages are gone, the others keep their values.
TEST_F(PrefsStoreTest, ADamagedStoreKeepsTheRowsThatStillRead) {
    {
        auto s = Open();
        // Adding 1000 gives all keys four digits. The letter depends on the row, for example i =
        // 27 gives 'b', so a value copied to a neighbouring key would show up in most cases.
        for (int i = 0; i < 300; ++i) s->SetString("key " + std::to_string(1000 + i), std::string(300, 'a' + i % 26));
    }
    std::string bytes = ReadBytes(File());
    ASSERT_GT(bytes.size(), 4096u * 8);
    // Bytes 16384 to 20479. A row takes over 300 bytes, so at most about 13 fit in one block of
    // 4096; that is why more than 250 of the 300 rows are expected back.
    std::fill(bytes.begin() + 4096 * 4, bytes.begin() + 4096 * 5, '\xA5');  // one leaf page
    WriteBytes(File(), bytes);

    LogLines log;
    auto store = Open();
    ASSERT_TRUE(store->IsPersistent());
    ASSERT_EQ(MovedAside(dir_.Path()).size(), 1u);
    int kept = 0;
    for (int i = 0; i < 300; ++i) {
        const std::string key = "key " + std::to_string(1000 + i);
        // A missing key is accepted as lost, but a key that is present must have its full original
        // value; a partly read row is not allowed.
        if (!store->HasKey(key)) continue;
        ++kept;
        EXPECT_EQ(store->GetString(key), std::string(300, 'a' + i % 26)) << key;
    }
    EXPECT_GT(kept, 250) << "only the rows of the damaged page are lost";
    // At least one row must be gone, otherwise the overwritten page held no rows and the recovery
    // was not exercised.
    EXPECT_LT(kept, 300);
    ASSERT_EQ(log.Errors().size(), 1u);
    // The number in the log line must equal the rows counted here, so the message can't claim more
    // or fewer than were kept.
    EXPECT_NE(log.Errors()[0].find(std::to_string(kept) + " stored value(s) could be read back"), std::string::npos)
        << log.Errors()[0];
}

// A healthy store that may not be written is never moved or changed: the game plays from a copy
// in memory and says that progress is not saved.
TEST_F(PrefsStoreTest, AReadOnlyStoreIsKeptAndPlayedFromMemory) {
    // The two cases fail differently: a read-only file refuses the write itself, while in a
    // read-only folder the file is writable but SQLite can't create its sidecars beside it.
    for (const bool folderReadOnly : {false, true}) {
        SCOPED_TRACE(folderReadOnly ? "read-only folder" : "read-only file");
        TempDir dir;
        const fs::path file = dir.Path() / PrefsStore::kFileName;
        {
            auto s = PrefsStore::Open(dir.Path());
            s->SetInt("stars", 3);
            s->SetString("record", "{\"a\":1}");
        }
        const std::string before = ReadBytes(file);
        fs::permissions(folderReadOnly ? dir.Path() : file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        LogLines log;
        {
            auto store = PrefsStore::Open(dir.Path());
            EXPECT_FALSE(store->IsPersistent());
            EXPECT_TRUE(store->ProgressNotSaved());
            EXPECT_NE(store->NotSavedReason().find("may not be written"), std::string::npos) << store->NotSavedReason();
            EXPECT_EQ(store->GetInt("stars"), 3);
            EXPECT_EQ(store->GetString("record"), "{\"a\":1}");
            // Writing to the copy must work without another log line; the count after this block
            // still expects just one.
            store->SetInt("stars", 1);  // kept for this run only
            EXPECT_EQ(store->GetInt("stars"), 1);
        }
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("not saved"), std::string::npos) << log.Errors()[0];
        EXPECT_TRUE(MovedAside(dir.Path()).empty());
        // Both permissions are given back whichever was removed. The last opening has to write
        // here, and without write access to the folder TempDir could not delete its contents.
        fs::permissions(dir.Path(), fs::perms::owner_all, fs::perm_options::add);
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
        // Compared before the store is opened again, since a writable opening may change the file.
        EXPECT_TRUE(ReadBytes(file) == before) << "the file is untouched";
        EXPECT_EQ(PrefsStore::Open(dir.Path())->GetInt("stars"), 3);
    }
}

// A write that fails (here: the database may not grow, as on a full disk) is told through
// ProgressNotSaved; the values stored before stay readable.
TEST_F(PrefsStoreTest, AFailedWriteIsToldAndEarlierValuesStay) {
    auto store = Open();
    store->SetInt("early", 7);
    // Shows that the flag is clear while writes succeed, so its later value comes from the page
    // limit.
    EXPECT_FALSE(store->ProgressNotSaved());
    // Two pages can't take 50 values of 4000 bytes, about 200000 in all, so SQLite reports the
    // database as full. The first value was stored before the limit and must survive the failures.
    store->LimitPagesForTesting(2);
    LogLines log;
    for (int i = 0; i < 50; ++i) store->SetString("big " + std::to_string(i), std::string(4000, 'x'));
    EXPECT_TRUE(store->ProgressNotSaved());
    EXPECT_NE(store->NotSavedReason().find("full"), std::string::npos) << store->NotSavedReason();
    EXPECT_FALSE(log.Errors().empty());
    EXPECT_EQ(store->GetInt("early"), 7);
}

}  // namespace
