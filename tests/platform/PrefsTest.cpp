/*
 * Checks a key-value store kept in SQLite, first in memory for its values, keys and kinds, then in
 * a file for reopening, failed opening and refused writes. Some file tests open their own SQLite
 * connection, to read the file without the store's help or to lock it against the store. The
 * read-only case runs in a child process without root rights and reports the step that failed as
 * its exit code, since a test failure noted in the child would not reach the parent. The last test
 * swaps the process-wide current store and resets it afterwards.
 */
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <string>

using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;

namespace {

// A fresh in-memory store per test.
class PrefsTest : public testing::Test {
protected:
    std::unique_ptr<Prefs> _prefs = Prefs::InMemory();
};

// A store in a file of a temporary folder.
class PrefsFileTest : public testing::Test {
protected:
    std::unique_ptr<Prefs> OpenStore() const { return Prefs::Open(File()); }
    // Neither "data" nor "zeph" exists at first, so opening the store has to create both.
    std::filesystem::path File() const { return _folder.Path() / "data" / "zeph" / "prefs.db"; }

    // Stores are locals of the test bodies, so they are closed before this folder object is
    // destroyed.
    zeph_test::TempFolder _folder;
};

// Runs one SQL text on its own connection to the file; the first column of the first row.
std::string QueryFile(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            // The text belongs to the statement and is gone after the finalize below, so it is
            // copied first.
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        // Has to come before the close, which fails while a statement is open. After a failed
        // prepare the pointer is null, which SQLite accepts here.
        sqlite3_finalize(statement);
    }
    // Also needed when opening failed, because SQLite usually hands out a connection even then.
    sqlite3_close(db);
    return result;
}

}  // namespace

TEST_F(PrefsTest, StoresTextsAndIntegersByKey) {
    ASSERT_NE(_prefs, nullptr);
    // Two characters of 3 bytes, the zero byte and 4 letters make 11. Without the length the text
    // would end at the zero byte.
    const std::string cjkAndNul = std::string("游客\0tail", 11);
    const std::string large(20'000, 'x');
    // Every round writes the same key, so this also tests replacing a value, among others a long
    // one by a short one.
    const std::string texts[] = {"", "plain", cjkAndNul, large, "a'; DROP TABLE prefs; --"};
    for (const auto& text : texts) {
        ASSERT_TRUE(_prefs->SetString("text", text));
        EXPECT_EQ(_prefs->GetString("text"), text);
    }
    // The two ends of the range show that numbers are kept as full 64-bit integers; a double could
    // not hold INT64_MAX exactly.
    const std::int64_t numbers[] = {0, 1, -1, INT64_MAX, INT64_MIN};
    for (const std::int64_t number : numbers) {
        ASSERT_TRUE(_prefs->SetInt("number", number));
        EXPECT_EQ(_prefs->GetInt("number"), number);
    }
    EXPECT_TRUE(_prefs->HasKey("text"));
    EXPECT_FALSE(_prefs->HasKey("missing"));
    EXPECT_EQ(_prefs->GetString("missing"), std::nullopt);
    EXPECT_EQ(_prefs->GetInt("missing"), std::nullopt);
}

TEST_F(PrefsTest, KeysThatLookLikeSqlAreJustKeys) {
    // Quotes would end an SQL literal, while % and _ are wildcards in a LIKE pattern. The empty
    // text is a valid key too.
    const std::string keys[] = {"'", "\"; DELETE FROM prefs; --", "%", "_", "", "Player_Zeph"};
    for (const auto& key : keys) {
        ASSERT_TRUE(_prefs->SetString(key, "value of " + key));
    }
    // Reads only after all keys are written, so a key that overwrote or deleted another would be
    // noticed.
    for (const auto& key : keys) {
        EXPECT_EQ(_prefs->GetString(key), "value of " + key) << key;
    }
    // The start of a stored key does not count as that key.
    EXPECT_FALSE(_prefs->HasKey("Player_"));
}

TEST_F(PrefsTest, AKeyHoldsOneKindAtATime) {
    ASSERT_TRUE(_prefs->SetInt("InAudit_Zeph", 1));
    // Asking for the wrong kind gives nothing; the number 1 is not turned into the text "1", nor
    // the text into a number below.
    EXPECT_EQ(_prefs->GetString("InAudit_Zeph"), std::nullopt);

    ASSERT_TRUE(_prefs->SetString("InAudit_Zeph", "1"));
    EXPECT_EQ(_prefs->GetInt("InAudit_Zeph"), std::nullopt);
    EXPECT_EQ(_prefs->GetString("InAudit_Zeph"), "1");

    ASSERT_TRUE(_prefs->SetInt("InAudit_Zeph", 0));
    EXPECT_EQ(_prefs->GetString("InAudit_Zeph"), std::nullopt);
    EXPECT_EQ(_prefs->GetInt("InAudit_Zeph"), 0);
}

TEST_F(PrefsTest, DeleteKeyRemovesEitherKind) {
    ASSERT_TRUE(_prefs->SetInt("a", 5));
    ASSERT_TRUE(_prefs->SetString("b", "x"));
    ASSERT_TRUE(_prefs->DeleteKey("a"));
    ASSERT_TRUE(_prefs->DeleteKey("b"));
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(_prefs->DeleteKey("never there"));
    EXPECT_FALSE(_prefs->HasKey("a"));
    EXPECT_FALSE(_prefs->HasKey("b"));
}

TEST_F(PrefsFileTest, ValuesSurviveReopeningAndMissingFoldersAreCreated) {
    {
        // This scope closes the first store before the second opens, so the values below must come
        // from the file.
        auto prefs = OpenStore();
        ASSERT_NE(prefs, nullptr);
        ASSERT_TRUE(prefs->SetString("Player_Zeph", "saved"));
        ASSERT_TRUE(prefs->SetInt("Version_Zeph", 7));
        ASSERT_TRUE(prefs->SetInt("gone", 1));
        ASSERT_TRUE(prefs->DeleteKey("gone"));
    }
    auto reopened = OpenStore();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetString("Player_Zeph"), "saved");
    EXPECT_EQ(reopened->GetInt("Version_Zeph"), 7);
    EXPECT_FALSE(reopened->HasKey("gone"));
}

