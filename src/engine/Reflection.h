#pragma once
// Field reflection: a type lists its serialized fields once, in declaration order, through a
// FieldVisitor. The same list serves templates, JSON records, the preferences store, cloning and dumps.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Object;
class FieldVisitor;

// Access to a reference field (engine::Ref<T>) without knowing T.
struct RefAccess {
    const std::type_info& target;      // the referenced type T
    std::function<Object*()> get;      // the referenced object, or none
    std::function<bool(Object*)> set;  // false when the object is not a T (nothing changes)
};

// Access to a nested record (a struct with Fields()).
struct RecordAccess {
    std::function<void(FieldVisitor&)> visit;
};

// Access to a list field (std::vector<E>), element by element.
struct ListAccess {
    std::function<size_t()> size;
    std::function<void(size_t)> resize;
    std::function<void(size_t, FieldVisitor&)> visitItem;  // visits element i as a field named ""
};

template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) {
    t.Fields(v);
};

class RefBase;

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Value(const char* name, bool& v) = 0;
    virtual void Value(const char* name, int& v) = 0;
    virtual void Value(const char* name, int64_t& v) = 0;
    virtual void Value(const char* name, float& v) = 0;
    virtual void Value(const char* name, double& v) = 0;
    virtual void Value(const char* name, std::string& v) = 0;
    virtual void Value(const char* name, Vector2& v) = 0;
    virtual void Value(const char* name, Vector3& v) = 0;
    virtual void Value(const char* name, Color& v) = 0;
    virtual void Reference(const char* name, const RefAccess& r) = 0;
    virtual void Record(const char* name, const RecordAccess& r) = 0;
    virtual void List(const char* name, const ListAccess& l) = 0;
    // An enum field (its registered names, if any, under type); visited as its number unless overridden.
    virtual void Enum(const char* name, int& v, const std::type_info& type) { Value(name, v); }
    // A layer mask: a number, or in content a list of layer names.
    virtual void LayerMask(const char* name, int32_t& v) { Value(name, v); }

    // The one entry point used by Fields(): dispatches on the field's C++ type.
    template <class T>
    void operator()(const char* name, T& v);
};

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T>
struct IsRef;
}  // namespace detail

}  // namespace engine

#include "engine/Ref.h"

namespace engine {

template <class T>
void FieldVisitor::operator()(const char* name, T& v) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, int64_t> ||
                  std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                  std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color>) {
        Value(name, v);
    } else if constexpr (std::is_enum_v<T>) {
        int i = static_cast<int>(v);
        Enum(name, i, typeid(T));
        v = static_cast<T>(i);
    } else if constexpr (std::is_same_v<T, long long> && !std::is_same_v<long long, int64_t>) {
        int64_t i = v;
        Value(name, i);
        v = i;
    } else if constexpr (detail::IsRef<T>::value) {
        Reference(name, v.Access());
    } else if constexpr (detail::IsVector<T>::value) {
        static_assert(!std::is_same_v<T, std::vector<bool>>, "use std::vector<int> for flags");
        List(name, ListAccess{[&v] { return v.size(); }, [&v](size_t n) { v.resize(n); },
                              [&v](size_t i, FieldVisitor& f) { f("", v[i]); }});
    } else if constexpr (HasFields<T>) {
        Record(name, RecordAccess{[&v](FieldVisitor& f) { v.Fields(f); }});
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be reflected");
    }
}

// The names of an enum's values, registered with ENGINE_ENUM. Content may write either the name as
// the code spells it ("PERCENT_ADD") or its display form ("PercentAdd").
struct EnumNames {
    struct Entry {
        std::string code;     // as written in the enum
        std::string display;  // PascalCase: "PERCENT_ADD" -> "PercentAdd"; "ScaleWithScreenSize" stays
        int value = 0;
    };
    std::string typeName;
    std::vector<Entry> entries;

    const Entry* Find(const std::string& name) const;
    const Entry* FindValue(int value) const;
    std::string Choices() const;  // "Physical, Magic, Raw"
};

