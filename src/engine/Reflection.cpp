/*
 * Keeps the process-wide tables that find types, their methods and enum names by string or by
 * type_info. The registrar constructors fill them, in whatever order they happen to run. A method
 * that arrives before its type waits in a pending table until Register() collects it. Nothing here
 * locks, so registration must not overlap with other use of the tables.
 */
#include "engine/Reflection.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Component.h"

namespace engine {

// Breaks the build as soon as the two hook constants drift apart.
static_assert(kEveryBehaviourHook == kAllHooks);

// Being a function-local static, the registry is built on first call, so a registrar running
// during static initialization finds it ready.
TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

namespace {
// Methods whose type is not registered yet: a type's methods may sit in other files than its
// ENGINE_COMPONENT line, and the order in which files register at start-up is the linker's.
std::unordered_map<const std::type_info*, std::unordered_map<std::string, MethodInfo>>& PendingMethods() {
    // Keyed by the address of the type_info, so one type may appear under several keys; Register()
    // allows for that.
    static std::unordered_map<const std::type_info*, std::unordered_map<std::string, MethodInfo>> pending;
    return pending;
}
}  // namespace

// Files the type under its name and type_info, then moves in any methods that were waiting for it.
// Names must be unique after namespaces are stripped: a::Door and b::Door would collide and throw.
// The returned entry lets the caller fill in the rest.
TypeInfo& TypeRegistry::Register(const std::string& name, const std::type_info& type,
                                 std::function<std::unique_ptr<Object>()> create, bool isComponent) {
    // Has to come before the subscript below, which would hand back the existing entry to be
    // overwritten.
    if (byName_.count(name)) throw std::logic_error("type registered twice: " + name);
    TypeInfo& info = byName_[name];
    info.name = name;
    info.type = &type;
    info.create = std::move(create);
    info.isComponent = isComponent;
    byType_[&type] = name;
    auto& pending = PendingMethods();
    for (auto it = pending.begin(); it != pending.end();) {
        // Compares the type_info objects, not their addresses, and the loop goes on after a match
        // because the type may be pending under another address too.
        if (*it->first != type) {
            ++it;
            continue;
        }
        for (auto& [method, call] : it->second) info.methods[method] = std::move(call);
        // Erasing invalidates the iterator, so the loop continues from the one erase returns.
        it = pending.erase(it);
    }
    return info;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

// Tries the address first, then compares every registered type. Returns nullptr for an
// unregistered type, which MethodRegistrar takes as the sign to wait.
const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
    auto it = byType_.find(&type);
    if (it == byType_.end()) {
        // type_info objects may differ across shared objects; fall back to comparing them.
        for (auto& [ptr, name] : byType_)
            if (*ptr == type) return Find(name);
        return nullptr;
    }
    return Find(it->second);
}

TypeInfo* TypeRegistry::FindMutable(const std::type_info& type) {
    // Dropping const is legal here: the entry belongs to this registry, which is not const in this
    // method.
    return const_cast<TypeInfo*>(Find(type));
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> names;
    for (auto& [name, info] : byName_) names.push_back(name);
    // Sorting makes the list independent of the order in which types registered.
    std::sort(names.begin(), names.end());
    return names;
}

EnumRegistry& EnumRegistry::Instance() {
    static EnumRegistry registry;
    return registry;
}

void EnumRegistry::Register(const std::type_info& type, EnumNames names) {
    if (byType_.count(&type)) throw std::logic_error("enum names registered twice: " + names.typeName);
    byType_[&type] = std::move(names);
}

const EnumNames* EnumRegistry::Find(const std::type_info& type) const {
    auto it = byType_.find(&type);
    if (it != byType_.end()) return &it->second;
    for (auto& [ptr, names] : byType_)
        if (*ptr == type) return &names;
    return nullptr;
}

// Takes either spelling, so "PercentAdd" and "PERCENT_ADD" find the same entry; the first match
// wins.
const EnumNames::Entry* EnumNames::Find(const std::string& name) const {
    for (auto& e : entries)
        if (e.display == name || e.code == name) return &e;
    return nullptr;
}

// Enumerators that share a value resolve to the one listed first.
const EnumNames::Entry* EnumNames::FindValue(int value) const {
    for (auto& e : entries)
        if (e.value == value) return &e;
    return nullptr;
}

std::string EnumNames::Choices() const {
    std::string out;
    for (auto& e : entries) out += (out.empty() ? "" : ", ") + e.display;
    return out;
}

// "PERCENT_ADD" -> "PercentAdd", "ONE_HIT" -> "OneHit"; names with lower-case letters stay as they are.
std::string DisplayName(const std::string& code) {
    bool hasLower = std::any_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (hasLower) return code;
    std::string out;
    bool startOfWord = true;
    for (char c : code) {
        if (c == '_') {
            startOfWord = true;
            continue;
        }
        // Only capitals after the start of a word are lowered. A digit can be that start, so
        // "HIT_2X" becomes "Hit2x".
        if (c >= 'A' && c <= 'Z' && !startOfWord) c = static_cast<char>(c - 'A' + 'a');
        out += c;
        startOfWord = false;
    }
    return out;
}

// Keeps what follows the last "::", so "engine::LoadSceneOnStart" becomes "LoadSceneOnStart"; a
// name without one is returned whole.
std::string ShortTypeName(const char* qualified) {
    std::string s(qualified);
    auto pos = s.rfind("::");
    return pos == std::string::npos ? s : s.substr(pos + 2);
}

namespace detail {
TypeRegistrar::TypeRegistrar(const char* qualified, const std::type_info& type,
                             std::function<std::unique_ptr<Object>()> create, bool isComponent,
                             uint16_t hooks) {
    // Register() does not take the hooks, so they are set on the entry it returns.
    TypeRegistry::Instance().Register(ShortTypeName(qualified), type, std::move(create), isComponent).hooks =
        hooks;
}

MethodRegistrar::MethodRegistrar(const std::type_info& type, const char* method, MethodInfo call) {
    TypeInfo* info = TypeRegistry::Instance().FindMutable(type);
    if (!info) {
        PendingMethods()[&type][method] = std::move(call);  // added when the type registers
        return;
    }
    info->methods[method] = std::move(call);
}

// Splits the comma-separated names and pairs them with the values by position, so both must be in
// the same order. "ONE_HIT, TWO" with {0, 1} gives ONE_HIT/OneHit/0 and TWO/Two/1.
EnumRegistrar::EnumRegistrar(const std::type_info& type, const char* typeName, const char* codeNames,
                             std::vector<int> values) {
    EnumNames names;
    names.typeName = ShortTypeName(typeName);
    std::string all(codeNames);
    size_t start = 0;
    for (int value : values) {
        size_t comma = all.find(',', start);
        std::string code = all.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        code.erase(0, code.find_first_not_of(" \t\n"));
        // When nothing is left, npos + 1 wraps to 0 and the erase does nothing.
        code.erase(code.find_last_not_of(" \t\n") + 1);
        names.entries.push_back({code, DisplayName(code), value});
        // After the last name, start stays at the end of the text, so surplus values would get
        // empty names instead of an out-of-range substr.
        start = comma == std::string::npos ? all.size() : comma + 1;
    }
    EnumRegistry::Instance().Register(type, std::move(names));
}
}  // namespace detail

}  // namespace engine
