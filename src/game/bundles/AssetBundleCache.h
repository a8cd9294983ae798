#pragma once
// AssetBundleCache: the device's cache of downloaded content bundles, a folder of the player's data folder
// holding one file per bundle address and version (128 bits, written as 32 hexadecimal digits). A new
// version of an address replaces the older ones. Files are written whole or not at all (a crash in the
// middle leaves the previous state), so a cached file is always one that was fully downloaded.
#include <filesystem>
#include <string>
#include <string_view>

#include "services/Result.h"
#include "services/Status.h"

class AssetBundleCache {
public:
    explicit AssetBundleCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // A version is 32 hexadecimal digits (either case).
    static bool IsVersion(std::string_view version);

    bool IsVersionCached(std::string_view address, std::string_view version) const;
    services::Result<std::string> Read(std::string_view address, std::string_view version) const;
    services::Status Store(std::string_view address, std::string_view version, std::string_view bytes);
    void Remove(std::string_view address, std::string_view version);

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path FileOf(std::string_view address, std::string_view version) const;

private:
    std::filesystem::path folder_;
};