class EnumRegistry {
public:
    static EnumRegistry& Instance();
    void Register(const std::type_info& type, EnumNames names);
    const EnumNames* Find(const std::type_info& type) const;

private:
    std::unordered_map<const std::type_info*, EnumNames> byType_;
};

// The one argument a template call can pass to the method it names.
enum class CallArgumentKind { None, Int, Float, String, Bool, Object };

struct CallArgument {
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    bool boolValue = false;
    Object* objectValue = nullptr;
};

// A method registered with ENGINE_METHOD: parameterless, or taking one int, float, text, bool or
// object (a pointer to an engine object type).
struct MethodInfo {
    CallArgumentKind argument = CallArgumentKind::None;
    const std::type_info* objectType = nullptr;  // the pointed-to type of an object argument
    std::function<bool(Object*)> acceptsObject;  // true when an object argument can be passed as is
    std::function<void(Object*, const CallArgument&)> call;

    // Calls it with the argument's default value (none, 0, "", false, null).
    void operator()(Object* receiver) const { call(receiver, CallArgument{}); }
};

// Every BehaviourHook bit (engine/Component.h).
inline constexpr uint16_t kEveryBehaviourHook = 0xFF;

// Registry of creatable types by name: components and data assets, with their named methods
// (the calls that template event lists bind to).
struct TypeInfo {
    std::string name;
    const std::type_info* type = nullptr;
    std::function<std::unique_ptr<Object>()> create;
    bool isComponent = false;
    // The hooks a behaviour type declares itself or through a base of its own (BehaviourHook bits of
    // engine/Component.h): the engine and the physics call only those. All of them for a type registered
    // without the check.
    uint16_t hooks = kEveryBehaviourHook;
    std::unordered_map<std::string, MethodInfo> methods;
};

class TypeRegistry {
public:
    static TypeRegistry& Instance();
    TypeInfo& Register(const std::string& name, const std::type_info& type,
                       std::function<std::unique_ptr<Object>()> create, bool isComponent);
    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Find(const std::type_info& type) const;
    TypeInfo* FindMutable(const std::type_info& type);
    std::vector<std::string> Names() const;

private:
    std::unordered_map<std::string, TypeInfo> byName_;
    std::unordered_map<const std::type_info*, std::string> byType_;
};

// "Framework::Character::Health" -> "Health"; "Canvas::ScaleMode" -> "ScaleMode"
std::string ShortTypeName(const char* qualified);
// The display form of an enum value's name: "PERCENT_ADD" -> "PercentAdd"
std::string DisplayName(const std::string& code);

namespace detail {
struct TypeRegistrar {
    TypeRegistrar(const char* qualified, const std::type_info& type,
                  std::function<std::unique_ptr<Object>()> create, bool isComponent,
                  uint16_t hooks = kEveryBehaviourHook);
};
struct MethodRegistrar {
    MethodRegistrar(const std::type_info& type, const char* method, MethodInfo info);
};
struct EnumRegistrar {
    EnumRegistrar(const std::type_info& type, const char* typeName, const char* codeNames,
                  std::vector<int> values);
};

template <class P>
constexpr CallArgumentKind ArgumentKindOf() {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, int>)
        return CallArgumentKind::Int;
    else if constexpr (std::is_same_v<D, float>)
        return CallArgumentKind::Float;
    else if constexpr (std::is_same_v<D, std::string>)
        return CallArgumentKind::String;
    else if constexpr (std::is_same_v<D, bool>)
        return CallArgumentKind::Bool;
    else if constexpr (std::is_pointer_v<D> &&
                       std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>)
        return CallArgumentKind::Object;
    else
        static_assert(sizeof(P) == 0,
                      "a template call passes an int, float, std::string, bool or object pointer");
}

template <class P>
decltype(auto) ArgumentValue(const CallArgument& a) {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, int>)
        return a.intValue;
    else if constexpr (std::is_same_v<D, float>)
        return a.floatValue;
    else if constexpr (std::is_same_v<D, std::string>)
        return (a.stringValue);
    else if constexpr (std::is_same_v<D, bool>)
        return a.boolValue;
    else
        return a.objectValue ? dynamic_cast<D>(a.objectValue) : static_cast<D>(nullptr);
}

