/*
 * Maps resource paths to content paths and joins untrusted names to a folder.
 */
#include "framework/util/ResourcePath.h"

#include <cctype>

namespace BrackwynGames::Util {

namespace {

struct FolderMap {
    const char* resource;
    const char* content;
};
// Matching is case-sensitive, and the closing '/' keeps a sibling such as "Pet2/" from matching
// "Pet/".
constexpr FolderMap kFolders[] = {
    {"BaseFramework/Prefabs/Ravude-Fixed/", "units/heroes/"},
    {"BaseFramework/Prefabs/Monsters_Story/", "units/monsters/story/"},
    {"BaseFramework/Prefabs/Pet/", "units/pets/"},
    {"BaseFramework/Prefabs/BossEvent/", "units/bosses/event/"},
};

}  // namespace

std::string ResourcePath::Join(const std::string& folder, const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos)
        return {};
    // No separator is added, so folder must bring its own closing '/'.
    return folder + name;
}

std::string ResourcePath::ToContent(const std::string& resourcePath) {
    // Tested before any lower-casing, which would stop the prefixes from matching.
    // "BaseFramework/Prefabs/Pet/Cat" becomes "units/pets/Cat".
    for (const FolderMap& m : kFolders) {
        const std::string prefix = m.resource;
        if (resourcePath.compare(0, prefix.size(), prefix) == 0)
            return m.content + resourcePath.substr(prefix.size());
    }
    std::string out = resourcePath;
    size_t end = out.find('/');
    if (end == std::string::npos) return out;  // a bare name stays at the top of the content folder
    // The unsigned char cast matters because tolower is undefined for negative values other than
    // EOF.
    for (size_t i = 0; i < end; ++i)
        out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[i])));
    return out;
}

}  // namespace BrackwynGames::Util
