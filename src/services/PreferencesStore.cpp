#include "services/PreferencesStore.h"

#include <sqlite3.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <variant>

namespace services {
namespace {

// Version of the table layout below, kept in the file's user_version.
constexpr int kSchemaVersion = 1;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL CHECK(kind IN (0, 1, 2)),"
    " value NOT NULL"
    ") WITHOUT ROWID";

// The in-memory value; its index is the Kind.
using Value = std::variant<int, float, std::string>;

// Revisions are drawn from one counter, so that no two stores of a run share one.
uint64_t NextRevision() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

// The log is folded into the file once it holds this many pages, about thirty whole-profile saves, rather
// than SQLite's 1000.
constexpr int kFoldPages = 4000;
// Past this many pages a save folds the log itself: saves then come faster than the disk takes in folds,
// and the log would otherwise grow without end.
constexpr int kFoldInSavePages = 2 * kFoldPages;

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt); }
};

bool InWalMode(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    bool wal = sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr) == SQLITE_OK &&
               sqlite3_step(stmt) == SQLITE_ROW &&
               std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "wal";
    sqlite3_finalize(stmt);
    return wal;
}

}  // namespace

struct PreferencesStore::Impl {
    std::filesystem::path path;
    sqlite3* db = nullptr;
    Statement begin, commit, rollback, upsert, remove, clear;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string, std::less<>> changed;  // keys set or deleted since the last save
    bool clearAll = false;                       // DeleteAll since the last save
    uint64_t revision = NextRevision();
    std::function<void(size_t)> rowHook;

    // The log folder: a second connection on its own thread. A fold syncs the log and the file, which on a
    // busy disk takes tens of milliseconds; a save that only asks for one never waits for those syncs.
    sqlite3* folderDb = nullptr;
    std::thread folder;
    std::mutex folderMutex;
    std::condition_variable folderWake;
    bool foldWanted = false;
    bool folderStopping = false;

    ~Impl() {
        StopFolder();
        // Statements must go before the connection they belong to.
        for (Statement* s : {&begin, &commit, &rollback, &upsert, &remove, &clear}) {
            sqlite3_finalize(s->stmt);
            s->stmt = nullptr;
        }
        sqlite3_close(db);
    }

    std::string Error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

    Status Fail(const std::string& what) const {
        return Status::Failure("preferences store " + path.string() + ": " + what + ": " + Error());
    }

    bool Prepare(Statement& s, const char* sql) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s.stmt, nullptr) == SQLITE_OK;
    }

    // Runs a statement that returns no rows (or whose rows are not wanted) and resets it for reuse.
    bool Run(sqlite3_stmt* stmt) {
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return rc == SQLITE_DONE;
    }

    // Runs a one-off statement and gives its first column of the first row as text (empty without rows).
    bool Query(const char* sql, std::string* firstValue = nullptr) {
        Statement s;
        if (!Prepare(s, sql)) return false;
        int rc = sqlite3_step(s.stmt);
        if (rc == SQLITE_ROW && firstValue) {
            const unsigned char* text = sqlite3_column_text(s.stmt, 0);
            *firstValue = text ? reinterpret_cast<const char*>(text) : "";
        }
        while (rc == SQLITE_ROW) rc = sqlite3_step(s.stmt);
        return rc == SQLITE_DONE;
    }

    Status OpenFile();
    Status Load();
    bool WriteRow(const std::string& key);
    void StartFolder();
    void StopFolder();
    void FoldLoop();
    static int AfterCommit(void* self, sqlite3* db, const char* schema, int logPages);
};

