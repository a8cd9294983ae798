#pragma once
// Exact-class tests by registered class name, for kinds that live in other parts of the battle code
// (statuses such as Stun, Shackle and Rage; tasks such as RunningToTargetTask). A name matches only the
// object's own class, never a base class, as every exact-class lookup of the game does.
#include <initializer_list>
#include <string>
#include <typeinfo>

namespace Framework::Character {

class IStatusEngine;

class ExactKind {
public:
    // True when the object's own class has that unqualified name.
    static bool Is(const std::type_info& type, const char* name);
    template <class T>
    static bool Is(const T* object, const char* name) {
        return object && Is(typeid(*object), name);
    }
    // The engine holds a live status whose own class has that name.
    static bool HasStatus(const IStatusEngine* statuses, const char* name);
    // The engine holds a live status whose own class has one of those names.
    static bool HasAnyStatus(const IStatusEngine* statuses, std::initializer_list<const char*> names);

private:
    static const std::string& OwnNameOf(const std::type_info& type);
};

}  // namespace Framework::Character
