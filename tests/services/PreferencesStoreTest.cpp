/*
 * Checks that a key-value store kept in an SQLite file holds on to its values across saves,
 * reopening, failed saves and killed processes, and that it refuses files it cannot use. Tests of
 * what reaches the disk save, drop the store and open another over the same folder, so the values
 * they read come from the file and not from memory. Where the store alone cannot bring about a
 * state, a test goes around it: a second SQLite connection takes the write lock or folds the log,
 * a child process dies during a save, or the file's bytes are overwritten directly.
 */
#include "services/PreferencesStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>

#include "services/TempDir.h"

namespace services {
namespace {

using test::ReadText;
using test::TempDir;
using test::WriteText;

// GoogleTest builds a new fixture for each test, so no test sees another's file. Stores are locals
// of the test bodies and are closed before dir removes the folder.
class PreferencesStoreTest : public testing::Test {
protected:
    // A failed open is recorded as a test failure and gives null. It does not end the test, since
    // an ASSERT cannot be used in a function that returns a value; callers that must stop check
    // the pointer themselves.
    std::unique_ptr<PreferencesStore> OpenStore() {
        auto opened = PreferencesStore::Open(dir.Path());
        EXPECT_TRUE(opened.Ok()) << opened.Message();
        return opened.Ok() ? opened.TakeValue() : nullptr;
    }
    std::filesystem::path File() const { return dir / PreferencesStore::kFileName; }

