#include "battle/actors/DefaultPlayerInput.h"

namespace Framework::Character {

DefaultPlayerInput& DefaultPlayerInput::NullPlayerInput() {
    static DefaultPlayerInput instance;  // outlives every actor
    return instance;
}

}  // namespace Framework::Character
