#pragma once
// The loot walk as a state type of its own, so that a brain can address automatic looting apart from
// the loot job's walk (states are keyed by their exact class).
#include "battle/actors/states/ActorLootState.h"

namespace Framework::Character {

class ActorAutoLootState : public ActorLootState {};

}  // namespace Framework::Character
