#include "engine/ui/EventList.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

EventList::Resolved EventList::Resolve(const EventCall& c, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "event call " + c.component + "." + c.method + ": " + why;
        return Resolved{};
    };
    Object* target = c.target.Get();
    if (!target) return fail("its target is gone");
    GameObject* go = dynamic_cast<GameObject*>(target);
    if (!go)
        if (auto* comp = dynamic_cast<Component*>(target)) go = comp->gameObject();
    if (!go) return fail("its target is neither an object nor a component");
    const TypeInfo* info = TypeRegistry::Instance().Find(c.component);
    if (!info || !info->isComponent) return fail("no component type '" + c.component + "'");
    auto m = info->methods.find(c.method);
    if (m == info->methods.end()) return fail("'" + c.component + "' has no method '" + c.method + "'");
    for (auto& comp : go->components())
        if (typeid(*comp) == *info->type) return Resolved{comp.get(), &m->second};
    return fail("'" + go->name() + "' has no '" + c.component + "'");
}

void EventList::Invoke() const {
    // A call may change the list (a screen rewiring its buttons): run over a copy.
    std::vector<EventCall> snapshot = calls;
    for (const EventCall& c : snapshot) {
        std::string error;
        Resolved r = Resolve(c, &error);
        if (!r.call) {
            Log::Error("{}", error);
            continue;
        }
        (*r.call)(r.component);
    }
}

bool EventList::Validate(std::string* error) const {
    for (const EventCall& c : calls)
        if (!Resolve(c, error).call) return false;
    return true;
}

}  // namespace engine
