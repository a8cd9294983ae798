#pragma once
// A unit's state of that class, or none when its machine has none registered (the machine's own lookup
// treats a missing state as a programming error, while a spawned template may simply lack it).
#include "battle/actors/Actor.h"

namespace Framework::Skills {

template <class T>
T* FindState(const Character::Actor* actor) {
    return actor && actor->HasState<T>() ? actor->GetState<T>() : nullptr;
}

}  // namespace Framework::Skills
