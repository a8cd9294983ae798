#pragma once
// The runner of one unit's utility brain. Each Process chooses afresh once the brain's interval has
// passed since the last choice, counted in frame times (so at the first call, and at the same frames of a
// battle whatever the game clock read when it began), then executes the current action. A choice stops the
// current action when it picks another or nothing (the stopped action stays current and keeps being
// executed), and begins the chosen action, also when it is the same one again. The runner, not the
// shared brain, keeps which action runs; it writes that into the context before every choice.
#include "engine/Ref.h"

namespace UtilityAI {

class Action;
class Brain;
class IContextProvider;

class AI {
public:
    explicit AI(Brain* brain);

    void Process(IContextProvider& contextProvider);

    Brain* brain() const { return _brain.Get(); }
    Action* CurrentAction() const { return _currentAction.Get(); }
    bool IsCurrentActionRunning() const { return _running; }

private:
    engine::Ref<Brain> _brain;
    engine::Ref<Action> _currentAction;
    bool _running = false;
    bool _chosen = false;    // a first choice was made
    float _sinceChoice = 0;  // seconds since the last choice
};

}  // namespace UtilityAI