    TempDir dir;
};

TEST_F(PreferencesStoreTest, SavedValuesOfEveryKindSurviveReopening) {
    const std::string unicode = "Größe \xF0\x9F\x90\x89 日本語";
    // The length is given because a plain literal would end at the NUL and leave just "a".
    const std::string withNul("a\0b", 3);
    // This key would break or change a statement that had the key pasted into its SQL, so it must
    // come back as ordinary text.
    const std::string hostileKey = "x'); DROP TABLE prefs; --";
    {
        auto store = OpenStore();
        ASSERT_TRUE(store);
        store->SetInt("totalCoin", 5000);
        store->SetInt("min", INT32_MIN);
        store->SetFloat("key_sound", 0.1f);
        // The smallest float above zero: rounding to a few decimals or flushing tiny values to
        // zero would lose it.
        store->SetFloat("tiny", FLT_TRUE_MIN);
        store->SetFloat("negativeZero", -0.0f);
        store->SetString("userName", unicode);
        store->SetString("nul", withNul);
        store->SetString("empty", "");
        store->SetString(hostileKey, "v");
        store->SetString(unicode, "unicode key");
        ASSERT_TRUE(store->Save().Ok());
        EXPECT_FALSE(store->HasUnsavedChanges());
    }
    auto store = OpenStore();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->KeyCount(), 10u);
    EXPECT_EQ(store->GetInt("totalCoin"), 5000);
    EXPECT_EQ(store->GetInt("min"), INT32_MIN);
    EXPECT_EQ(store->GetFloat("key_sound"), 0.1f);
    EXPECT_EQ(store->GetFloat("tiny"), FLT_TRUE_MIN);
    // -0.0f equals 0.0f, so a comparison could not tell them apart and the sign bit is read. The
    // default is positive, so a missing key fails here too.
    EXPECT_TRUE(std::signbit(store->GetFloat("negativeZero", 1.0f)));
    EXPECT_EQ(store->GetString("userName"), unicode);
    EXPECT_EQ(store->GetString("nul"), withNul);
    EXPECT_TRUE(store->HasKey("empty"));
    // The default differs from the stored value, which tells a saved empty string from a missing
    // key.
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_EQ(store->GetString(hostileKey), "v");
    EXPECT_EQ(store->GetString(unicode), "unicode key");
    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_EQ(store->GetInt("missing", -1), -1);
}

TEST_F(PreferencesStoreTest, ReadingAKeyAsAnotherKind) {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    store->SetInt("int", 7);
    store->SetFloat("float", 2.5f);
    store->SetString("text", "12");
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asText;
    };
    // Defaults: -1, -1.0, "default". Only an int widens (to float); nothing is parsed or truncated.
    const Case cases[] = {
        {"int", 7, 7.0f, "default"},
        {"float", -1, 2.5f, "default"},
        {"text", -1, -1.0f, "12"},
        {"missing", -1, -1.0f, "default"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store->GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(store->GetFloat(c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(store->GetString(c.key, "default"), c.asText) << c.key;
    }
    // Setting another kind replaces the value and its kind, on disk too.
    store->SetString("int", "now text");
    ASSERT_TRUE(store->Save().Ok());
    // The old store is closed first. With the assignment alone, OpenStore() would run while the
    // old store was still open.
    store.reset();
    store = OpenStore();
    EXPECT_EQ(store->KindOf("int"), PreferencesStore::Kind::String);
    EXPECT_EQ(store->GetInt("int", -1), -1);
    EXPECT_EQ(store->GetString("int"), "now text");
}

TEST_F(PreferencesStoreTest, OnlySaveWritesAndDeletionsAreSavedToo) {
    {
        auto store = OpenStore();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetInt("c", 3);
        ASSERT_TRUE(store->Save().Ok());
        // Neither this new key nor the deletion below may reach the file: the next block must find
        // no "unsaved" and "a" still at 1.
        store->SetInt("unsaved", 9);
        store->DeleteKey("a");
        EXPECT_TRUE(store->HasUnsavedChanges());
    }  // closed without saving
    {
        auto store = OpenStore();
        EXPECT_FALSE(store->HasKey("unsaved"));
        EXPECT_EQ(store->GetInt("a"), 1);
        store->DeleteKey("a");
        ASSERT_TRUE(store->Save().Ok());
    }
    {
        auto store = OpenStore();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetInt("b"), 2);
        store->DeleteAll();
        EXPECT_EQ(store->KeyCount(), 0u);
        // The save has to clear the old rows before it writes this one. In the other order "d"
        // would go with "b" and "c", and the count after reopening would be 0 instead of 1.
        store->SetInt("d", 4);  // set after DeleteAll: the only key left
        ASSERT_TRUE(store->Save().Ok());
    }
    auto store = OpenStore();
    EXPECT_EQ(store->KeyCount(), 1u);
    EXPECT_EQ(store->GetInt("d"), 4);
}

// A set counts as a change when the value or its kind differs from what the store holds, and
// deleting an absent key counts as none.
TEST_F(PreferencesStoreTest, SettingTheSameValueLeavesNothingToSave) {
    auto store = OpenStore();
    store->SetInt("a", 1);
    store->SetString("s", "x");
    ASSERT_TRUE(store->Save().Ok());
    store->SetInt("a", 1);
    store->SetString("s", "x");
    store->DeleteKey("never there");
    EXPECT_FALSE(store->HasUnsavedChanges());
    store->SetFloat("a", 1.0f);  // same number, other kind: a change
    EXPECT_TRUE(store->HasUnsavedChanges());
}

// The log is folded into the file while the store stays open, without a save waiting for it, and then
// starts over instead of growing.
TEST_F(PreferencesStoreTest, TheLogIsFoldedIntoTheFileAndStartsOver) {
    namespace fs = std::filesystem;
    // SQLite keeps its write-ahead log beside the database, under the same name with "-wal" added.
    const fs::path log = File().string() + "-wal";
    constexpr size_t kTextBytes = 400 * 1024;  // about a hundred pages a save
    // The letter moves on with each round, because setting an equal text would leave nothing to
    // save and the log would not grow.
    auto text = [](int round) { return std::string(kTextBytes, static_cast<char>('a' + round % 26)); };
    auto store = OpenStore();
    ASSERT_TRUE(store);
    int round = 0;
    auto saveOnce = [&] {
        store->SetString("bag", text(++round));
        return store->Save().Ok();
    };
    // Past the folding size (4000 pages); until the first fold the file holds only the empty table.
    while (round < 45) ASSERT_TRUE(saveOnce());
    // One deadline covers both waits below, so a fold that does not come fails the test after
    // about 20 seconds instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Saves do not wait for the fold, so the test polls the file. One text is 409600 bytes, and a
    // smaller file cannot hold it yet.
    while (fs::file_size(File()) < kTextBytes && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_GE(fs::file_size(File()), kTextBytes) << "the log was never folded";

    // Once all of it is in the file (the folder may still be at the pages of the last saves), the next
    // saves write the log from its start again: it keeps its size.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // A connection finds the log at its first read; before it, a fold reports no log at all.
    ASSERT_EQ(sqlite3_exec(other, "SELECT count(*) FROM prefs", nullptr, nullptr, nullptr), SQLITE_OK);
    // The two counts start unequal, so if no checkpoint call ever succeeds, the assertion after
    // the loop fails instead of passing on untouched values.
    int logPages = -1, foldedPages = -2;
    auto folded = [&] {
        // A passive checkpoint copies what it can without waiting for other connections, and
        // reports the pages in the log and how many of them are in the file. Equal counts mean
        // that nothing is left to fold.
        return sqlite3_wal_checkpoint_v2(other, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages,
                                         &foldedPages) == SQLITE_OK &&
               logPages == foldedPages;
    };
    while (!folded() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The store's own connection is still open, so this close is not the last one, which would
    // make SQLite remove the log measured below.
    sqlite3_close(other);
    ASSERT_EQ(logPages, foldedPages);
    // The ten saves that follow need about 1000 pages, which fit in a log that has already held
    // over 4000. Appending them instead would make the file larger.
    const uintmax_t logSize = fs::file_size(log);
    while (round < 55) ASSERT_TRUE(saveOnce());
    EXPECT_EQ(fs::file_size(log), logSize);

    store.reset();
    store = OpenStore();
    EXPECT_EQ(store->GetString("bag"), text(round));
}

TEST_F(PreferencesStoreTest, AFailedSaveKeepsItsChangesForTheNextSave) {
    auto store = OpenStore();
    store->SetInt("kept", 1);
    ASSERT_TRUE(store->Save().Ok());
    store->SetInt("kept", 2);
    store->SetInt("added", 3);

    // Another connection holds the write lock, so this save cannot start.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, before anything is written.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Status failed = store->Save();
    EXPECT_FALSE(failed.Ok());
    EXPECT_NE(failed.Message().find(File().string()), std::string::npos) << failed.Message();
    EXPECT_TRUE(store->HasUnsavedChanges());
    // Releases the lock; while it was held, the next save would fail like the first.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // Nothing is set again before this save, so 2 and 3 can reach the file only if the failed save
    // kept its changes pending.
    ASSERT_TRUE(store->Save().Ok());
    store.reset();
    store = OpenStore();
    EXPECT_EQ(store->GetInt("kept"), 2);
    EXPECT_EQ(store->GetInt("added"), 3);
}

// A save killed between two row writes leaves the previous save whole; a finished save survives a kill
// before the store is closed.
TEST_F(PreferencesStoreTest, AKilledSaveLeavesTheOldOrTheNewStateWhole) {
    constexpr int kOldKeys = 200;
    constexpr int kNewKeys = 3000;
    struct Case {
        const char* name;
        bool killMidSave;
    };
    for (const Case c : {Case{"killed in the middle", true}, Case{"killed after saving", false}}) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        // The second case must not find rows of the first, so the whole folder goes and the next
        // open has to make it again.
        std::filesystem::remove_all(dir.Path(), ec);
        {
            auto store = OpenStore();
            ASSERT_TRUE(store);
            for (int i = 0; i < kOldKeys; ++i) store->SetInt("old/" + std::to_string(i), i);
            store->SetString("profile", "old");
            ASSERT_TRUE(store->Save().Ok());
        }

        // The parent's store is closed by now, since an SQLite connection must not be carried
        // across a fork. The child opens its own.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto opened = PreferencesStore::Open(dir.Path());
            // _exit ends the child without running the exit handlers or flushing the buffers it
            // inherited from the test program. The codes 2, 3 and 4 tell in the parent's message
            // which step went wrong.
            if (!opened.Ok()) _exit(2);
            auto store = opened.TakeValue();
            for (int i = 0; i < kOldKeys; ++i) store->SetInt("old/" + std::to_string(i), i + 1000);
            for (int i = 0; i < kNewKeys; ++i)
                store->SetString("new/" + std::to_string(i), std::string(200, 'x'));
            store->SetString("profile", "new");
            if (c.killMidSave)
                store->SetRowWrittenHookForTests([](size_t rows) {
                    // The save has 200 + 3000 + 1 = 3201 changed rows, so a kill at 1500 falls in
                    // the middle, in whatever order the rows are written.
                    if (rows == kNewKeys / 2) raise(SIGKILL);
                });
            if (!store->Save().Ok()) _exit(3);
            raise(SIGKILL);  // never closes the store
            _exit(4);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Death by SIGKILL is the one accepted ending. A child that left through _exit did not
        // reach its kill, and the checks below would prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

        auto store = OpenStore();
        ASSERT_TRUE(store);
        const bool isNew = !c.killMidSave;
        EXPECT_EQ(store->GetString("profile"), isNew ? "new" : "old");
        // The old state has 200 numbered keys and the profile, 201 in all; the new one has 3201.
        // Any number between them would be a half-written save.
        EXPECT_EQ(store->KeyCount(), static_cast<size_t>(kOldKeys + 1 + (isNew ? kNewKeys : 0)));
        int mismatches = 0;
        // Key old/5 must read 5 in the old state and 1005 in the new. A missing key reads -1 and
        // counts as a mismatch in both.
        for (int i = 0; i < kOldKeys; ++i)
            mismatches += store->GetInt("old/" + std::to_string(i), -1) != (isNew ? i + 1000 : i);
        EXPECT_EQ(mismatches, 0);
    }
}

TEST_F(PreferencesStoreTest, AFileThatCannotBeReadIsReportedAndLeftAsItWas) {
    struct Case {
        const char* name;
        // Puts the unusable file, or the folder in its place, at the path where the store expects
        // its file.
        std::function<void(const std::filesystem::path& file)> make;
    };
    const Case cases[] = {
        {"not a database", [](auto& file) { WriteText(file, std::string(4096, 'G') + "player data"); }},
        {"damaged pages",
         [](auto& file) {
             {
                 auto store = PreferencesStore::Open(file.parent_path()).TakeValue();
                 for (int i = 0; i < 400; ++i)
                     store->SetString("k" + std::to_string(i), std::string(300, 'v'));
                 ASSERT_TRUE(store->Save().Ok());
             }
             // The store is closed by now, which folds its log, so the rows are in the file
             // itself.
             std::string bytes = ReadText(file);
             ASSERT_GT(bytes.size(), 16384u);
             // The first 4096 bytes, which hold SQLite's header, stay as they are. The file still
             // looks like a database, and the damage shows only when later pages are read.
             for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xA5);
             WriteText(file, bytes);
         }},
        {"written by a newer version",
         [](auto& file) {
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             sqlite3_exec(db, "PRAGMA user_version=99", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"a folder in its place", [](auto& file) { std::filesystem::create_directory(file); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        const auto file = folder / PreferencesStore::kFileName;
        c.make(file);
        // A folder has no bytes to compare, so its text stays empty and the comparison below is
        // skipped.
        const std::string before = std::filesystem::is_regular_file(file) ? ReadText(file) : "";

        auto opened = PreferencesStore::Open(folder.Path());
        ASSERT_FALSE(opened.Ok());
        EXPECT_NE(opened.Message().find(file.string()), std::string::npos) << opened.Message();
        if (std::filesystem::is_regular_file(file)) {
            EXPECT_EQ(ReadText(file), before);
        }
    }
}

TEST_F(PreferencesStoreTest, AFolderThatCannotBeMadeIsReported) {
    // A regular file in the middle of the path stops the folder from being created, even for root,
    // whom permissions would not hold back.
    WriteText(dir / "blocker", "a file where the folder should be");
    auto opened = PreferencesStore::Open(dir / "blocker" / "data");
    ASSERT_FALSE(opened.Ok());
    EXPECT_NE(opened.Message().find((dir / "blocker" / "data").string()), std::string::npos)
        << opened.Message();
}

TEST_F(PreferencesStoreTest, AFileWithoutPermissionIsReported) {
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
    {
        auto store = OpenStore();
        store->SetInt("a", 1);
        ASSERT_TRUE(store->Save().Ok());
    }
    // Being readable is not enough: a file that cannot be written is refused at opening, not at
    // the first save.
    for (auto perms : {std::filesystem::perms::owner_read, std::filesystem::perms::none}) {
        std::filesystem::permissions(File(), perms);
        auto opened = PreferencesStore::Open(dir.Path());
        ASSERT_FALSE(opened.Ok());
        EXPECT_NE(opened.Message().find(File().string()), std::string::npos) << opened.Message();
    }
    // With the rights restored the same file must open and still hold its value, so the refused
    // attempts changed nothing.
    std::filesystem::permissions(File(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    auto store = OpenStore();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("a"), 1);
}

}  // namespace
}  // namespace services
