#include "framework/util/ResourcePath.h"

#include <cctype>

namespace BrackwynGames::Util {

std::string ResourcePath::ToContent(const std::string& resourcePath) {
    std::string out = resourcePath;
    size_t end = out.find('/');
    if (end == std::string::npos) return out;  // a bare name stays at the top of the content folder
    for (size_t i = 0; i < end; ++i)
        out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[i])));
    return out;
}

}  // namespace BrackwynGames::Util