template <class T, class C, class R>
MethodInfo BindMethod(R (C::*m)()) {
    MethodInfo info;
    info.call = [m](Object* o, const CallArgument&) {
        if (auto* t = dynamic_cast<T*>(o)) (t->*m)();
    };
    return info;
}

// A static method: the receiver only names it.
template <class T, class R>
MethodInfo BindMethod(R (*m)()) {
    MethodInfo info;
    info.call = [m](Object*, const CallArgument&) { m(); };
    return info;
}

template <class T, class C, class R, class P>
MethodInfo BindMethod(R (C::*m)(P)) {
    MethodInfo info;
    info.argument = ArgumentKindOf<P>();
    if constexpr (std::is_pointer_v<std::remove_cvref_t<P>>) {
        using U = std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<P>>>;
        info.objectType = &typeid(U);
        info.acceptsObject = [](Object* o) { return !o || dynamic_cast<U*>(o) != nullptr; };
    }
    info.call = [m](Object* o, const CallArgument& a) {
        if (auto* t = dynamic_cast<T*>(o)) (t->*m)(ArgumentValue<P>(a));
    };
    return info;
}
}  // namespace detail

}  // namespace engine

#define ENGINE_CAT_(a, b) a##b
#define ENGINE_CAT(a, b) ENGINE_CAT_(a, b)

// Registers a component type under its unqualified class name (use in the type's .cpp file).
#define ENGINE_COMPONENT(T)                                                               \
    static ::engine::detail::TypeRegistrar ENGINE_CAT(engineTypeRegistrar_, __COUNTER__)( \
        #T, typeid(T), [] { return std::unique_ptr<::engine::Object>(new T()); }, true,   \
        ::engine::detail::HooksOf<T>())

// Registers a data asset type (an engine::Asset subclass) under its unqualified class name.
#define ENGINE_ASSET(T)                                                                   \
    static ::engine::detail::TypeRegistrar ENGINE_CAT(engineTypeRegistrar_, __COUNTER__)( \
        #T, typeid(T), [] { return std::unique_ptr<::engine::Object>(new T()); }, false)

// Makes a public method of T callable from template event lists by its name. It takes no parameter
// or one: int, float, std::string (by value or const reference), bool, or a pointer to an engine
// object type (a game object or a component).
#define ENGINE_METHOD(T, M)                                                                   \
    static ::engine::detail::MethodRegistrar ENGINE_CAT(engineMethodRegistrar_, __COUNTER__)( \
        typeid(T), #M, ::engine::detail::BindMethod<T>(&T::M))

// Names the values of an enum for content files, in any order: ENGINE_ENUM(DamageType, PHYSICAL, MAGIC).
// Use in a .cpp file; an enum nested in a class is named with its class (ENGINE_ENUM(Canvas::ScaleMode,
// ...)).
#define ENGINE_ENUM(E, ...)                                                               \
    static ::engine::detail::EnumRegistrar ENGINE_CAT(engineEnumRegistrar_, __COUNTER__)( \
        typeid(E), #E, #__VA_ARGS__, [] {                                                 \
            using enum E;                                                                 \
            std::vector<int> values;                                                      \
            for (E v : {__VA_ARGS__}) values.push_back(static_cast<int>(v));              \
            return values;                                                                \
        }())

namespace engine {
template <class T>
RefAccess Ref<T>::Access() {
    return RefAccess{typeid(T),
                     [this]() -> Object* { return Get() ? dynamic_cast<Object*>(Get()) : nullptr; },
                     [this](Object* o) {
                         if (!o) {
                             Reset(nullptr);
                             return true;
                         }
                         T* t = dynamic_cast<T*>(o);
                         if (!t) return false;
                         Reset(t);
                         return true;
                     }};
}
}  // namespace engine
