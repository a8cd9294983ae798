#pragma once
// Holding still while a requested skill is cast: the skill engine runs the skill, and whoever asked for
// the cast switches here so that other code can tell a requested cast is under way.
#include "battle/actors/Actor.h"
#include "framework/statemachine/State.h"

namespace Framework::Character {

class ActorCastSkillState : public BrackwynGames::StateMachine::State<Actor> {};

}  // namespace Framework::Character
