#pragma once
// A state that runs a machine of its own inside: its states are plain instances made for it (or, with
// AddState<T>(), components of its object), switched in its Execute. No previous state, brain or lock.
// MachineState<> sits on State<>, MachineState<T> on State<T>.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "framework/statemachine/InnerStateMachine.h"
#include "framework/statemachine/MachineInterface.h"
#include "framework/statemachine/State.h"
#include "framework/util/TypeName.h"

namespace BrackwynGames::StateMachine {

namespace detail {

template <class Base>
class MachineStateImpl : public Base, public MachineInterface {
public:
    using MachineInterface::AddState;
    using MachineInterface::ChangeState;
    using MachineInterface::GetState;
    using MachineInterface::HasState;
    using MachineInterface::IsCurrentState;
    using MachineInterface::RemoveState;
    using MachineInterface::SetInitialState;

    // Names itself after the owning machine, adds its states and makes the initial one current.
    void Initialize() override {
        Base::Initialize();
        MachineInterface* outer = this->machineInterface();
        inner_.name = (outer ? outer->name() : std::string()) + "." + Util::TypeName::Full(typeid(*this));
        AddStates();
        inner_.Start();
    }
    void Execute() override { inner_.Step(); }
    void PhysicsExecute() override { inner_.PhysicsStep(); }
    void PostExecute() override { inner_.PostStep(); }

    void SetInitialState(const std::type_info& type) override { inner_.SetInitial(type); }
    // A request while another is pending, or for an unregistered class, is an error.
    void ChangeState(const std::type_info& type) override { inner_.Request(type, true); }
    bool IsCurrentState(const std::type_info& type) const override { return inner_.IsCurrent(type); }
    State<>* CurrentStateBase() const override { return inner_.current.Get(); }
    State<>* GetState(const std::type_info& type) const override { return inner_.Get(type); }
    State<>* AddState(const std::type_info& type) override { return inner_.AddPlain(type); }
    void RemoveState(const std::type_info& type) override { inner_.states.Remove(type); }
    bool HasState(const std::type_info& type) const override { return inner_.states.Has(type); }
    void RemoveAllStates() override { inner_.states.Clear(); }
    void Reset() override { inner_.Reset(); }
    const std::string& name() const override { return inner_.name; }
    void SetName(const std::string& name) override { inner_.name = name; }

    bool onEnter() const { return inner_.onEnter; }
    bool onExit() const { return inner_.onExit; }
    State<>* nextState() const { return inner_.next.Get(); }
    State<>* initialState() const { return inner_.initial.Get(); }

protected:
    virtual void AddStates() = 0;
    State<>* AddStateTyped(const std::type_info& type,
                           const std::function<std::unique_ptr<State<>>()>&) override {
        return inner_.AddFromObject(this->gameObject(), type);
    }

private:
    InnerStateMachine inner_{*this, *this};
};

}  // namespace detail

template <>
class MachineState<void> : public detail::MachineStateImpl<State<void>> {};

template <class T>
class MachineState : public detail::MachineStateImpl<State<T>> {};

}  // namespace BrackwynGames::StateMachine
