#pragma once
// The game names its resources by paths such as "Config/KeywordsConfig" or "Status/Status_KnockDown".
// The content folder keeps its top-level folders in lower case, so a resource path maps to the content
// path with its first segment lower-cased: "Config/KeywordsConfig" is content/config/KeywordsConfig.json,
// "Emo/Emo_Sad" is content/emo/Emo_Sad.json. The rest of the path is kept as it is.
#include <string>

namespace BrackwynGames::Util {

class ResourcePath {
public:
    static std::string ToContent(const std::string& resourcePath);
};

}  // namespace BrackwynGames::Util
