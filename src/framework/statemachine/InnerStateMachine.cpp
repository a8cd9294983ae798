/*
 * Runs a set of states one at a time on behalf of an owning machine, to which each added state is
 * bound through SetMachine. States are added first, then SetInitial picks one of them, then Start
 * prepares them all, and from there Step drives them. Request only records a target in next and
 * raises onExit; the switch itself happens at the beginning of the following Step, so a state is
 * not replaced in the middle of its own Execute.
 */
#include "framework/statemachine/InnerStateMachine.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "framework/util/TypeName.h"

namespace BrackwynGames::StateMachine {

State<>* InnerStateMachine::Get(const std::type_info& type) const {
    State<>* s = states.Find(type);
    if (!s) throw std::out_of_range(StateRegistry::NotFoundText(type, name));
    return s;
}

// Registers a state without taking ownership: the component stays with its object, unlike the
// instances AddPlain makes.
State<>* InnerStateMachine::Adopt(const std::type_info& type, State<>* state) {
    state->SetMachine(&owner_, &ownerObject_);
    states.Add(type, state);
    return state;
}

State<>* InnerStateMachine::AddPlain(const std::type_info& type) {
    if (State<>* known = states.Find(type)) return known;
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(type);
    if (!info) throw std::logic_error("State " + Util::TypeName::Short(type) + " is not a registered type");
    std::unique_ptr<engine::Object> made = info->create();
    auto* state = dynamic_cast<State<>*>(made.get());
    if (!state) throw std::logic_error(MachineInterface::CastFailure(typeid(*made), typeid(State<>)));
    // Ownership moves only after the cast succeeded; when it fails, made still holds the object
    // and frees it as the exception leaves.
    made.release();
    states.AddOwned(type, std::unique_ptr<State<>>(state));
    state->SetMachine(&owner_, &ownerObject_);
    return state;
}

State<>* InnerStateMachine::AddFromObject(engine::GameObject* object, const std::type_info& type) {
    if (State<>* known = states.Find(type)) return known;
    if (object)
        for (auto& c : object->components())
            if (typeid(*c) == type)
                if (auto* s = dynamic_cast<State<>*>(c.get())) return Adopt(type, s);
    engine::Log::Error("Missing state {}", Util::TypeName::Short(type));
    return nullptr;
}

void InnerStateMachine::Start() {
    current = initial;
    if (!current)
        throw std::logic_error(
            "\n" + name + ".nextState is null on Initialize()!\tDid you forget to call SetInitialState()?\n");
    for (State<>* s : states.States()) s->Initialize();
    // Set after the states' Initialize, so a change requested from there is dropped by clearing
    // onExit.
    onEnter = true;
    onExit = false;
}

State<>* InnerStateMachine::RequireCurrent() const {
    if (State<>* s = current.Get()) return s;
    if (!initial)
        throw std::logic_error("\n" + name +
                               ".currentState is null when calling Execute()!\tDid you set initial state?\n");
    throw std::logic_error(
        "\n" + name +
        ".currentState is null when calling Execute()!\tDid you change state to a valid state?\n");
}

void InnerStateMachine::Step() {
    if (onExit) {
        RequireCurrent()->Exit();
        // The flags are settled before Enter runs, so a request made inside Enter raises onExit
        // again and is served by the next Step. The state just entered still gets its Execute in
        // this one.
        onEnter = true;
        onExit = false;
        current = next;
        next = nullptr;
        // Throws if the target was destroyed after the request; the old state has had its Exit by
        // then.
        RequireCurrent()->Enter();
        onEnter = false;
    } else if (onEnter) {
        RequireCurrent()->Enter();
        onEnter = false;
    }
    RequireCurrent()->Execute();
}

void InnerStateMachine::PhysicsStep() {
    if (!(onEnter && onExit)) RequireCurrent()->PhysicsExecute();
}

void InnerStateMachine::PostStep() {
    if (!(onEnter && onExit)) RequireCurrent()->PostExecute();
}

// Looks the class up before touching anything, so a failed request leaves an earlier pending one
// intact. With strict off, two requests before a Step leave only the second.
void InnerStateMachine::Request(const std::type_info& type, bool strict) {
    if (strict && onExit)
        throw std::logic_error(name + " is already changing states, you must wait to call ChangeState()!\n");
    State<>* target = states.Find(type);
    if (!target)
        throw std::logic_error(
            "\n" + name +
            ".ChangeState() cannot find the state in the machine!\tDid you add the state you are "
            "trying to change to?\n" +
            StateRegistry::NotFoundText(type, name));
    next = target;
    onExit = true;
}

// Goes back to the initial state without calling Exit on the current one. A leftover next does no
// harm: it is read only while onExit is up, and Request overwrites it first.
void InnerStateMachine::Reset() {
    onEnter = true;
    onExit = false;
    current = initial;
    for (State<>* s : states.States()) s->Reset();
}

bool InnerStateMachine::IsCurrent(const std::type_info& type) const {
    State<>* s = current.Get();
    return s && typeid(*s) == type;
}

}  // namespace BrackwynGames::StateMachine