Status PreferencesStore::Impl::OpenFile() {
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Fail("cannot open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);

    // The first read of the file: one that is not a database, or cannot be read, fails here, before
    // anything is written to it.
    if (!Query("PRAGMA schema_version")) return Fail("cannot read");
    if (sqlite3_db_readonly(db, "main") == 1)
        return Status::Failure("preferences store " + path.string() +
                               ": cannot write: the file is read-only");
    std::string check;
    if (!Query("PRAGMA quick_check", &check)) return Fail("cannot check");
    if (check != "ok")
        return Status::Failure("preferences store " + path.string() + ": the file is damaged: " + check);
    std::string version;
    if (!Query("PRAGMA user_version", &version)) return Fail("cannot read the version");
    if (std::atoll(version.c_str()) > kSchemaVersion)
        return Status::Failure("preferences store " + path.string() + ": written by a newer version (" +
                               version + ")");

    std::string mode;
    if (!Query("PRAGMA journal_mode=WAL", &mode)) return Fail("cannot switch to WAL mode");
    if (mode != "wal")
        return Status::Failure("preferences store " + path.string() + ": cannot switch to WAL mode (" + mode +
                               ")");
    // NORMAL, SQLite's setting for WAL: a commit is never torn, and a finished Save survives a crash or
    // kill of the game; only a power cut may take back the last Save (the file then holds the one before).
    if (!Query("PRAGMA synchronous=NORMAL")) return Fail("cannot set synchronous mode");
    // Folds into the file (with two syncs) at kFoldPages; the folder thread takes them over once it runs.
    // Folding changes nothing of what a crash keeps.
    if (!Query(("PRAGMA wal_autocheckpoint=" + std::to_string(kFoldPages)).c_str()))
        return Fail("cannot set the log size");
    if (!Query(kCreateTable)) return Fail("cannot create the table");
    if (std::atoll(version.c_str()) == 0 && !Query("PRAGMA user_version=1"))
        return Fail("cannot write the version");

    if (!Prepare(begin, "BEGIN IMMEDIATE") || !Prepare(commit, "COMMIT") || !Prepare(rollback, "ROLLBACK") ||
        !Prepare(upsert, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)") ||
        !Prepare(remove, "DELETE FROM prefs WHERE key = ?1") || !Prepare(clear, "DELETE FROM prefs"))
        return Fail("cannot prepare statements");
    Status loaded = Load();
    if (loaded) StartFolder();
    return loaded;
}

// Without a folder (its connection could not be opened) saves keep folding the log themselves.
void PreferencesStore::Impl::StartFolder() {
    // A connection learns that the file is in WAL mode at its first read; until then it has no log to fold.
    if (sqlite3_open_v2(path.c_str(), &folderDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK ||
        !InWalMode(folderDb)) {
        sqlite3_close(folderDb);
        folderDb = nullptr;
        return;
    }
    folder = std::thread([this] { FoldLoop(); });
    sqlite3_wal_hook(db, &Impl::AfterCommit, this);  // in place of the automatic fold
}

void PreferencesStore::Impl::StopFolder() {
    if (folder.joinable()) {
        {
            std::lock_guard lock(folderMutex);
            folderStopping = true;
        }
        folderWake.notify_one();
        folder.join();
    }
    // Closed first, so the store's own connection is the last one and folds the whole log as it closes.
    sqlite3_close(folderDb);
    folderDb = nullptr;
}

// A passive fold takes the pages logged before it started and never holds up a save; saves made while it
// ran ask for another, which finds fewer pages, until one catches up and the log starts over.
void PreferencesStore::Impl::FoldLoop() {
    std::unique_lock lock(folderMutex);
    for (;;) {
        folderWake.wait(lock, [this] { return foldWanted || folderStopping; });
        if (folderStopping) return;
        foldWanted = false;
        lock.unlock();
        sqlite3_wal_checkpoint_v2(folderDb, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
}

// Called by SQLite on the saving thread after every commit, with the pages the log now holds.
int PreferencesStore::Impl::AfterCommit(void* self, sqlite3* db, const char*, int logPages) {
    auto& impl = *static_cast<Impl*>(self);
    if (logPages >= kFoldInSavePages) {
        // Busy (and harmless) when the folder is at it.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else if (logPages >= kFoldPages) {
        {
            std::lock_guard lock(impl.folderMutex);
            impl.foldWanted = true;
        }
        impl.folderWake.notify_one();
    }
    return SQLITE_OK;
}

Status PreferencesStore::Impl::Load() {
    Statement select;
    if (!Prepare(select, "SELECT key, kind, value FROM prefs")) return Fail("cannot read the keys");
    int rc;
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        auto keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 0));
        std::string key(keyText ? keyText : "", sqlite3_column_bytes(select.stmt, 0));
        int kind = sqlite3_column_int(select.stmt, 1);
        int storage = sqlite3_column_type(select.stmt, 2);
        if (kind == static_cast<int>(Kind::Int) && storage == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(select.stmt, 2);
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                return Status::Failure("preferences store " + path.string() + ": key \"" + key +
                                       "\" holds an integer out of range");
            values.emplace(std::move(key), static_cast<int>(v));
        } else if (kind == static_cast<int>(Kind::Float) &&
                   (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            values.emplace(std::move(key), static_cast<float>(sqlite3_column_double(select.stmt, 2)));
        } else if (kind == static_cast<int>(Kind::String) && storage == SQLITE_TEXT) {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 2));
            values.emplace(std::move(key),
                           std::string(text ? text : "", sqlite3_column_bytes(select.stmt, 2)));
        } else {
            return Status::Failure("preferences store " + path.string() + ": key \"" + key +
                                   "\" holds a value of an unknown kind");
        }
    }
    if (rc != SQLITE_DONE) return Fail("cannot read the keys");
    return Status::Success();
}

