#pragma once
// A scene singleton that is also a plain state machine: no brain, lock or previous state. It initialises
// before its first frame, switches and executes every frame, forwards the fixed step and the late frame.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "framework/statemachine/InnerStateMachine.h"
#include "framework/statemachine/MachineInterface.h"
#include "framework/statemachine/State.h"
#include "framework/util/SceneSingleton.h"

namespace BrackwynGames::StateMachine {

template <class T>
class SingletonMachineBehaviour : public Util::SceneSingleton<T>, public MachineInterface {
public:
    using MachineInterface::AddState;
    using MachineInterface::ChangeState;
    using MachineInterface::GetState;
    using MachineInterface::HasState;
    using MachineInterface::IsCurrentState;
    using MachineInterface::RemoveState;
    using MachineInterface::SetInitialState;

    void SetInitialState(const std::type_info& type) override { inner_.SetInitial(type); }
    // A later request replaces a pending one; an unregistered class is an error.
    void ChangeState(const std::type_info& type) override { inner_.Request(type, false); }
    bool IsCurrentState(const std::type_info& type) const override { return inner_.IsCurrent(type); }
    State<>* CurrentStateBase() const override { return inner_.current.Get(); }
    State<>* GetState(const std::type_info& type) const override { return inner_.Get(type); }
    State<>* AddState(const std::type_info& type) override { return inner_.AddPlain(type); }
    void RemoveState(const std::type_info& type) override { inner_.states.Remove(type); }
    bool HasState(const std::type_info& type) const override { return inner_.states.Has(type); }
    void RemoveAllStates() override { inner_.states.Clear(); }
    void Reset() override { inner_.Reset(); }
    const std::string& name() const override { return this->gameObject()->name(); }
    void SetName(const std::string& name) override { this->gameObject()->SetName(name); }

protected:
    virtual void AddStates() = 0;
    void Start() override {
        inner_.name = this->gameObject()->name();
        AddStates();
        inner_.Start();
    }
    void Update() override { inner_.Step(); }
    void FixedUpdate() override { inner_.PhysicsStep(); }
    void LateUpdate() override { inner_.PostStep(); }
    State<>* AddStateTyped(const std::type_info& type,
                           const std::function<std::unique_ptr<State<>>()>&) override {
        return inner_.AddFromObject(this->gameObject(), type);
    }

private:
    InnerStateMachine inner_{*this, *this};
};

}  // namespace BrackwynGames::StateMachine
