#pragma once
// Calls wired up in a template: each names a target object ("@path"), one of its components by type
// name and a method registered for that type with ENGINE_METHOD. In a template:
//   "onClick": {"calls": [{"target": "@", "component": "MenuScreen", "method": "OnclickPlay"}]}
// A method that takes one parameter gets the call's "argument", read as the parameter's kind: a whole
// number, a number, a text, true or false, or an object ("@Tabs/Shop", a resource path, null):
//   {"target": "@", "component": "TabBar", "method": "Select", "argument": 2}
#include <string>
#include <vector>

#include "engine/Reflection.h"

namespace engine {

class Component;

struct EventCall {
    Ref<Object> target;  // a game object (or one of its components)
    std::string component;
    std::string method;
    // The argument, as the named method takes it (only the matching one is kept).
    int intArgument = 0;
    float floatArgument = 0;
    std::string stringArgument;
    bool boolArgument = false;
    Ref<Object> objectArgument;

    // The method's registration, or none while component or method name nothing.
    const MethodInfo* Method() const;
    CallArgument Argument() const;

    // The argument is visited after the method's name, so a reader knows its kind by then.
    void Fields(FieldVisitor& f);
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
        EventCall call;
        call.target = target;
        call.component = std::move(component);
        call.method = std::move(method);
        calls.push_back(std::move(call));
    }

private:
    struct Resolved {
        Component* component = nullptr;
        const MethodInfo* call = nullptr;
    };
    static Resolved Resolve(const EventCall& c, std::string* error);
};

}  // namespace engine
