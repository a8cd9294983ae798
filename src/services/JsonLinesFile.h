#pragma once
// JsonLinesFile: appends one line at a time to a log file (JSON lines: one JSON object per line), never
// throwing and never stopping the caller: a line that cannot be written is dropped and counted.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace services {

class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path file) : path_(std::move(file)) {}

    // Appends the line and a line break with one write, creating the file (and its folder) when missing.
    bool Append(std::string_view line) noexcept;

    const std::filesystem::path& Path() const { return path_; }
    size_t FailedWrites() const { return failed_; }
    // Why the last failed write failed; empty when none did.
    const std::string& LastError() const { return lastError_; }

private:
    void Failed(const char* what) noexcept;
    std::filesystem::path path_;
    size_t failed_ = 0;
    std::string lastError_;
};

}  // namespace services
