#pragma once
// PreferencesStore: the platform's key-value store of ints, floats and texts, kept in the file
// "prefs.sqlite" (SQLite, WAL mode) of a data folder.
//
// Values live in memory: Set/Get/Delete never touch the disk. Save() writes every key changed since the
// last save (and every deletion) in one transaction, so a crash or power cut leaves the file holding the
// state of the previous save or of this one, whole, never a mix. A save that returned survives a crash or
// kill of the game; a power cut right after it may leave the previous one (WAL, synchronous NORMAL).
// The log is folded into the file by a thread of the store's own, so a save does not wait for the disk's
// syncs a fold makes.
//
// A key holds one kind of value, the kind it was last set with. Reading it as another kind:
//   - an int read with GetFloat gives the int as a float (every stored int is a number);
//   - anything else (a float read as int, a text read as a number, a number read as text) gives the
//     caller's default, as does a missing key. HasKey is true whatever the kind.
// Keys are any text, compared byte for byte; texts are stored as given (UTF-8 expected, any bytes kept).
//
// Open never replaces or wipes a file it cannot read (not a database, corrupt, unreadable, read-only):
// it fails with a message naming the path and leaves the file as it was.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/Result.h"
#include "services/Status.h"

namespace services {

class PreferencesStore {
public:
    enum class Kind { Int = 0, Float = 1, String = 2 };
    static constexpr const char* kFileName = "prefs.sqlite";

    // Opens (creating when missing) dataFolder/prefs.sqlite and loads every key. Creates the folder too.
    static Result<std::unique_ptr<PreferencesStore>> Open(const std::filesystem::path& dataFolder);
    ~PreferencesStore();  // closes the file; unsaved changes are dropped (saving is explicit)
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;
    std::optional<Kind> KindOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the changes since the last successful save in one transaction. On failure nothing of this
    // save reaches the file, the changes stay pending (a later Save retries them) and the message says why.
    Status Save();
    bool HasUnsavedChanges() const;
    // Moves on with every value set to another, every deletion and every DeleteAll (a value set to what it
    // holds leaves it), and no two stores of a run share one: a writer that noted it can tell later that
    // nobody changed the store since.
    uint64_t Revision() const;
    size_t KeyCount() const;
    const std::filesystem::path& FilePath() const;

    // Test hook: called inside Save after each row is written, with the number written so far.
    void SetRowWrittenHookForTests(std::function<void(size_t rowsWritten)> hook);
    // Test hook: the file may grow by at most this many pages from now on, so a save that needs more fails
    // as on a full disk ("database or disk is full").
    void LimitGrowthForTests(int pages);

private:
    struct Impl;
    explicit PreferencesStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace services
