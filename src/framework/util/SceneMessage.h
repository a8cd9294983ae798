#pragma once
// Named messages to the components of a scene object, without requiring a receiver: a component type
// that registered a parameterless method of that name (ENGINE_METHOD) gets the call, others ignore it.
#include <string>

namespace engine {
class GameObject;
}

namespace BrackwynGames::Util {

class SceneMessage {
public:
    // Returns how many components took the message.
    static int Send(engine::GameObject* target, const std::string& method);
};

}  // namespace BrackwynGames::Util
