/*
 * Opens, appends and closes anew for each line, so no descriptor is held between calls; whatever
 * makes Append return false is counted and described by Failed.
 */
#include "services/JsonLinesFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace services {

bool JsonLinesFile::Append(std::string_view line) noexcept {
    try {
        std::string text;
        text.reserve(line.size() + 1);
        text.append(line);
        text += '\n';
        std::error_code ec;
        // The error code is not looked at: a folder still missing makes the open fail.
        if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
        // O_APPEND with a single write keeps lines whole even with more than one writer.
        int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            Failed("cannot open");
            return false;
        }
        size_t done = 0;
        while (done < text.size()) {
            ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // Comes before close, which could change the errno the message is built from.
                Failed("cannot write");
                ::close(fd);
                return false;
            }
            done += static_cast<size_t>(n);
        }
        if (::close(fd) != 0) {
            Failed("cannot close");
            return false;
        }
        return true;
    } catch (...) {
        Failed("out of memory");
        return false;
    }
}

void JsonLinesFile::Failed(const char* what) noexcept {
    // Counted outside the try, so a throw while building the text loses the message but not the
    // count.
    ++failed_;
    try {
        int error = errno;
        lastError_ = std::string(what) + " " + path_.string() + ": " + std::strerror(error);
    } catch (...) {
    }
}

}  // namespace services
