#pragma once
// What states and brains see of a state machine. The type-keyed operations are virtual; the templated
// forms (ChangeState<T>() and so on) forward to them. States are looked up by their exact class.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "framework/util/TypeName.h"

namespace BrackwynGames::StateMachine {

template <class T = void>
class State;

class MachineInterface {
public:
    virtual ~MachineInterface() = default;

    virtual void SetInitialState(const std::type_info& type) = 0;
    virtual void ChangeState(const std::type_info& type) = 0;
    virtual bool IsCurrentState(const std::type_info& type) const = 0;
    // The running state, none before initialisation.
    virtual State<>* CurrentStateBase() const = 0;
    // The registered state of exactly that class; an unregistered class is a not-found error.
    virtual State<>* GetState(const std::type_info& type) const = 0;
    virtual State<>* AddState(const std::type_info& type) = 0;
    virtual void RemoveState(const std::type_info& type) = 0;
    virtual bool HasState(const std::type_info& type) const = 0;
    virtual void RemoveAllStates() = 0;
    virtual void Reset() = 0;
    virtual const std::string& name() const = 0;
    virtual void SetName(const std::string& name) = 0;

    template <class T>
    void SetInitialState() {
        SetInitialState(typeid(T));
    }
    template <class T>
    void ChangeState() {
        ChangeState(typeid(T));
    }
    template <class T>
    bool IsCurrentState() const {
        return IsCurrentState(typeid(T));
    }
    // The current state as a T; none when there is none; a current state of another class is a type error.
    template <class T>
    T* CurrentState() const {
        return Convert<T>(CurrentStateBase());
    }
    template <class T>
    T* GetState() const {
        return Convert<T>(GetState(typeid(T)));
    }
    template <class T>
    T* AddState() {
        return static_cast<T*>(AddStateTyped(typeid(T), [] { return std::unique_ptr<State<>>(new T()); }));
    }
    template <class T>
    void RemoveState() {
        RemoveState(typeid(T));
    }
    template <class T>
    bool HasState() const {
        return HasState(typeid(T));
    }

protected:
    // AddState<T>(): the machine decides whether and how to make a missing T (factory makes a fresh one).
    virtual State<>* AddStateTyped(const std::type_info& type,
                                   const std::function<std::unique_ptr<State<>>()>& make) = 0;

    template <class T, class S>
    static T* Convert(S* s) {
        if (!s) return nullptr;
        T* t = dynamic_cast<T*>(s);
        if (!t) throw std::logic_error(CastFailure(typeid(*s), typeid(T)));
        return t;
    }

public:
    // "Unable to cast object of type 'A' to type 'B'."
    static std::string CastFailure(const std::type_info& from, const std::type_info& to) {
        return "Unable to cast object of type '" + Util::TypeName::Short(from) + "' to type '" +
               Util::TypeName::Short(to) + "'.";
    }
};

}  // namespace BrackwynGames::StateMachine
