#pragma once
// The engine's log: ordinary, warning and error lines to stderr, with the last lines kept for tests.
#include <deque>
#include <string>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Write(LogLevel level, const std::string& text);
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }
    // The most recent lines (at most 200), oldest first.
    static const std::deque<std::string>& Recent();
    static void ClearRecent();
    static void SetQuiet(bool quiet);  // quiet: keep lines for Recent() but print only errors
};

}  // namespace engine