bool PreferencesStore::Impl::WriteRow(const std::string& key) {
    auto it = values.find(key);
    if (it == values.end()) {
        sqlite3_bind_text(remove.stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        return Run(remove.stmt);
    }
    sqlite3_bind_text(upsert.stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert.stmt, 2, static_cast<int>(it->second.index()));
    if (auto* i = std::get_if<int>(&it->second)) {
        sqlite3_bind_int(upsert.stmt, 3, *i);
    } else if (auto* f = std::get_if<float>(&it->second)) {
        sqlite3_bind_double(upsert.stmt, 3, *f);  // float to double is exact, and back
    } else {
        const std::string& s = std::get<std::string>(it->second);
        sqlite3_bind_text(upsert.stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    return Run(upsert.stmt);
}

PreferencesStore::PreferencesStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
PreferencesStore::~PreferencesStore() = default;

Result<std::unique_ptr<PreferencesStore>> PreferencesStore::Open(const std::filesystem::path& dataFolder) {
    std::error_code ec;
    std::filesystem::create_directories(dataFolder, ec);
    if (ec)
        return Status::Failure("preferences store: cannot create the folder " + dataFolder.string() + ": " +
                               ec.message());
    auto impl = std::make_unique<Impl>();
    impl->path = dataFolder / kFileName;
    Status opened = impl->OpenFile();
    if (!opened) return opened;  // impl closes the file untouched
    return std::unique_ptr<PreferencesStore>(new PreferencesStore(std::move(impl)));
}

void PreferencesStore::SetInt(std::string_view key, int value) {
    auto it = impl_->values.find(key);
    if (it != impl_->values.end() && it->second == Value(value)) return;
    impl_->values.insert_or_assign(std::string(key), Value(value));
    impl_->changed.emplace(key);
    impl_->revision = NextRevision();
}

void PreferencesStore::SetFloat(std::string_view key, float value) {
    auto it = impl_->values.find(key);
    if (it != impl_->values.end() && it->second == Value(value)) return;
    impl_->values.insert_or_assign(std::string(key), Value(value));
    impl_->changed.emplace(key);
    impl_->revision = NextRevision();
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    auto it = impl_->values.find(key);
    if (it != impl_->values.end()) {
        if (auto* s = std::get_if<std::string>(&it->second)) {
            if (*s == value) return;
            s->assign(value);  // in the room the old text had: a long text set again costs one copy
            impl_->changed.emplace(key);
            impl_->revision = NextRevision();
            return;
        }
    }
    impl_->values.insert_or_assign(std::string(key), Value(std::string(value)));
    impl_->changed.emplace(key);
    impl_->revision = NextRevision();
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return defaultValue;
    auto* i = std::get_if<int>(&it->second);
    return i ? *i : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return defaultValue;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return std::string(defaultValue);
    auto* s = std::get_if<std::string>(&it->second);
    return s ? *s : std::string(defaultValue);
}

bool PreferencesStore::HasKey(std::string_view key) const {
    return impl_->values.count(key) != 0;
}

std::optional<PreferencesStore::Kind> PreferencesStore::KindOf(std::string_view key) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return std::nullopt;
    return static_cast<Kind>(it->second.index());
}

void PreferencesStore::DeleteKey(std::string_view key) {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return;
    impl_->values.erase(it);
    impl_->changed.emplace(key);
    impl_->revision = NextRevision();
}

void PreferencesStore::DeleteAll() {
    impl_->values.clear();
    impl_->changed.clear();
    impl_->clearAll = true;
    impl_->revision = NextRevision();
}

Status PreferencesStore::Save() {
    Impl& s = *impl_;
    if (!HasUnsavedChanges()) return Status::Success();
    if (!s.Run(s.begin.stmt)) return s.Fail("cannot save");
    size_t rows = 0;
    bool ok = !s.clearAll || s.Run(s.clear.stmt);
    for (auto it = s.changed.begin(); ok && it != s.changed.end(); ++it) {
        ok = s.WriteRow(*it);
        if (ok && s.rowHook) s.rowHook(++rows);
    }
    if (ok) ok = s.Run(s.commit.stmt);
    if (!ok) {
        Status failed = s.Fail("cannot save");
        if (!sqlite3_get_autocommit(s.db)) s.Run(s.rollback.stmt);
        return failed;
    }
    s.changed.clear();
    s.clearAll = false;
    return Status::Success();
}

bool PreferencesStore::HasUnsavedChanges() const {
    return impl_->clearAll || !impl_->changed.empty();
}
uint64_t PreferencesStore::Revision() const {
    return impl_->revision;
}
size_t PreferencesStore::KeyCount() const {
    return impl_->values.size();
}
const std::filesystem::path& PreferencesStore::FilePath() const {
    return impl_->path;
}

void PreferencesStore::SetRowWrittenHookForTests(std::function<void(size_t)> hook) {
    impl_->rowHook = std::move(hook);
}

void PreferencesStore::LimitGrowthForTests(int pages) {
    sqlite3_stmt* stmt = nullptr;
    int count = 0;
    if (sqlite3_prepare_v2(impl_->db, "PRAGMA page_count", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        count = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    const std::string limit = "PRAGMA max_page_count=" + std::to_string(count + pages);
    sqlite3_exec(impl_->db, limit.c_str(), nullptr, nullptr, nullptr);
}

}  // namespace services
