#pragma once
// The switching core shared by the nested machine (a state that runs states) and the singleton
// machine: no brain, no lock, no previous state.
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/Ref.h"
#include "framework/statemachine/State.h"
#include "framework/statemachine/StateRegistry.h"

namespace engine {
class GameObject;
}

namespace BrackwynGames::StateMachine {

class InnerStateMachine {
public:
    // owner: the machine its states report to; ownerObject: the engine object implementing it.
    InnerStateMachine(MachineInterface& owner, engine::Object& ownerObject)
        : owner_(owner), ownerObject_(ownerObject) {}

    // After the states were added: the initial state becomes current, every state initialises, and the
    // next step enters it. Throws when no initial state was set.
    void Start();
    // The switch step, then the current state's Execute.
    void Step();
    void PhysicsStep();
    void PostStep();
    // strict: a request while one is pending is an error (nested machine); otherwise it replaces it.
    void Request(const std::type_info& type, bool strict);
    void SetInitial(const std::type_info& type) { initial = Get(type); }
    State<>* Get(const std::type_info& type) const;
    // A new plain instance of a registered state class, owned here.
    State<>* AddPlain(const std::type_info& type);
    // The component of exactly that class on the object; logs "Missing state" when there is none.
    State<>* AddFromObject(engine::GameObject* object, const std::type_info& type);
    void Reset();
    bool IsCurrent(const std::type_info& type) const;

    std::string name;
    StateRegistry states;
    engine::Ref<State<>> current;
    engine::Ref<State<>> next;
    engine::Ref<State<>> initial;
    bool onEnter = false;
    bool onExit = false;

private:
    State<>* RequireCurrent() const;
    State<>* Adopt(const std::type_info& type, State<>* state);
    MachineInterface& owner_;
    engine::Object& ownerObject_;
};

}  // namespace BrackwynGames::StateMachine
