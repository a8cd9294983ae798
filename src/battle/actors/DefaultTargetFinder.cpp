/*
 * Creates the shared finder and one empty actor list on first use, then returns the same two
 * objects each time.
 */
#include "battle/actors/DefaultTargetFinder.h"

#include "battle/actors/Actor.h"

namespace Framework::Character {

DefaultTargetFinder& DefaultTargetFinder::NullTargetFinder() {
    static DefaultTargetFinder instance;  // outlives every actor
    return instance;
}

const ActorList& DefaultTargetFinder::EmptyActorList() {
    static const ActorList empty;
    return empty;
}

}  // namespace Framework::Character
