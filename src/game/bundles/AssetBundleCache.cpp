/*
 * Stores each bundle as a file whose name is built from its address and version, so a lookup only
 * has to build the name again and no index is kept in memory. Store writes a temporary file,
 * renames it into place and then clears out the address's other files. Whether the bytes are the
 * expected ones is left to the caller.
 */
#include "game/bundles/AssetBundleCache.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "game/bundles/Sha256.h"

namespace fs = std::filesystem;

namespace {

// Files of an address start with a digest of it, so any address makes a safe file name.
std::string AddressKey(std::string_view address) {
    // 24 hexadecimal digits keep 96 bits of the digest, plenty to tell addresses apart.
    return Sha256::Hex(address).substr(0, 24);
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// The version becomes part of a file name, so this check also keeps path separators and dots out
// of it.
bool AssetBundleCache::IsVersion(std::string_view version) {
    if (version.size() != 32) return false;
    for (char c : version)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

fs::path AssetBundleCache::FileOf(std::string_view address, std::string_view version) const {
    // Lower case makes both spellings of a version lead to one file, even where file names are
    // case-sensitive.
    return folder_ / (AddressKey(address) + "-" + Lower(version) + ".bundle");
}

bool AssetBundleCache::IsVersionCached(std::string_view address, std::string_view version) const {
    if (!IsVersion(version)) return false;
    std::error_code ec;
    // With an error code the call does not throw; an error counts as not cached.
    return fs::exists(FileOf(address, version), ec);
}

services::Result<std::string> AssetBundleCache::Read(std::string_view address,
                                                     std::string_view version) const {
    if (!IsVersion(version))
        return services::Status::Failure(fmt::format("'{}' is not a bundle version", version));
    const fs::path file = FileOf(address, version);
    std::error_code ec;
    std::ifstream in;
    // Some systems let a stream open a directory, so the file type is checked first.
    if (fs::is_regular_file(file, ec)) in.open(file, std::ios::binary);
    if (!in.is_open())
        return services::Status::Failure(fmt::format("cannot open the cached bundle '{}'", file.string()));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return services::Status::Failure(fmt::format("cannot read the cached bundle '{}'", file.string()));
    return bytes.str();
}

services::Status AssetBundleCache::Store(std::string_view address, std::string_view version,
                                         std::string_view bytes) {
    if (!IsVersion(version))
        return services::Status::Failure(fmt::format("'{}' is not a bundle version", version));
    std::error_code ec;
    // A failure here is not looked at, as it shows when the temporary file cannot be opened.
    fs::create_directories(folder_, ec);
    const fs::path file = FileOf(address, version);
    // It lies in the same folder, so the rename stays within one file system.
    const fs::path temporary = file.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        // A stream that never opened ends up here too, because writing to it sets its fail state.
        if (!out) {
            fs::remove(temporary, ec);
            return services::Status::Failure(
                fmt::format("cannot write the bundle cache '{}'", temporary.string()));
        }
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return services::Status::Failure(fmt::format("cannot write the bundle cache '{}'", file.string()));
    }
    // Older versions of the address are of no further use.
    const std::string prefix = AddressKey(address) + "-";
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        // A ".part" file left by another version has the same prefix and goes as well; a failed
        // removal does not fail the store.
        if (name.starts_with(prefix) && entry.path() != file) fs::remove(entry.path(), ec);
    }
    return services::Status::Success();
}

// A file that is not there is no error, and a failed removal is not reported.
void AssetBundleCache::Remove(std::string_view address, std::string_view version) {
    std::error_code ec;
    fs::remove(FileOf(address, version), ec);
}
