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
    const std::type_info& target;                // the referenced type T
    std::function<Object*()> get;                // the referenced object, or none
    std::function<bool(Object*)> set;            // false when the object is not a T (nothing changes)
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
concept HasFields = requires(T& t, FieldVisitor& v) { t.Fields(v); };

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
        Value(name, i);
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

// Registry of creatable types by name: components and data assets, with their named methods
// (parameterless calls that template event lists bind to).
struct TypeInfo {
    std::string name;
    const std::type_info* type = nullptr;
    std::function<std::unique_ptr<Object>()> create;
    bool isComponent = false;
    // The type (a behaviour) declares OnTriggerStay2D itself or has a base that does; physics tells stays
    // only to such behaviours. True for types it cannot tell (registered without the check).
    bool hasTriggerStayHook = true;
    std::unordered_map<std::string, std::function<void(Object*)>> methods;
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

// "Framework::Character::Health" -> "Health"
std::string ShortTypeName(const char* qualified);

namespace detail {
struct TypeRegistrar {
    TypeRegistrar(const char* qualified, const std::type_info& type,
                  std::function<std::unique_ptr<Object>()> create, bool isComponent,
                  bool hasTriggerStayHook = true);
};
struct MethodRegistrar {
    MethodRegistrar(const std::type_info& type, const char* method, std::function<void(Object*)> call);
};
}  // namespace detail

}  // namespace engine

#define ENGINE_CAT_(a, b) a##b
#define ENGINE_CAT(a, b) ENGINE_CAT_(a, b)

// Registers a component type under its unqualified class name (use in the type's .cpp file).
#define ENGINE_COMPONENT(T)                                                                    \
    static ::engine::detail::TypeRegistrar ENGINE_CAT(engineTypeRegistrar_, __LINE__)(        \
        #T, typeid(T), [] { return std::unique_ptr<::engine::Object>(new T()); }, true,       \
        ::engine::detail::HasTriggerStayHook<T>())

// Registers a data asset type (an engine::Asset subclass) under its unqualified class name.
#define ENGINE_ASSET(T)                                                                        \
    static ::engine::detail::TypeRegistrar ENGINE_CAT(engineTypeRegistrar_, __LINE__)(        \
        #T, typeid(T), [] { return std::unique_ptr<::engine::Object>(new T()); }, false)

// Makes a public parameterless method of T callable from template event lists by its name.
#define ENGINE_METHOD(T, M)                                                                    \
    static ::engine::detail::MethodRegistrar ENGINE_CAT(engineMethodRegistrar_, __LINE__)(    \
        typeid(T), #M, [](::engine::Object* o) { dynamic_cast<T*>(o)->M(); })

namespace engine {
template <class T>
RefAccess Ref<T>::Access() {
    return RefAccess{typeid(T), [this]() -> Object* { return Get() ? dynamic_cast<Object*>(Get()) : nullptr; },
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