TEST_F(PrefsFileTest, TheFileUsesWriteAheadLogging) {
    auto prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    ASSERT_TRUE(prefs->SetInt("k", 1));
    // Write-ahead logging is recorded in the database file itself, so a separate connection sees
    // it too.
    EXPECT_EQ(QueryFile(File(), "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(QueryFile(File(), "SELECT kind FROM prefs WHERE key = 'k'"), "int");
}

TEST_F(PrefsFileTest, AStoreThatCannotOpenIsNullWithALoggedError) {
    const auto regularFile = _folder.Write("plain-file", "not a folder");
    const auto notADatabase = _folder.Write("garbage.db", std::string(4096, 'g'));
    // In the first path a regular file stands where a folder is needed; the other two are files
    // without SQLite content. SQLite reads a file only when first used, so opening alone would not
    // reveal those.
    const std::filesystem::path cases[] = {regularFile / "prefs.db", regularFile, notADatabase};
    for (const auto& file : cases) {
        // A new capture for each path keeps the count at exactly one error per failed opening.
        LogCapture capture;
        EXPECT_EQ(Prefs::Open(file), nullptr) << file;
        EXPECT_EQ(capture.Count(LogLevel::Error), 1) << file;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, file.string())) << file;
    }
}

TEST_F(PrefsFileTest, AFailedWriteReturnsFalseAndKeepsTheOldValue) {
    auto prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    ASSERT_TRUE(prefs->SetString("Player_Zeph", "old"));
    // Only the write counts; opening the store and setting it up do not.
    EXPECT_EQ(prefs->Commits(), 1);

    // Another connection holds the write lock past the store's busy time-out.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait until its first
    // write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture capture;
        EXPECT_FALSE(prefs->SetString("Player_Zeph", "new"));
        // A number under the same key would also change its kind, so the text read below shows
        // that neither part was touched.
        EXPECT_FALSE(prefs->SetInt("Player_Zeph", 3));
        EXPECT_EQ(capture.Count(LogLevel::Error), 2);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Player_Zeph"));
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(prefs->GetString("Player_Zeph"), "old");
    EXPECT_EQ(prefs->Commits(), 1) << "refused writes are not counted";
    EXPECT_TRUE(prefs->SetString("Player_Zeph", "new"));
    EXPECT_EQ(prefs->GetString("Player_Zeph"), "new");
    EXPECT_TRUE(prefs->DeleteKey("Player_Zeph"));
    // One from before the lock, then one for the write and one for the delete.
    EXPECT_EQ(prefs->Commits(), 3);
}

