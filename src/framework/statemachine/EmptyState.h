#pragma once
// The do-nothing state every machine owns.
#include "framework/statemachine/State.h"

namespace BrackwynGames::StateMachine {

class EmptyState : public State<> {};

}  // namespace BrackwynGames::StateMachine
