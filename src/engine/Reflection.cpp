#include "engine/Reflection.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Register(const std::string& name, const std::type_info& type,
                                 std::function<std::unique_ptr<Object>()> create, bool isComponent) {
    if (byName_.count(name)) throw std::logic_error("type registered twice: " + name);
    TypeInfo& info = byName_[name];
    info.name = name;
    info.type = &type;
    info.create = std::move(create);
    info.isComponent = isComponent;
    byType_[&type] = name;
    return info;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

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

TypeInfo* TypeRegistry::FindMutable(const std::type_info& type) { return const_cast<TypeInfo*>(Find(type)); }

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> names;
    for (auto& [name, info] : byName_) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

std::string ShortTypeName(const char* qualified) {
    std::string s(qualified);
    auto pos = s.rfind("::");
    return pos == std::string::npos ? s : s.substr(pos + 2);
}

namespace detail {
TypeRegistrar::TypeRegistrar(const char* qualified, const std::type_info& type,
                             std::function<std::unique_ptr<Object>()> create, bool isComponent,
                             bool hasTriggerStayHook) {
    TypeRegistry::Instance()
        .Register(ShortTypeName(qualified), type, std::move(create), isComponent)
        .hasTriggerStayHook = hasTriggerStayHook;
}

MethodRegistrar::MethodRegistrar(const std::type_info& type, const char* method,
                                 std::function<void(Object*)> call) {
    TypeInfo* info = TypeRegistry::Instance().FindMutable(type);
    if (!info) throw std::logic_error(std::string("method registered before its type: ") + method);
    info->methods[method] = std::move(call);
}
}  // namespace detail

}  // namespace engine