namespace {

// Runs `body` in a child process as an ordinary user (root writes read-only files anyway, so a
// root test run becomes "nobody" there); the child's exit code, 0 when every step held.
int RunAsUser(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        // The group is changed first, because a process that has given up root may no longer
        // change it.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            // Lies outside the step numbers 1 to 9 of the caller. _exit skips the exit handlers
            // and output buffers that the child inherited from the test process.
            _exit(100);
        }
        _exit(body());
    }
    int status = 0;
    // Also -1 when the child was ended by a signal and so has no exit code.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// Sets a file's permission bits; false when it could not.
bool SetMode(const std::filesystem::path& file, std::filesystem::perms perms) {
    std::error_code error;
    // This overload reports through error instead of throwing, so a failure becomes a step number
    // in the child.
    std::filesystem::permissions(file, perms, error);
    return !error;
}

constexpr auto kReadOnly = std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                           std::filesystem::perms::others_read;
constexpr auto kWritable = kReadOnly | std::filesystem::perms::owner_write;

}  // namespace

// A store opened on a read-only file refuses writes, and SQLite leaves its WAL files read-only
// behind it. Once the file is writable again the store writes again by itself: within the same
// session (the next write opens the file anew) and at the next launch.
TEST_F(PrefsFileTest, AReadOnlyFileRecoversOnceItIsWritableAgain) {
    struct Case {
        const char* name;
        bool relaunch;  // the store is closed while read-only and opened anew after
    };
    const Case cases[] = {{"same session", false}, {"next launch", true}};
    // The child may run as a user who does not own this folder, yet SQLite must create the
    // database and its WAL files in it.
    std::filesystem::permissions(_folder.Path(), std::filesystem::perms::all);
    for (const Case& test : cases) {
        const std::filesystem::path file = _folder.Path() / (std::string(test.name) + ".db");
        const int failedStep = RunAsUser([&]() -> int {
            // The store declared in the condition lives until the end of this if statement, so it
            // is closed before the file becomes read-only.
            if (auto prefs = Prefs::Open(file); !prefs || !prefs->SetString("Player_Zeph", "old")) {
                return 1;
            }
            if (!SetMode(file, kReadOnly)) {
                return 2;
            }
            // Opening a read-only file must succeed; only the write below is refused.
            auto prefs = Prefs::Open(file);
            if (!prefs) {
                return 3;
            }
            {
                LogCapture capture;
                if (prefs->SetString("Player_Zeph", "new") ||
                    !capture.Contains(LogLevel::Error, file.string() + " refuses writes")) {
                    return 4;
                }
            }
            if (test.relaunch) {
                prefs.reset();
                const auto shm = std::filesystem::path(file.string() + "-shm");
                if (!std::filesystem::exists(shm) || access(shm.c_str(), W_OK) == 0) {
                    return 5;  // the leftover read-only WAL index this case is about
                }
            }
            if (!SetMode(file, kWritable)) {
                return 6;
            }
            if (test.relaunch) {
                prefs = Prefs::Open(file);
            }
            // The old value must still be readable after the refused write.
            if (!prefs || prefs->GetString("Player_Zeph") != "old") {
                return 7;
            }
            if (!prefs->SetString("Player_Zeph", "new") || !prefs->SetInt("Version_Zeph", 2)) {
                return 8;
            }
            // Closes the store so that the last check reads what reached the file.
            prefs.reset();
            auto reopened = Prefs::Open(file);
            return reopened && reopened->GetString("Player_Zeph") == "new" ? 0 : 9;
        });
        EXPECT_EQ(failedStep, 0) << test.name;
    }
}

TEST(PrefsCurrentTest, CurrentIsInMemoryUntilAStoreIsInstalled) {
    // Removes any store installed earlier, so the test starts from the in-memory one.
    Prefs::SetCurrent(nullptr);
    ASSERT_TRUE(Prefs::Current().SetInt("k", 1));
    EXPECT_EQ(Prefs::Current().GetInt("k"), 1);

    auto installed = Prefs::InMemory();
    // Ownership moves into SetCurrent, so the address is kept for the comparison below.
    Prefs* raw = installed.get();
    Prefs::SetCurrent(std::move(installed));
    EXPECT_EQ(&Prefs::Current(), raw);
    // The key written above went to the earlier store and is not carried over.
    EXPECT_FALSE(Prefs::Current().HasKey("k"));
    // Leaves no installed store behind for tests that run later in this process.
    Prefs::SetCurrent(nullptr);
}
