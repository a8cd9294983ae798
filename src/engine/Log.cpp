/*
 * Prefixes each message by its level, keeps the last 200 in a process-wide deque and prints to
 * stderr. Quiet mode mutes the printing below Error but not the keeping.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {
namespace {
std::deque<std::string>& Lines() {
    static std::deque<std::string> lines;
    return lines;
}
bool& Quiet() {
    static bool quiet = false;
    return quiet;
}
}  // namespace

void Log::Write(LogLevel level, const std::string& text) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    auto& lines = Lines();
    lines.push_back(prefix + text);
    if (lines.size() > 200) lines.pop_front();
    if (!Quiet() || level == LogLevel::Error) std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
}

// Hands out the live deque, not a copy: a later Write or ClearRecent changes what the caller sees.
const std::deque<std::string>& Log::Recent() {
    return Lines();
}
void Log::ClearRecent() {
    Lines().clear();
}
void Log::SetQuiet(bool quiet) {
    Quiet() = quiet;
}

}  // namespace engine
