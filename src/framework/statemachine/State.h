#pragma once
// A state is a component on the machine's object. State<> is the base every state shares; State<T>
// binds a state to the machine class T and registers it with that machine when the state is created.
// Every hook is empty here; a concrete state calls the base hook first.
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "framework/statemachine/MachineInterface.h"
#include "framework/statemachine/StateInterface.h"
#include "framework/util/TypeName.h"

namespace BrackwynGames::StateMachine {

class MachineBehaviour;
template <class T = void>
class MachineState;

template <>
class State<void> : public engine::Behaviour, public StateInterface {
public:
    void Initialize() override {}
    void Enter() override {}
    void Execute() override {}
    void PhysicsExecute() override {}
    void PostExecute() override {}
    void Exit() override {}
    void Reset() override {}
    void TriggerEnterEvent2D(engine::Collider2D* other) override {}
    void TriggerExitEvent2D(engine::Collider2D* other) override {}
    void TriggerStayEvent2D(engine::Collider2D* other) override {}
    bool HearsTriggerEvents() const override { return false; }

    // True when the machine's current state has exactly this state's class.
    bool isActive() const override {
        MachineInterface* m = machine();
        return m && m->IsCurrentState(typeid(*this));
    }
    // The owning machine; none before registration or once the machine is gone.
    MachineInterface* machineInterface() const override { return machineOwner_ ? machine_ : nullptr; }
    MachineInterface* machine() const { return machineInterface(); }

    // The owning machine as an M; none without a machine; a machine of another kind is an error.
    template <class M>
    M* GetMachine() const {
        MachineInterface* m = machine();
        if (!m) return nullptr;
        if (M* typed = dynamic_cast<M*>(m)) return typed;
        std::string text = m->name();
        if constexpr (std::is_same_v<M, MachineState<>> || std::is_base_of_v<MachineState<>, M>)
            text +=
                ".GetMachine() cannot return the type you requested!\tYour machine is derived from "
                "MachineBehaviour not MachineState!";
        else if constexpr (std::is_same_v<M, MachineBehaviour> || std::is_base_of_v<MachineBehaviour, M>)
            text +=
                ".GetMachine() cannot return the type you requested!\tYour machine is derived from "
                "MachineState not MachineBehaviour!";
        else
            text += ".GetMachine() cannot return the type you requested!\n";
        throw std::logic_error(text + MachineInterface::CastFailure(typeid(*m), typeid(M)));
    }

    // Set by the machine that registers this state (owner: the engine object that implements it).
    void SetMachine(MachineInterface* machine, engine::Object* owner) {
        machine_ = machine;
        machineOwner_ = owner;
    }

private:
    MachineInterface* machine_ = nullptr;
    engine::Ref<engine::Object> machineOwner_;
};

template <class T>
class State : public State<void> {
public:
    // The owning machine as a T (the short form every concrete state uses).
    T* machine() const {
        MachineInterface* m = machineInterface();
        if (!m) return nullptr;
        if (m != cachedFrom_) {
            T* typed = dynamic_cast<T*>(m);
            if (!typed) throw std::logic_error(MachineInterface::CastFailure(typeid(*m), typeid(T)));
            cached_ = typed;
            cachedFrom_ = m;
        }
        return cached_;
    }

protected:
    // Registers with the T on this object, under this state's own class.
    void Awake() override {
        State<void>::Awake();
        T* owner = gameObject()->template GetInterface<T>();
        if (!owner) {
            engine::Log::Error("State {} on '{}' finds no machine of class {}",
                               Util::TypeName::Short(typeid(*this)), gameObject()->name(),
                               Util::TypeName::Short(typeid(T)));
            return;
        }
        owner->AddState(typeid(*this));
    }

private:
    mutable T* cached_ = nullptr;
    mutable MachineInterface* cachedFrom_ = nullptr;
};

}  // namespace BrackwynGames::StateMachine
