#pragma once
// Readable names of C++ types for messages: the registered component or asset name when the type has
// one ("ActorIdleState"), else the demangled name without its namespaces.
#include <string>
#include <typeinfo>

namespace BrackwynGames::Util {

class TypeName {
public:
    // "ActorIdleState" for Framework::Character::ActorIdleState.
    static std::string Short(const std::type_info& type);
    // "Framework::Character::ActorIdleState" (demangled, with namespaces).
    static std::string Full(const std::type_info& type);
};

}  // namespace BrackwynGames::Util
