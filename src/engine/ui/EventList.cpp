/*
 * Turns calls stored as names into real method calls on components. Fields reads or writes a call,
 * using the type registry to learn which kind of argument its method takes. Invoke and Validate
 * both go through Resolve, which finds the live component and the method's registration, or says
 * why it cannot. Nothing resolved is kept, so every run looks the names up again.
 */
#include "engine/ui/EventList.h"

#include "engine/FieldBounds.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

const MethodInfo* EventCall::Method() const {
    const TypeInfo* info = TypeRegistry::Instance().Find(component);
    if (!info || !info->isComponent) return nullptr;
    auto m = info->methods.find(method);
    return m == info->methods.end() ? nullptr : &m->second;
}

// Fills every kind of value, so the caller need not know which one the method reads.
CallArgument EventCall::Argument() const {
    CallArgument a;
    a.intValue = intArgument;
    a.floatValue = floatArgument;
    a.stringValue = stringArgument;
    a.boolValue = boolArgument;
    a.objectValue = objectArgument.Get();
    return a;
}

void EventCall::Fields(FieldVisitor& f) {
    f("target", target);
    f("component", component);
    f("method", method);
    // The lookup needs component and method, so both must be visited before it.
    const MethodInfo* m = Method();
    // A call bound in content to what no component offers would only fail when it is made.
    if (!m && !component.empty()) {
        const TypeInfo* info = TypeRegistry::Instance().Find(component);
        if (!info || !info->isComponent)
            RefuseInContent(f, "component", "no component type '" + component + "'");
        else
            RefuseInContent(f, "method", "'" + component + "' has no method '" + method + "'");
    }
    // An unknown method counts as one without an argument, so no argument is visited for it.
    switch (m ? m->argument : CallArgumentKind::None) {
        case CallArgumentKind::None:
            break;
        case CallArgumentKind::Int:
            f("argument", intArgument);
            break;
        case CallArgumentKind::Float:
            f("argument", floatArgument);
            break;
        case CallArgumentKind::String:
            f("argument", stringArgument);
            break;
        case CallArgumentKind::Bool:
            f("argument", boolArgument);
            break;
        case CallArgumentKind::Object: {
            // Refuses what the method cannot take, so a reader can look further (a component of the object).
            RefAccess access{*m->objectType, [this] { return objectArgument.Get(); },
                             [this, m](Object* o) {
                                 // A refusal leaves the earlier objectArgument in place.
                                 if (!m->acceptsObject(o)) return false;
                                 objectArgument = o;
                                 return true;
                             }};
            f.Reference("argument", access);
            break;
        }
    }
}

// The target only leads to a game object; the component is then looked up there by name. A call
// whose target is a Button but whose component is "TabBar" therefore runs on the TabBar beside
// that Button.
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
    const MethodInfo* m = c.Method();
    if (!m) return fail("'" + c.component + "' has no method '" + c.method + "'");
    // The type must match exactly: a component of a derived class is not found under its base's
    // name. Of several with the same type, the first is used.
    for (auto& comp : go->components())
        if (typeid(*comp) == *info->type) return Resolved{comp.get(), m};
    return fail("'" + go->name() + "' has no '" + c.component + "'");
}

void EventList::Invoke() const {
    // A call may change the list (a screen rewiring its buttons): run over a copy.
    std::vector<EventCall> snapshot = calls;
    for (const EventCall& c : snapshot) {
        std::string error;
        // Resolved just before its turn and not all up front, because an earlier call may have
        // removed this one's target or component.
        Resolved r = Resolve(c, &error);
        if (!r.call) {
            Log::Error("{}", error);
            continue;
        }
        r.call->call(r.component, c.Argument());
    }
}

// Stops at the first call that fails, so error describes that one. An empty list is valid. Only
// the target, component and method are checked, not the argument's value.
bool EventList::Validate(std::string* error) const {
    for (const EventCall& c : calls)
        if (!Resolve(c, error).call) return false;
    return true;
}

}  // namespace engine
