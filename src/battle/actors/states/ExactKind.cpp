#include "battle/actors/states/ExactKind.h"

#include <string>

#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "framework/util/TypeName.h"

namespace Framework::Character {

bool ExactKind::Is(const std::type_info& type, const char* name) {
    // The C++ class's own name, namespaces stripped (registered names are these same names).
    std::string full = BrackwynGames::Util::TypeName::Full(type);
    size_t colon = full.rfind("::");
    return (colon == std::string::npos ? full : full.substr(colon + 2)) == name;
}

bool ExactKind::HasStatus(const IStatusEngine* statuses, const char* name) {
    if (!statuses) return false;
    for (const auto& ref : statuses->Statuses())
        if (const Status::BaseStatus* s = ref.Get(); s && Is(s, name)) return true;
    return false;
}

}  // namespace Framework::Character
