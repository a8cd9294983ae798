/*
 * Builds the one shared instance on the first call and returns it afterwards.
 */
#include "battle/actors/DefaultAnimationEngine.h"

namespace Framework::Character {

DefaultAnimationEngine& DefaultAnimationEngine::NullAnimationEngine() {
    static DefaultAnimationEngine instance;  // outlives every actor
    return instance;
}

}  // namespace Framework::Character
