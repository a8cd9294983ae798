#pragma once
// CrashLog: the crash reporter. Caught exceptions and errors become JSON lines in "crash.jsonl" of the data
// folder:
//     {"time":"2024-05-01T10:00:00.000Z","user":"u1","kind":"exception","type":"std::runtime_error",
//      "message":"...","context":"SaveGame"}
// "kind" is "exception" (with the exception's type), "unknown exception" (something not derived from
// std::exception) or "error" (a message the caller reports). Like analytics, recording never throws and
// never disturbs the caller; a line that cannot be written is dropped and counted.
#include <cstddef>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "services/Clock.h"
#include "services/JsonLinesFile.h"

namespace services {

class CrashLog {
public:
    static constexpr const char* kFileName = "crash.jsonl";

    // The clock must outlive the log.
    CrashLog(const std::filesystem::path& dataFolder, const Clock& clock);

    void SetUserId(std::string_view userId);
    void RecordException(const std::exception& error, std::string_view context = {}) noexcept;
    void RecordUnknownException(std::string_view context = {}) noexcept;
    void RecordError(std::string_view message, std::string_view context = {}) noexcept;

    // Runs work; an exception it throws is recorded with the context and swallowed. True when work
    // finished without one.
    template <class F>
    bool Guard(std::string_view context, F&& work) noexcept {
        try {
            work();
            return true;
        } catch (const std::exception& e) {
            RecordException(e, context);
        } catch (...) {
            RecordUnknownException(context);
        }
        return false;
    }

    const std::filesystem::path& FilePath() const { return file_.Path(); }
    size_t FailedWrites() const { return file_.FailedWrites(); }
    const std::string& LastError() const { return file_.LastError(); }

private:
    void Write(std::string_view kind, std::string_view type, std::string_view message,
               std::string_view context) noexcept;

    const Clock& clock_;
    JsonLinesFile file_;
    std::string userId_;
};

}  // namespace services
