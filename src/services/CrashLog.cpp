/*
 * Writes caught exceptions and reported errors as JSON lines to a log in the data folder. The
 * three Record methods differ in the kind and type they pass on; Write adds time and user and
 * appends the line, and it swallows its own failures so that reporting an error cannot raise
 * another.
 */
#include "services/CrashLog.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>

namespace services {
namespace {

// "St13runtime_error" -> "std::runtime_error".
std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter. If it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

CrashLog::CrashLog(const std::filesystem::path& dataFolder, const Clock& clock)
    : clock_(clock), file_(dataFolder / kFileName) {}

void CrashLog::SetUserId(std::string_view userId) {
    try {
        userId_ = userId;
    } catch (...) {
    }
}

void CrashLog::RecordException(const std::exception& error, std::string_view context) noexcept {
    try {
        // typeid on the reference gives the thrown object's real class, not std::exception.
        // TypeName may allocate and throw before Write is entered, so the outer try is needed.
        Write("exception", TypeName(typeid(error)), error.what(), context);
    } catch (...) {
    }
}

void CrashLog::RecordUnknownException(std::string_view context) noexcept {
    Write("unknown exception", {}, {}, context);
}

void CrashLog::RecordError(std::string_view message, std::string_view context) noexcept {
    Write("error", {}, message, context);
}

void CrashLog::Write(std::string_view kind, std::string_view type, std::string_view message,
                     std::string_view context) noexcept {
    try {
        using Json = nlohmann::ordered_json;
        Json line = Json::object();
        line["time"] = Clock::Format(clock_.UtcNow(), "yyyy-MM-ddTHH:mm:ss.fff") + "Z";
        line["user"] = userId_;
        line["kind"] = kind;
        // Left out when empty, as for errors and unknown exceptions; message and context are
        // written even when empty.
        if (!type.empty()) line["type"] = type;
        line["message"] = message;
        line["context"] = context;
        file_.Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
    } catch (...) {
    }
}

}  // namespace services
