/*
 * Reads and writes whole text files in the engine's data folder, and reads text resources. Both
 * file calls get their path from DataPath, which gives none without an engine, a data folder or an
 * accepted name. Failures come back as an empty optional or a failed Status.
 */
#include "framework/util/VrnJsonHelper.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/util/ResourcePath.h"

namespace VRN {

namespace fs = std::filesystem;

namespace {
std::optional<fs::path> DataPath(const std::string& fileName) {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e || e->options().dataDir.empty() || !JsonHelper::IsSafeFileName(fileName)) return std::nullopt;
    return fs::path(e->options().dataDir) / fileName;
}
}  // namespace

bool JsonHelper::IsSafeFileName(const std::string& fileName) {
    if (fileName.empty() || fileName == "." || fileName == "..") return false;
    // The colon is refused because on Windows it can mark a drive, as in "C:x", and a zero
    // character because system calls would end the name there. Dots inside a name pass, as in
    // "a..b".
    return fileName.find_first_of("/\\:") == std::string::npos && fileName.find('\0') == std::string::npos;
}

std::optional<std::string> JsonHelper::ReadDataFile(const std::string& fileName) {
    auto path = DataPath(fileName);
    if (!path) {
        engine::Log::Warning("JsonHelper: '{}' is not a file name of the data folder", fileName);
        return std::nullopt;
    }
    std::error_code ec;
    // The error code overload reports a missing file or a folder as false instead of throwing.
    if (!fs::is_regular_file(*path, ec)) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

services::Status JsonHelper::WriteDataFile(const std::string& fileName, const std::string& text) {
    auto path = DataPath(fileName);
    if (!path) return services::Status::Failure("'" + fileName + "' is not a file name of the data folder");
    std::error_code ec;
    // The error code is not read here: if the folder could not be made, opening the temporary file
    // fails and reports it.
    fs::create_directories(path->parent_path(), ec);
    // Written beside and renamed over the old file, so a failed write leaves the old one whole.
    fs::path temp = *path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return services::Status::Failure("cannot write '" + temp.string() + "'");
        out << text;
        // Pushes buffered text out so that a write error shows in the stream state before the old
        // file is replaced. The enclosing block then closes the stream ahead of the rename.
        out.flush();
        if (!out) return services::Status::Failure("cannot write '" + temp.string() + "'");
    }
    fs::rename(temp, *path, ec);
    if (ec) {
        fs::remove(temp, ec);
        return services::Status::Failure("cannot replace '" + path->string() + "'");
    }
    return services::Status::Success();
}

std::optional<std::string> JsonHelper::ReadResourceText(const std::string& resourcePath) {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e) return std::nullopt;
    std::string path = BrackwynGames::Util::ResourcePath::ToContent(resourcePath);
    // Order matters: when both exist, the ".json" text wins over the ".txt" one.
    for (const char* ext : {".json", ".txt"})
        if (auto text = e->resources().ReadText(path + ext)) return text;
    return std::nullopt;
}

}  // namespace VRN
