#pragma once
#include <stdexcept>
#include <string>

namespace BrackwynGames::EventSystem {

// A broadcast whose argument types differ from its listeners'.
class BroadcastException : public std::logic_error {
public:
    explicit BroadcastException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace BrackwynGames::EventSystem
