#pragma once
// The states of one machine by exact class, in registration order. It refers to states (components
// of the machine's object, which live as long as it does) and owns only the plain instances a nested
// machine makes for itself.
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/Ref.h"
#include "framework/statemachine/State.h"

namespace BrackwynGames::StateMachine {

class StateRegistry {
public:
    // The registered live state of exactly that class, or none.
    State<>* Find(const std::type_info& type) const;
    bool Has(const std::type_info& type) const { return Find(type) != nullptr; }
    void Add(const std::type_info& type, State<>* state);
    // Registers a plain instance that the registry keeps alive.
    State<>* AddOwned(const std::type_info& type, std::unique_ptr<State<>> state);
    void Remove(const std::type_info& type);
    void Clear();
    // Live states in registration order.
    std::vector<State<>*> States() const;
    // "The given state X is not registered on machine Y."
    static std::string NotFoundText(const std::type_info& type, const std::string& machineName);

private:
    struct Entry {
        std::type_index type;
        engine::Ref<State<>> state;
    };
    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<State<>>> owned_;
};

}  // namespace BrackwynGames::StateMachine
