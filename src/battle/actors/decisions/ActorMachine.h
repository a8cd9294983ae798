#pragma once
// The unit a decision is asked about. Decisions are paired with the units they fit by the brain
// assets; on any other machine they answer false.
#include <typeinfo>

#include "battle/actors/Actor.h"
#include "framework/statemachine/MachineInterface.h"

namespace Framework::AI {

inline Character::Actor* ActorOf(BrackwynGames::StateMachine::MachineInterface& machine) {
    // Asked by every decision of every unit each frame: a plain unit is known by its type at once.
    if (typeid(machine) == typeid(Character::Actor)) return static_cast<Character::Actor*>(&machine);
    return dynamic_cast<Character::Actor*>(&machine);
}

}  // namespace Framework::AI
