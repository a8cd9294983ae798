#pragma once
// Calls wired up in a template: each names a target object ("@path"), one of its components by type
// name and a parameterless method registered for that type with ENGINE_METHOD. In a template:
//   "onClick": {"calls": [{"target": "@", "component": "MenuScreen", "method": "OnclickPlay"}]}
#include <string>
#include <vector>

#include "engine/Reflection.h"

namespace engine {

class Component;

struct EventCall {
    Ref<Object> target;  // a game object (or one of its components)
    std::string component;
    std::string method;

    void Fields(FieldVisitor& f) {
        f("target", target);
        f("component", component);
        f("method", method);
    }
};

class EventList {
public:
    std::vector<EventCall> calls;

    void Fields(FieldVisitor& f) { f("calls", calls); }

    // Makes every call in order. A call that cannot be made (target gone, no such component or
    // method) is skipped with an error in the log; the others still run.
    void Invoke() const;
    // True when every call can be made now; otherwise false and why the first one cannot.
    bool Validate(std::string* error = nullptr) const;
    bool empty() const { return calls.empty(); }
    void Add(Object* target, std::string component, std::string method) {
        calls.push_back(EventCall{Ref<Object>(target), std::move(component), std::move(method)});
    }

private:
    struct Resolved {
        Component* component = nullptr;
        const std::function<void(Object*)>* call = nullptr;
    };
    static Resolved Resolve(const EventCall& c, std::string* error);
};

}  // namespace engine
