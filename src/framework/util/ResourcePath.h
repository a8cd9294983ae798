#pragma once
// The game names its resources by paths such as "Config/KeywordsConfig" or "Status/Status_KnockDown".
// The content folder keeps its top-level folders in lower case, so a resource path maps to the content
// path with its first segment lower-cased: "Config/KeywordsConfig" is content/config/KeywordsConfig.json,
// "Emo/Emo_Sad" is content/emo/Emo_Sad.json. The rest of the path is kept as it is. The battle's unit
// folders are the exception, mapped here and nowhere else: "BaseFramework/Prefabs/Ravude-Fixed/" is
// units/heroes/, "BaseFramework/Prefabs/Monsters_Story/" units/monsters/story/,
// "BaseFramework/Prefabs/Pet/" units/pets/ and "BaseFramework/Prefabs/BossEvent/" units/bosses/event/.
#include <string>

namespace BrackwynGames::Util {

class ResourcePath {
public:
    static std::string ToContent(const std::string& resourcePath);
    // folder + name for a name taken from table or profile data, or empty when the name could leave the
    // folder (empty, absolute, a separator or "..").
    static std::string Join(const std::string& folder, const std::string& name);
};

}  // namespace BrackwynGames::Util
