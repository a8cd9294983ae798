#pragma once
// AssetBundle: one opened content bundle: named assets (the bytes of one file each) read from the bundle
// text the build packs (see PackContentBundles.cmake):
//
//   RAVUDE-BUNDLE 1
//   name <bundle name>
//   entry <asset name> <byte count>
//   <the bytes as hexadecimal digits>
//   ...
//   end
//
// Asset names are the packed file's path below the bundle folder without its extension.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/Result.h"

class AssetBundle {
public:
    // The bundle in a text; a failure names what is wrong and where.
    static services::Result<AssetBundle> Parse(std::string_view text);
    // The text of a bundle holding these (asset name, bytes) pairs, in this order.
    static std::string Write(const std::string& name,
                             const std::vector<std::pair<std::string, std::string>>& assets);

    const std::string& name() const { return name_; }
    // The bytes of the named asset; none when the bundle has no such asset.
    const std::string* LoadAsset(std::string_view assetName) const;
    std::vector<std::string> AssetNames() const;
    size_t size() const { return assets_.size(); }

private:
    std::string name_;
    std::map<std::string, std::string, std::less<>> assets_;
};
