#pragma once
// The runner of one unit's utility brain. Each Process chooses afresh once the game time has reached
// the next choice time (so at the first call), then executes the current action. A choice stops the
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
    float NextUpdateTime() const { return _nextUpdateTime; }

private:
    engine::Ref<Brain> _brain;
    engine::Ref<Action> _currentAction;
    bool _running = false;
    float _nextUpdateTime = 0;
};

}  // namespace UtilityAI
