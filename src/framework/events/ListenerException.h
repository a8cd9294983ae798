#pragma once
#include <stdexcept>
#include <string>

namespace BrackwynGames::EventSystem {

// A programming error in adding or removing a battle-bus handler.
class ListenerException : public std::logic_error {
public:
    explicit ListenerException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace BrackwynGames::EventSystem
