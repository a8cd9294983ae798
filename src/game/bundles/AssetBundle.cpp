/*
 * Converts between a bundle's text and a map of asset names to bytes. Parse pulls lines from a
 * Lines reader, checks the two header lines, then takes entries as pairs of lines until "end"; the
 * first mismatch returns a failure, so a half-read bundle never gets out. Write produces the same
 * layout, and the lookups answer from the map.
 */
#include "game/bundles/AssetBundle.h"

#include <charconv>

#include <fmt/format.h>

namespace {

constexpr std::string_view kMagic = "RAVUDE-BUNDLE 1";

// Reads text line by line, each without its "\n".
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}
    bool Next(std::string_view& line) {
        if (at_ >= text_.size()) return false;
        size_t end = text_.find('\n', at_);
        if (end == std::string_view::npos) return false;  // every line of a bundle ends with "\n"
        line = text_.substr(at_, end - at_);
        at_ = end + 1;
        ++number_;
        return true;
    }
    int number() const { return number_; }

private:
    // The lines given out by Next are views into this text, so it must outlive them.
    std::string_view text_;
    size_t at_ = 0;
    int number_ = 0;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

services::Result<AssetBundle> AssetBundle::Parse(std::string_view text) {
    Lines lines(text);
    std::string_view line;
    auto fail = [&lines](const std::string& what) {
        // When a line is missing, the number is that of the last line read, or 0 for an empty
        // text.
        return services::Status::Failure(fmt::format("content bundle, line {}: {}", lines.number(), what));
    };
    if (!lines.Next(line) || line != kMagic) return fail("not a content bundle");
    if (!lines.Next(line) || !line.starts_with("name ") || line.size() == 5) return fail("no bundle name");
    AssetBundle bundle;
    bundle.name_ = std::string(line.substr(5));
    while (true) {
        if (!lines.Next(line)) return fail("the bundle ends without \"end\"");
        // Whatever follows this line is not looked at.
        if (line == "end") break;
        if (!line.starts_with("entry ")) return fail("expected an entry");
        std::string_view rest = line.substr(6);
        // The last space splits off the size, so a name may hold spaces: "a b 12" gives "a b" and
        // 12.
        const size_t space = rest.rfind(' ');
        if (space == std::string_view::npos || space == 0) return fail("an entry needs a name and a size");
        std::string_view assetName = rest.substr(0, space);
        std::string_view sizeText = rest.substr(space + 1);
        size_t size = 0;
        auto [end, ec] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
        // The end check refuses a number with something after it, such as "12x".
        if (ec != std::errc() || end != sizeText.data() + sizeText.size()) return fail("a bad entry size");
        if (bundle.assets_.count(assetName))
            return fail(fmt::format("the asset '{}' comes twice", assetName));
        if (!lines.Next(line)) return fail(fmt::format("the asset '{}' has no bytes", assetName));
        // An asset of no bytes still has its line, which must then be empty.
        if (line.size() != 2 * size)
            return fail(fmt::format("the asset '{}' is not {} bytes long", assetName, size));
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; ++i) {
            const int hi = HexDigit(line[2 * i]), lo = HexDigit(line[2 * i + 1]);
            if (hi < 0 || lo < 0) return fail(fmt::format("the asset '{}' holds a bad digit", assetName));
            // The first digit is the high half: "4a" gives 4 * 16 + 10 = 74.
            bytes[i] = static_cast<char>((hi << 4) | lo);
        }
        bundle.assets_.emplace(std::string(assetName), std::move(bytes));
    }
    return bundle;
}

// Names are not checked here: an empty bundle or asset name, or an asset name given twice, makes a
// text that Parse refuses.
std::string AssetBundle::Write(const std::string& name,
                               const std::vector<std::pair<std::string, std::string>>& assets) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out = fmt::format("{}\nname {}\n", kMagic, name);
    for (const auto& [assetName, bytes] : assets) {
        out += fmt::format("entry {} {}\n", assetName, bytes.size());
        for (char c : bytes) {
            // Made unsigned first, since a negative char would shift to a negative index.
            const auto b = static_cast<unsigned char>(c);
            out += kDigits[b >> 4];
            out += kDigits[b & 15];
        }
        out += '\n';
    }
    out += "end\n";
    return out;
}

// The pointer leads into the map, so it lasts no longer than this bundle.
const std::string* AssetBundle::LoadAsset(std::string_view assetName) const {
    auto it = assets_.find(assetName);
    return it == assets_.end() ? nullptr : &it->second;
}

std::vector<std::string> AssetBundle::AssetNames() const {
    std::vector<std::string> names;
    names.reserve(assets_.size());
    for (const auto& [name, bytes] : assets_) names.push_back(name);
    return names;
}
