/*
 * Keeps a machine's states as a list of class and reference pairs, searched from the front by
 * exact type, so a base class never finds a derived state. Lookups go through the references, and
 * an entry whose state is gone counts as absent. Plain instances are also held in a separate
 * owning list, which removal leaves alone.
 */
#include "framework/statemachine/StateRegistry.h"

#include <algorithm>

#include "framework/util/TypeName.h"

namespace BrackwynGames::StateMachine {

State<>* StateRegistry::Find(const std::type_info& type) const {
    std::type_index key(type);
    for (const Entry& e : entries_)
        if (e.type == key) return e.state.Get();
    return nullptr;
}

void StateRegistry::Add(const std::type_info& type, State<>* state) {
    std::type_index key(type);
    // Reusing the entry keeps the class's place in registration order and prevents a second entry
    // for it.
    for (Entry& e : entries_)
        if (e.type == key) {
            e.state = state;  // only reached for a state whose component was destroyed
            return;
        }
    entries_.push_back(Entry{key, engine::Ref<State<>>(state)});
}

State<>* StateRegistry::AddOwned(const std::type_info& type, std::unique_ptr<State<>> state) {
    // The pointer is taken before the move, which leaves the unique_ptr empty.
    State<>* raw = state.get();
    owned_.push_back(std::move(state));
    Add(type, raw);
    return raw;
}

// Drops only the entry: an owned instance stays alive until the registry is destroyed.
void StateRegistry::Remove(const std::type_info& type) {
    std::type_index key(type);
    std::erase_if(entries_, [&](const Entry& e) { return e.type == key; });
}

void StateRegistry::Clear() {
    entries_.clear();
}

std::vector<State<>*> StateRegistry::States() const {
    std::vector<State<>*> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_)
        if (State<>* s = e.state.Get()) out.push_back(s);
    return out;
}

std::string StateRegistry::NotFoundText(const std::type_info& type, const std::string& machineName) {
    return "The given state " + Util::TypeName::Short(type) + " is not registered on machine " + machineName +
           ".";
}

}  // namespace BrackwynGames::StateMachine
