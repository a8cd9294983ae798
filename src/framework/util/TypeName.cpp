/*
 * Builds type names for log messages. Short prefers the registered name and falls back to Full,
 * which demangles through the C++ ABI.
 */
#include "framework/util/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/Reflection.h"

namespace BrackwynGames::Util {

std::string TypeName::Full(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates the text with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string TypeName::Short(const std::type_info& type) {
    if (const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(type)) return info->name;
    std::string full = Full(type);
    // Strip namespaces of the outermost name only ("a::B<c::D>" -> "B<c::D>").
    size_t angle = full.find('<');
    // The search for "::" stops at the template bracket: for "a::B<c::D>" angle is 4, head is
    // "a::B", colon is 1, and the result starts at index 3.
    std::string head = full.substr(0, angle);
    size_t colon = head.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace BrackwynGames::Util
