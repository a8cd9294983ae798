/*
 * Turns paths relative to the content folder into files, texts and loaded objects. Load answers
 * from cache_ when it can; otherwise it checks the path, notes it in loading_, has
 * detail::LoadContentFile build the object and caches the result. Data assets are owned by
 * assets_, while a template is held only through the Ref in cache_, so it can be destroyed
 * elsewhere and then reads as none.
 */
#include "engine/Resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "engine/Asset.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ScopeExit.h"
#include "engine/TemplateLoader.h"

namespace engine {

namespace fs = std::filesystem;

Resources::Resources(Engine& engine) : engine_(engine) {}
Resources::~Resources() = default;

std::optional<std::string> Resources::ContentPath(const std::string& relative) const {
    // An absolute path has to be refused before the join below, because joining an absolute path
    // with operator/ would replace the content folder instead of extending it.
    if (relative.empty() || relative[0] == '/' || relative[0] == '\\' ||
        relative.find(':') != std::string::npos)
        return std::nullopt;
    fs::path p(relative);
    // Compares whole path components: "a/../b" is refused although it would stay inside, while
    // "a..b" is an ordinary name and passes.
    for (auto& part : p)
        if (part == "..") return std::nullopt;
    return (fs::path(engine_.options().contentDir) / p).string();
}

// None means that the path was refused or the file could not be opened; a file that opens but
// fails while being read still gives a text.
std::optional<std::string> Resources::ReadText(const std::string& relativeFile) const {
    auto full = ContentPath(relativeFile);
    if (!full) return std::nullopt;
    // Read whole into a text of the file's size: every load reads a file, and a stream per file cost more
    // than the reading. A file that cannot be read (a folder) gives an empty text, as a stream did.
    const int fd = ::open(full->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    ScopeExit closeFile([fd] { ::close(fd); });
    struct stat info {};
    const size_t size =
        ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? static_cast<size_t>(info.st_size) : 0;
    std::string text(size, '\0');
    size_t got = 0;
    // One read may deliver less than asked for, so got advances until the measured size is
    // reached; a read interrupted by a signal is repeated.
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    text.resize(got);
    if (got < size) return text;  // it ended early or failed: what was read
    // To its end, should it have grown since it was measured.
    char more[4096];
    // If the file measured 10 bytes and has grown to 15, the loop above read 10 and this one
    // appends the other 5. It also reads files that report a size of 0.
    for (;;) {
        const ssize_t n = ::read(fd, more, sizeof more);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(more, static_cast<size_t>(n));
    }
    return text;
}

bool Resources::Exists(const std::string& relativeFile) const {
    auto full = ContentPath(relativeFile);
    std::error_code ec;
    return full && fs::is_regular_file(*full, ec);
}

// Looks in this one folder only, without descending. The extension includes its dot: with ".json",
// "Slime.json" is listed as "Slime". Sorting is needed because directory iteration has no defined
// order.
std::vector<std::string> Resources::List(const std::string& relativeDir, const std::string& extension) const {
    std::vector<std::string> out;
    auto full = ContentPath(relativeDir);
    std::error_code ec;
    if (!full || !fs::is_directory(*full, ec)) return out;
    for (auto& e : fs::directory_iterator(*full, ec))
        if (e.is_regular_file() && e.path().extension() == extension) out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

void Resources::SetError(std::string message) {
    lastError_ = std::move(message);
}

bool Resources::IsCached(const std::string& path) const {
    auto it = cache_.find(path);
    return it != cache_.end() && it->second;
}

Object* Resources::Load(const std::string& path) {
    auto cached = cache_.find(path);
    if (cached != cache_.end()) {
        if (cached->second) return cached->second.Get();
        cache_.erase(cached);  // its template was destroyed: read the file again
    }
    if (!ContentPath(path)) {
        lastError_ = "'" + path + "' is not a path inside the content folder";
        Log::Error("{}", lastError_);
        return nullptr;
    }
    // loading_ holds the paths whose loads are still in progress, outermost first. If A loads B
    // and B asks for A again, A is found here and the inner load gives null instead of recursing
    // without end.
    if (std::find(loading_.begin(), loading_.end(), path) != loading_.end()) {
        lastError_ = "'" + path + "' refers to itself while loading";
        return nullptr;
    }
    loading_.push_back(path);
    ScopeExit popLoading([this] { loading_.pop_back(); });
    std::string error;
    Object* result = nullptr;
    bool isAsset = false;
    result = detail::LoadContentFile(engine_, path, error, isAsset);
    if (result && isAsset) {
        // Ownership is taken before OnLoaded runs, and path_ is set first so that OnLoaded can
        // already use it. The path is not cached yet at that point, so loading the same path from
        // OnLoaded is refused as a cycle.
        assets_.emplace_back(result);
        if (auto* a = dynamic_cast<Asset*>(result)) {
            a->path_ = path;
            a->OnLoaded();
        }
    }
    if (!result) {
        lastError_ = error;
        Log::Error("{}", error);
        return nullptr;
    }
    cache_[path] = result;
    return result;
}

// Also null when the path holds a data asset; the load itself succeeded then, so LastError is left
// unchanged.
GameObject* Resources::LoadTemplate(const std::string& path) {
    return dynamic_cast<GameObject*>(Load(path));
}

void Resources::Unload(const std::string& path) {
    auto it = cache_.find(path);
    if (it == cache_.end()) return;
    // The pointer is taken before the erase, which ends the iterator. It is null for a template
    // that was already destroyed, and then only the entry goes.
    Object* o = it->second.Get();
    cache_.erase(it);
    if (auto* t = dynamic_cast<GameObject*>(o); t && t->isTemplate()) engine_.DestroyImmediate(t);
}

}  // namespace engine
