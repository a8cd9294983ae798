#include "battle/actors/states/ExactKind.h"

#include <string>
#include <unordered_map>

#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "framework/util/TypeName.h"

namespace Framework::Character {

namespace {

// The C++ class's own name, namespaces stripped (registered names are these same names).
std::string OwnName(const std::type_info& type) {
    std::string full = BrackwynGames::Util::TypeName::Full(type);
    size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace

const std::string& ExactKind::OwnNameOf(const std::type_info& type) {
    // Units ask for the classes of every status they carry every frame: a class's name is demangled
    // once. A class's name never changes, so nothing has to be forgotten.
    static std::unordered_map<const std::type_info*, std::string> names;
    auto it = names.find(&type);
    if (it == names.end()) it = names.emplace(&type, OwnName(type)).first;
    return it->second;
}

bool ExactKind::Is(const std::type_info& type, const char* name) {
    return OwnNameOf(type) == name;
}

bool ExactKind::HasStatus(const IStatusEngine* statuses, const char* name) {
    return HasAnyStatus(statuses, {name});
}

bool ExactKind::HasAnyStatus(const IStatusEngine* statuses, std::initializer_list<const char*> names) {
    if (!statuses) return false;
    for (const auto& ref : statuses->Statuses())
        if (const Status::BaseStatus* s = ref.Get()) {
            const std::string& own = OwnNameOf(typeid(*s));
            for (const char* name : names)
                if (own == name) return true;
        }
    return false;
}

}  // namespace Framework::Character
