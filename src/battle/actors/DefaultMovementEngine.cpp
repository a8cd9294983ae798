#include "battle/actors/DefaultMovementEngine.h"

namespace Framework::Character {

DefaultMovementEngine& DefaultMovementEngine::NullMovement() {
    static DefaultMovementEngine instance;  // outlives every actor
    return instance;
}

}  // namespace Framework::Character
